/*
 * Builds the printed lines for the lot exits of an invoice, and lends the lines of the sale's note
 * to items that have none. readLotLines first turns the exits and lots it is given into lines;
 * borrowFromSale then reads the other note with the same two statements and matches the items by
 * ITEMPEDIDO. Both notes go through linesOf, so their lines look alike.
 */
#include "fiscal/invoice/data/lot_lines.h"

#include "datalayer/format/formatting.h"
#include "datalayer/sql/sql.h"

#include <set>

namespace korvel::invoice {
namespace {

using LinesByItem = QHash<QString, QStringList>;

/// The names of the lots' shades and calibers.
Cursor readGrades(Workstation& ws, const Cursor& lots)
{
    std::set<Oid> grades;
    for (const Row& lot : lots)
        grades.insert({lot.integer("TONALIDADE"), lot.integer("BITOLA")});
    // A lot may lack a shade or a caliber. Such unset values are dropped, and if nothing is left
    // no query is made.
    std::erase_if(grades, std::not_fn(isSet));
    if (grades.empty())
        return {};
    return query(ws, ws.nhHv, {"select OID, NOME from ITEM where OID in (?)", ValueList{grades}});
}

/// A lot that was transferred has a row in each branch; an exit still counts once.
bool findLot(Cursor& lots, const Record& exit)
{
    const auto isTheLot = [&](const Record& lot) {
        return lot.is("CODPRO", exit.text("CODPRO")) && lot.is("LOTEINTERNO", exit.text("LOTEINTERNO"));
    };
    // The exit's own branch goes first, then any branch: an exit of branch 2 whose lot is recorded
    // only in branch 1 still finds it. On success the cursor rests on the row that linesOf goes on
    // to read.
    return lots.locate([&](const Record& lot) { return isTheLot(lot) && lot.is("FILIAL", exit.text("FILIAL")); }) ||
           lots.locate(isTheLot);
}

LinesByItem linesOf(Workstation& ws, const Cursor& exits, Cursor lots)
{
    if (exits.isEmpty())
        return {};
    Cursor grades = readGrades(ws, lots);
    const auto grade = [&](const char* column) {
        // A grade that is not found leaves its label bare, as in "L:PB2411A-T:-B:2".
        return grades.locate("OID", lots[column]) ? grades.trimmed("NOME").left(6) : QString{};
    };

    LinesByItem lines;
    // An exit whose lot is not found adds no lines. The sign of QUANT is turned round for print,
    // so a stored -12.5 shows as "12,500".
    for (const Row& exit : exits)
        if (findLot(lots, exit))
            lines[exit.trimmed("RITEM")] << "L:" + lots.trimmed("LOTE").left(14) + "-T:" + grade("TONALIDADE") +
                                                "-B:" + grade("BITOLA")
                                         << "Quantidade: " + PontVirg(-exit.number("QUANT"), "9,999,999.999").trimmed();
    return lines;
}

LinesByItem linesOfNote(Workstation& ws, std::int64_t numOrd)
{
    const Cursor exits = query(ws, ws.nhEmpresa, lotExitsOf(numOrd));
    return exits.isEmpty() ? LinesByItem{} : linesOf(ws, exits, query(ws, ws.nhEmpresa, lotsOfExits(numOrd)));
}

void borrowFromSale(Workstation& ws, std::int64_t saleNote, const Cursor& items, LinesByItem& lines)
{
    const LinesByItem saleLines = linesOfNote(ws, saleNote);
    if (saleLines.isEmpty())
        return;
    Cursor saleItems =
        query(ws, ws.nhEmpresa, {"select ITEM, ITEMPEDIDO from ITNFSAICAD where NUMORD = ? order by ITEM", saleNote});
    // Items with lines of their own are left alone. Item numbers may differ between the notes:
    // item 2 with ITEMPEDIDO 70 takes the lines of the sale's item 5 if that one carries 70.
    for (const Row& item : items) {
        const QString number = item.trimmed("ITEM");
        if (!lines.contains(number) && item.integer("ITEMPEDIDO") > oid::none &&
            saleItems.locate("ITEMPEDIDO", item["ITEMPEDIDO"]))
            lines[number] = saleLines.value(saleItems.trimmed("ITEM"));
    }
}

} // namespace

Statement lotExitsOf(std::int64_t numOrd)
{
    return {"select RITEM, FILIAL, CODPRO, LOTEINTERNO, QUANT from SAIDALOTE where NUMORD = ? order by LOTEINTERNO",
            numOrd};
}

Statement lotsOfExits(std::int64_t numOrd)
{
    // The join leaves FILIAL out, so the rows of a lot in all branches come along for findLot to
    // choose from. Without distinct, a lot would come once more for each further exit.
    return {"select distinct l.FILIAL, l.CODPRO, l.LOTEINTERNO, l.LOTE, l.TONALIDADE, l.BITOLA"
            " from SAIDALOTE s join LOTE l on l.CODPRO = s.CODPRO and l.LOTEINTERNO = s.LOTEINTERNO"
            " where s.NUMORD = ?",
            numOrd};
}

LinesByItem readLotLines(const Invoice& invoice, const Cursor& items, const Cursor& exits, const Cursor& lots)
{
    LinesByItem lines = linesOf(invoice.ws, exits, lots);
    // A note given in the options goes before the header's NORDVEN. Nothing is borrowed when the
    // two notes are the same or the item rows have no ITEMPEDIDO.
    const std::int64_t saleNote = invoice.options.gcNumordCupom.value_or(invoice.NFSaida.integer("NORDVEN"));
    if (saleNote > oid::none && saleNote != invoice.numOrd && items.has("ITEMPEDIDO"))
        borrowFromSale(invoice.ws, saleNote, items, lines);
    return lines;
}

} // namespace korvel::invoice
