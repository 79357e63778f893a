/*
 * Checks the sender, dates and state code of a note's header and fills in the sender's names. The
 * two functions that deal with a party share one lookup, while the issue date check ends by
 * running the arrival date check, so both date fields keep the same rule between them. A refusal
 * shows its message and returns false, and a blank date or state passes.
 */
#include "standins/notes/header_checks.h"

#include "datalayer/messages.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "noteentry/header/counterpart.h"

namespace korvel {
namespace {

/// The supplier of that OID, else the customer.
Cursor readParty(Workstation& ws, Oid party)
{
    // The order decides: an OID present in both tables is read as the supplier.
    for (const char* registry : {"FORNECECAD", "CLIENTECAD"}) {
        Cursor found = query(ws, ws.nhHv, {QString{"select * from %1 where OID = ?"}.arg(registry), party});
        if (!found.isEmpty())
            return found;
    }
    return {};
}

} // namespace

QString partyName(Workstation& ws, Oid party)
{
    // An unset OID gives an empty name without a query.
    if (!isSet(party))
        return {};
    const Cursor found = readParty(ws, party);
    if (found.isEmpty())
        return {};
    // NOME comes first, and RAZSOC stands in only when NOME is blank.
    return found.trimmed("NOME").isEmpty() ? found.trimmed("RAZSOC") : found.trimmed("NOME");
}

bool takeSender(Workstation& ws, NoteScreen& note)
{
    if (note.mtpo.trimmed().startsWith('6'))
        return vclihor(ws, note, note.mcodfor);
    // Cleared before the lookup, so that an unset or refused sender does not keep the names of the
    // one before.
    note.mrazsocfor.clear();
    note.mnomeforn.clear();
    if (!isSet(note.mcodfor))
        return true;
    Cursor party = readParty(ws, note.mcodfor);
    if (party.isEmpty()) {
        aviso(ws, "Fornecedor não cadastrado.");
        return false;
    }
    note.mrazsocfor = party.trimmed("RAZSOC");
    note.mnomeforn = party.trimmed("NOME");
    // Its document, registration and address, whose state the note records as the sender's.
    takeIdentity(ws, note, party);
    // Moved only now, because the names and takeIdentity still read from party above.
    note.Fornece = std::move(party);
    return true;
}

bool checkIssueDate(Workstation& ws, const NoteScreen& note)
{
    // The stock, the books and the titles take the note on a day that has been: it is never dated ahead.
    if (!note.mdtemis.isEmpty() && note.mdtemis > ws.program.mDataProc) {
        aviso(ws, "A data de emissão não pode ser posterior à data do movimento.");
        return false;
    }
    return checkArrivalDate(ws, note);
}

bool checkArrivalDate(Workstation& ws, const NoteScreen& note)
{
    // Equal dates pass: goods issued and arrived on the 10th are accepted, but issued on the 11th
    // and arrived on the 10th are refused.
    if (note.mdtemis.isEmpty() || note.mdtcheg.isEmpty() || note.mdtemis <= note.mdtcheg)
        return true;
    aviso(ws, "A data de emissão não pode ser posterior à data de chegada.");
    return false;
}

bool checkStateCode(Workstation& ws, const QString& code)
{
    // Trimmed and put in capitals first, so "sp " finds the SIGLA "SP".
    const QString state = code.trimmed().toUpper();
    if (state.isEmpty())
        return true;
    const KeepSelection keep{ws.areas};
    if (legacyTable(ws, "estados.cad").locate([&](const Record& row) { return row.trimmed("SIGLA") == state; }))
        return true;
    aviso(ws, "Estado não Cadastrado.");
    return false;
}

} // namespace korvel
