/*
 * Checks codes typed in the note's header, takes the seller's commission and finds the next
 * instalment date. vcodigo normalises the caller's variable, searches a table with it and blanks
 * it when nothing matches. vvend never refuses: it stores the seller and lets takeCommission set
 * the rate. The two share mcodvend, which must be set before the commission is read, while
 * xcodvend remembers the seller last handled. proxdata works on its argument alone.
 */
#include "noteentry/header/general_checks.h"

#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/services/operation_types.h"
#include "datalayer/sql/legacy_tables.h"
#include "platform/value/text.h"
#include "shell/context/legacy_parameters.h"

namespace korvel {
namespace {

constexpr auto unknownCode = "Código não cadastrado.";

/// The cursor that the search names, opened when it is not open yet.
Cursor& searchedTable(Workstation& ws, const QString& table)
{
    if (Cursor* open = ws.areas.find(table))
        return *open;
    return legacyTable(ws, table);
}

} // namespace

bool vcodigo(Workstation& ws, NoteScreen& note, const CodeSearch& search, QString& code)
{
    KeepSelection keep{ws.areas};
    const bool isCustomers = sameText(search.table, "CLIENTE");
    // True only when this call itself has to open the customers. It then closes them on every
    // later way out, while a cursor that was already open stays open.
    const bool opensCustomers = isCustomers && ws.component<LegacyParameters>().mimporta && !ws.areas.isOpen("Cliente");
    // Customers that cannot be read have said so; the code is checked again when the field is left again.
    if (opensCustomers && !abrearq(ws, "Cliente.cad", OpenMode::Shared, "Cliente"))
        return false;
    Cursor& table = searchedTable(ws, search.table);
    ws.areas.select(search.table);

    if (code.trimmed().isEmpty()) {
        if (opensCustomers)
            ws.areas.close("Cliente");
        return !search.required;
    }
    const bool isBranches = sameText(search.table, "FILIAIS");
    // With a width of 5, "12A" becomes "00012"; a branch code is padded as typed, letters
    // included.
    code = isBranches ? StrZero(code, search.width) : StrZero(leadingNumber(code), search.width);

    bool found = false;
    if (search.column.isEmpty())
        found = table.seek(code);
    else if (isBranches) {
        // The company must match too, so the same branch code in another company is not taken.
        const QString company = ws.company.mEmprAtiv;
        found = table.locate([&](const Record& row) {
            return row.trimmed(search.column) == code && row.trimmed("codempresa") == company;
        });
    } else
        found = table.locate(search.column, code);

    if (!found) {
        aviso(ws, unknownCode);
        code.clear();
    } else if (opensCustomers)
        note.massoc = table.text("assvenda");
    // Closed after massoc has been read from the customer's row.
    if (opensCustomers)
        ws.areas.close("Cliente");
    return found;
}

Date proxdata(Date date)
{
    // 31 January has no counterpart in February, so the day comes out different; the first of
    // February is then moved on a month, to 1 March.
    const Date sameDay = date.addMonths(1);
    if (sameDay.day() == date.day())
        return sameDay;
    const Date nextMonth{sameDay.year(), sameDay.month(), 1};
    return nextMonth.addMonths(1);
}

bool vvend(Workstation& ws, NoteScreen& note, const QString& pcodvend)
{
    if (pcodvend.trimmed().isEmpty()) {
        // A blank code clears the rate and commission but leaves mcodvend as it was.
        note.xcodvend = note.mcodvend;
        note.mpercomven = 0;
        note.mcomissao = 0;
        return true;
    }
    note.mcodvend = StrZero(leadingNumber(pcodvend), 5);
    // An unchanged seller keeps the rate that the note already holds.
    if (note.xcodvend == note.mcodvend)
        return true;

    takeCommission(ws, note);
    note.xcodvend = note.mcodvend;
    return true;
}

// An unknown seller has an empty kind and so gets a rate of 0. For kind "O" the note's mtpo must
// already be set, as takeTerms does before calling.
void takeCommission(Workstation& ws, NoteScreen& note)
{
    Cursor& sellers = legacyTable(ws, "vendedo.cad");
    const bool found = sellers.locate("codvend", note.mcodvend);
    const QString kind = found ? sellers.trimmed("tipocomi") : QString{};
    if (kind == "I")
        note.mpercomven = sellers.number("perccomind");
    else if (kind == "O")
        note.mpercomven = operationType(ws, note.mtpo).number("perccompad");
    else
        note.mpercomven = 0;
    note.mtipocomi = kind;
}

} // namespace korvel
