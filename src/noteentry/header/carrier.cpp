/*
 * Checks the typed codes of a note's carrier and means of transport against their tables and
 * copies what the note shows from the row found. Codes are padded with zeros before the search,
 * because the rows are compared as text. Each check remembers the last code in an `x` field and
 * keeps a flag on the note, which lets an unchanged code through without a new search on one call
 * and is cleared on the next.
 */
#include "noteentry/header/carrier.h"

#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/sql/legacy_tables.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

constexpr int carrierCodeWidth = 3;
constexpr int descriptionWidth = 15;

} // namespace

bool vcodtra(Workstation& ws, NoteScreen& note, const QString& pcodtrans, Carrier carrier)
{
    if (note.flagpula)
        return true;
    const bool isCarrierNote = note.isScreen(screen::carrierNote);
    const bool takesVehicleState =
        ws.company.mnovalegis == "S" || note.isScreen(screen::plateNote) || note.isScreen(screen::checkoutNote);
    const QString typed = pcodtrans.trimmed();
    // The comparison is of text: "7" typed over a remembered "007" is not the same code and is
    // searched for again. A carrier note skips this shortcut, since its tests for an independent
    // driver depend on items and freight that may have changed.
    if (!note.constransp && typed == note.xcodtrans.trimmed() && !isCarrierNote) {
        note.constransp = true;
        return true;
    }
    note.constransp = false;
    if (typed.isEmpty() || (typed == note.xcodtrans.trimmed() && !isCarrierNote))
        return true;

    const QString code = StrZero(leadingNumber(typed), carrierCodeWidth);
    if (carrier == Carrier::First)
        note.mcodtrans = note.xcodtrans = code;
    else
        note.mcodtrans2 = code;

    KeepSelection keep{ws.areas};
    Cursor& carriers = legacyTable(ws, "TabTran.fat");
    // Forgetting the remembered code makes the next entry of the same code go through the search
    // again instead of passing as unchanged.
    const auto refuse = [&ws, &note](const QString& warning) {
        note.xcodtrans.clear();
        note.mnome.clear();
        aviso(ws, warning);
        return false;
    };
    if (!carriers.locate([&code](const Record& row) { return row.trimmed("CODTRAN") == code; }))
        return refuse("Transportadora nao cadastrada");

    note.mnome = carriers.trimmed("NOME");
    // Kept from before the carrier's values are copied in, so that a refusal further down can put
    // them back.
    const QString plate = note.mplaca, vehicleState = note.muf_veic;
    if (takesVehicleState && carrier == Carrier::First && note.muf_veic.trimmed().isEmpty())
        note.muf_veic = carriers.trimmed("UF_VEIC");
    // A plate already on the note is kept, and the tests for an independent driver are not
    // reached.
    if (!note.mplaca.trimmed().isEmpty())
        return true;
    note.mplaca = carriers.trimmed("PLACA");
    if (!isCarrierNote || !carriers.is("AUTONOMO", "S"))
        return true;

    bool accepted = true;
    // The driver's freight needs one item place more: with a limit of 10, nine items pass and ten
    // are refused. The freight test below runs regardless, so both warnings can appear.
    if (note.mqtdeitem + 1 > ws.branch.mDescMerc)
        accepted = refuse("Nao existe espaco para imprimir frete de autonomo");
    if (!note.mvalfrete.isZero())
        accepted = refuse("Frete Foi Informado. Transportadora não pode ser autonoma.");
    // A refused driver leaves the vehicle as it was, so that typing him again is checked again.
    if (!accepted) {
        note.mplaca = plate;
        note.muf_veic = vehicleState;
    }
    return accepted;
}

bool vcodmetr(Workstation& ws, NoteScreen& note, const QString& pcodmetra)
{
    const QString typed = pcodmetra.trimmed();
    // Unlike the carrier check, this one has no second shortcut: an unchanged code met with the
    // flag set is searched for again.
    if (!note.consmeitra && typed == note.xcodmetra.trimmed()) {
        note.consmeitra = true;
        return true;
    }
    note.consmeitra = false;
    if (typed.isEmpty())
        return true;

    KeepSelection keep{ws.areas};
    note.mcodmetra = note.xcodmetra = StrZero(leadingNumber(typed), 2);
    Cursor& means = legacyTable(ws, "TabMetr.cad");
    if (means.locate([code = note.mcodmetra](const Record& row) { return row.trimmed("CODMETRA") == code; })) {
        note.mdescricao = means.text("DESCRICAO").left(descriptionWidth);
        return true;
    }
    aviso(ws, "Meio de Transporte nao cadastrado");
    // Blanks of the full field width replace the refused code and its description; trimmed, they
    // match no typed code, so the next one is searched for.
    note.xcodmetra = QString{2, ' '};
    note.mdescricao = QString{descriptionWidth, ' '};
    return false;
}

} // namespace korvel
