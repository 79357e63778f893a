/*
 * Turns the code typed as a transfer's destination into a branch or a closed deposit, and puts its
 * name, state, tax defaults and freight ICMS rate on the note. `vfildest` normalises the code,
 * checks that the field takes that kind, looks it up, and works out the rate only once the
 * destination is accepted. Deposits come from the shared area `DepFech`, which `vdepfec` opens and
 * positions before `vfildest` reads from it. The rate depends on the states `mestado` and
 * `mestadofil` already on the note.
 */
#include "noteentry/header/transfer_destination.h"

#include "credit/persons/getters.h"
#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {

Decimal freightRate(Workstation& ws, const QString& state, const QString& group, bool contributor)
{
    // For a contributor and group "1Fte" the column is "CONICM1FTE". A group that has no such
    // column gives a rate of zero.
    const QString column = (contributor ? "CONICM" : "NCOICM") + group.toUpper();
    const Cursor row = query(ws, ws.nh, {"select * from ESTADOSCAD where SIGLA = ?", state.trimmed()});
    return row.has(column) ? row.number(column) : Decimal{};
}

Decimal freightBetween(Workstation& ws, NoteScreen& note, const QString& groupState, bool contributor)
{
    // Within one state the group is fixed and `mcodicms` is left as it was.
    if (note.mestado.trimmed() == note.mestadofil.trimmed())
        return freightRate(ws, note.mestado, "1Fte", contributor);
    const Cursor row = query(ws, ws.nh, {"select CODICMS from ESTADOSCAD where SIGLA = ?", groupState.trimmed()});
    // Only the last digit of the sum is kept: 2 gives "3Fte", and 9 gives 10 and so "0Fte". The
    // rate is then read on the branch state's row, even if `groupState` is another state.
    note.mcodicms = QString::number(leadingInteger(row.text("CODICMS")) + 1).right(1) + "Fte";
    return freightRate(ws, note.mestadofil, note.mcodicms, contributor);
}

bool vdepfec(Workstation& ws, const QString& pdep)
{
    KeepSelection keep{ws.areas};
    // While the area stays open it is not read again, so a deposit registered later is not found
    // until `DepFech` has been closed.
    if (!ws.areas.isOpen("DepFech"))
        ws.areas.open("DepFech", query(ws, ws.nhEmpresa, {"select * from DEPFECHCAD where DEPOSITO is not null"}),
                      "DEPFECHCAD");
    if (ws.areas["DepFech"].locate(
            [code = pdep.trimmed()](const Record& row) { return row.trimmed("DEPOSITO") == code; }))
        return true;
    aviso(ws, "Depósito não cadastrado.");
    return false;
}

bool vfildest(Workstation& ws, NoteScreen& note, const QString& pfildest, DestinationField field)
{
    KeepSelection keep{ws.areas};
    const QString typed = pfildest.trimmed();
    const bool beginsWithLetter = !typed.isEmpty() && typed[0].isLetter();
    bool skipped = false;
    // A deposit field warns of "A1" and takes "B2"; the other kind of field does the reverse. Both
    // go on to the normalising below before they are refused.
    if (field.deposits && typed.startsWith('A')) {
        aviso(ws, "Tipo de Depósito não pode ser A.");
        skipped = true;
    } else if (!field.deposits && beginsWithLetter && !typed.startsWith('A')) {
        aviso(ws, "Tipo de Depósito deve ser A.");
        skipped = true;
    }
    const bool isBranch = !isDepositCode(typed);
    // "3" becomes "03". A branch typed where only deposits are taken is refused without a warning.
    if (isBranch) {
        note.mfildest = StrZero(leadingNumber(typed), 2);
        skipped = skipped || field.deposits;
    } else
        note.mfildest = typed;
    if (skipped)
        return false;

    // A refused destination carries no freight rate either.
    note.maliqfte = 0;
    // Compared after padding, so that "3" is recognised as the note's own branch "03".
    if (note.mfildest == note.mfilial.trimmed()) {
        aviso(ws, "Filial destino deve ser diferente da outra filial informada.");
        return false;
    }

    bool accepted = false;
    if (isBranch) {
        const Cursor branch = query(ws, ws.nhHv,
                                    {"select OID, NOME from FILIALCAD where CODEMPRESA = ? and FILIAL = ?",
                                     ws.company.mEmprAtiv, note.mfildest});
        // A transfer to a branch that does not exist would leave its goods nowhere.
        if (branch.isEmpty()) {
            aviso(ws, "Código não cadastrado.");
            note.mnomfildest.clear();
            note.mufdestino.clear();
            return false;
        }
        note.mnomfildest = branch.trimmed("NOME");
        note.mufdestino = fObterEstado(ws, branch.integer("OID"));
        accepted = true;
    } else {
        // Here the destination is a deposit, so the note's own side must be a branch.
        if (isDepositCode(note.mfilial)) {
            aviso(ws, "Não é permitido fazer transferencias entre Depósitos Fechados.");
            return false;
        }
        // Must come before the area is read below, since it may be the call that opens `DepFech`.
        accepted = vdepfec(ws, note.mfildest);
        const Cursor& deposits = ws.areas["DepFech"];
        note.mnomfildest = deposits.trimmed("NOME");
        note.mufdestino = deposits.trimmed("ESTADO");
        if (field.deposits && accepted) {
            // The kind is the first character of the code: "B2" takes the defaults of kind "B".
            const Cursor kind = query(ws, ws.nh, {"select * from TIPODEPCAD where CODTIPO = ?", note.mfildest.left(1)});
            note.micms = kind.text("ICMS");
            note.mipi = kind.text("IPI");
            note.mcm = kind.text("CODMENS");
            note.misenout = kind.text("ISENOUT");
            note.matualres = kind.text("ATUALRES");
        }
    }

    if (accepted && field.freightRate) {
        const QString registration = note.minscrest.trimmed().toUpper();
        // A blank state registration, or one that begins with "ISENTO" in either case, marks a
        // party that is no ICMS contributor and selects the "NCOICM" columns.
        const bool contributor = !registration.isEmpty() && !registration.startsWith("ISENTO");
        // The group is the branch state's own.
        note.maliqfte = freightBetween(ws, note, note.mestadofil, contributor);
    }
    return accepted;
}

} // namespace korvel
