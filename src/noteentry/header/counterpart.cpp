/*
 * Reads the other party of a note, copies its identity and address into the note, and sets the
 * freight rate from the states of the two sides. The order matters: the identity brings the state,
 * and the rate is worked out from that state, so the party is read first. A refused party leaves
 * the rate at zero.
 */
#include "noteentry/header/counterpart.h"

#include "credit/persons/getters.h"
#include "datalayer/messages.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "fiscal/invoice/invoice_helpers.h"
#include "noteentry/header/transfer_destination.h"

namespace korvel {
namespace {

/// Reads the counterpart and copies its identity and main address. False, with the warning shown, for an unknown
/// one or one whose state is not known.
bool readCounterpart(Workstation& ws, NoteScreen& note, Oid pcodclie, Oid& read)
{
    // Table and cursor are chosen separately: type "6..." puts a customer's row into `Fornece`,
    // type "3..." puts a supplier's row into `Cliente`, and other types put a customer into
    // `Cliente`. Code that reads `Cliente` later may therefore be looking at a supplier.
    const bool fromCustomer = note.mtpo.startsWith('6');
    const bool toSupplier = note.mtpo.startsWith('3');
    Cursor& target = fromCustomer ? note.Fornece : note.Cliente;
    target = query(ws, ws.nhHv,
                   {QString{"select * from %1 where OID = ?"}.arg(toSupplier ? "FORNECECAD" : "CLIENTECAD"), pcodclie});
    if (target.isEmpty()) {
        aviso(ws, toSupplier ? "Fornecedor não cadastrado." : "Cliente não cadastrado.");
        (fromCustomer ? note.mcodfor : note.mcodclie) = oid::none;
        return false;
    }
    read = target.integer("OID");
    note.mregcli = target.rowNumber();
    (fromCustomer ? note.mrazsocfor : note.mrazsoccli) = target.trimmed("RAZSOC");
    (fromCustomer ? note.mnomeforn : note.mnomeclie) = target.trimmed("NOME");
    takeIdentity(ws, note, target);
    // Tested only after the identity is copied, as that is what fills `mestado`. On a refusal the
    // copied identity stays in the note. A state that begins with "(i", in either case, counts as
    // unknown.
    if (note.mestado.trimmed().isEmpty() || note.mestado.toLower().startsWith("(i")) {
        aviso(ws, QString{"Estado do %1 indeterminado !"}.arg(toSupplier ? "fornecedor" : "cliente"));
        return false;
    }
    return true;
}

// The company name is not in the list because the caller clears the rest only when that name is
// already blank.
void clearIdentity(NoteScreen& note)
{
    for (QString* field : {&note.mcgc, &note.minscrest, &note.mnome, &note.mendereco, &note.mbairro, &note.mcidade,
                           &note.mcep, &note.mestado})
        field->clear();
}

} // namespace

// Name and documents come from the row, but the state registration and the address are looked up
// by its OID, so the row must carry that column. The address parts are joined into one line: "Rua
// A", "10" and "Sala 2" give "Rua A 10 Sala 2".
void takeIdentity(Workstation& ws, NoteScreen& note, const Record& party)
{
    const Oid person = party.integer("OID");
    note.mrazsoc = party.trimmed("RAZSOC");
    note.mcgc = party.trimmed("CGC");
    note.minscrest = fObterInscrEst(ws, person);
    note.mnome = party.trimmed("NOME");
    const Address address = firstAddress(ws, person);
    note.mendereco = address.street + " " + address.number + " " + address.complement;
    note.mbairro = address.district;
    note.mcidade = address.city;
    note.mcep = address.cep;
    note.mestado = address.state;
}

bool vclihor(Workstation& ws, NoteScreen& note, Oid pcodclie)
{
    bool accepted = true;
    // Whose contributor status sets the rate: the party just read, or else the customer the note stands on.
    Oid party = note.Cliente.atEnd() ? oid::none : note.Cliente.integer("OID");
    // The flag skips one reading and is used up by it; the rate below is still worked out, for the
    // party that `Cliente` stands on.
    if (note.consclie)
        note.consclie = false;
    else if (pcodclie != oid::none)
        accepted = readCounterpart(ws, note, pcodclie, party);
    else if (note.mrazsoc.trimmed().isEmpty())
        clearIdentity(note);

    if (accepted)
        takeFreightRate(ws, note, party);
    else
        note.maliqfte = 0;
    return accepted;
}

void takeFreightRate(Workstation& ws, NoteScreen& note, Oid party)
{
    // Set first, so that the early return leaves zero and not the rate of an earlier party.
    note.maliqfte = 0;
    if (note.msubgrupo.trimmed() == "13" || note.mestado.trimmed().isEmpty())
        return;
    const KeepSelection keep{ws.areas};
    Cursor& filiais = legacyTable(ws, "filiais.cad");
    // The table is searched only when it does not already stand on the note's branch.
    if (filiais.trimmed("FILIAL") != note.mfilial.trimmed())
        filiais.locate(
            [branch = note.mfilial.trimmed()](const Record& row) { return row.trimmed("FILIAL") == branch; });
    note.mestadofil = fObterEstado(ws, filiais.integer("OID"));
    // Without a party the rate is that of a non-contributor, and no status is looked up.
    const bool contributor = party != oid::none && fVerificaContribuinte(ws, party);
    note.maliqfte = freightBetween(ws, note, note.mestado, contributor);
}

} // namespace korvel
