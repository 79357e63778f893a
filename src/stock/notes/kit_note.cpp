/*
 * Turns a KitNote into a stored note and, if both the note and its operation type allow it, moves
 * the stock of its lines. Each line is priced once as a PricedLine, which then feeds the line's
 * columns, the stock movement and the note's value. The header is written last because it carries
 * the sum of the lines. All of it happens in one transaction.
 */
#include "stock/notes/kit_note.h"

#include "credit/persons/getters.h"
#include "datalayer/format/formatting.h"
#include "datalayer/services/branches.h"
#include "datalayer/services/identifiers.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/sql.h"

namespace korvel {
namespace {

/// Stock moves by what the line stores, since that is what an undo will take back.
constexpr int lineQuantityDecimals = 3;

// Borrows the line and the product record, so it must not outlive the turn of the loop in
// writeKitNote that made it.
struct PricedLine {
    const KitNoteLine& line;
    const Record& product;
    Decimal quantity;
    LinePrices prices;

    // Both directions are valued at the purchase price; the sale price goes only into an exit's
    // PRECOTAB and its month figures.
    Decimal value() const { return quantity * prices.purchase; }
};

ColumnValues exitColumns(Workstation& ws, const KitNote& note, const PricedLine& priced)
{
    const QString situation = codtri(ws, {.mcm = priced.product.text("CM"), .substitution = note.substitution});
    // CT is the product's origin digit followed by the tax situation. An entry puts a fixed "0" in
    // place of the origin.
    return {{"PRECOTAB", priced.prices.sale}, {"CT", originDigit(priced.product.text("ORIGEM")) + situation}};
}

ColumnValues entryColumns(Workstation& ws, const KitNote& note, const NoteType& type, const PricedLine& priced)
{
    const QString situation = codtrientr(ws, {.mcm = priced.product.text("CM"),
                                              .mbasicms = priced.product.number("INCICMS"),
                                              .TipoEntra = note.TipoEntra,
                                              .substitution = note.substitution});
    return {
        {"PRECOTOTAL", priced.value()}, {"CFO", type.cfo}, {"CT", "0" + situation}, {"NUMORDDEV", priced.line.soldOn}};
}

void writeLine(Workstation& ws, const KitNote& note, const NoteIdentity& identity, const PricedLine& priced,
               std::int64_t lineNumber)
{
    ColumnValues values =
        note.flow == Flow::Exit ? exitColumns(ws, note, priced) : entryColumns(ws, note, identity.type, priced);
    values.insert(values.end(), {{"ITEM", StrZero(lineNumber, 5)},
                                 {"CODPRO", priced.line.product},
                                 {"QUANT", priced.quantity},
                                 {"UNIDADE", priced.product.text("UNID1")},
                                 {"PRECO", priced.prices.purchase}});
    for (const char* column : {"DV", "CODINTERNO", "CM", "CF"})
        values.push_back({column, priced.product.text(column)});
    writeNoteLine(ws, identity, values);
}

void moveLine(Workstation& ws, const KitNote& note, const StockRule& rule, const PricedLine& priced)
{
    const bool isExit = note.flow == Flow::Exit;
    const int sign = isExit ? -1 : 1;
    // What is already reserved stays out of the branch's stock movement but not out of the totals:
    // an entry of 5 with 2 reserved adds 3 to the stock and 5 to the totals, an exit takes off the
    // same amounts.
    const Decimal atBranch = sign * (priced.quantity - priced.line.alreadyReserved);

    StockMovement movement{note.branch, priced.line.product};
    // The month's figures get the quantity without a sign, as the flow tells the direction.
    movement.addStock(rule, atBranch)
        .addTotals(rule, sign * priced.quantity)
        .addToMonth(rule, note.flow, priced.quantity, isExit ? priced.prices.sale : priced.prices.purchase);
    // The reservation is not governed by the rule, so it relies on writeKitNote calling this only
    // when stock moves.
    if (priced.line.movesReservation)
        movement.add(StockFigure::Reserved, atBranch);
    if (note.countsAsSale)
        movement.markSold(ws.program.mDataProc);
    moveStock(ws, movement);
}

void writeHeader(Workstation& ws, const KitNote& note, const NoteIdentity& identity, Oid branch, Decimal value)
{
    ColumnValues values{
        {"ESTADO", fObterEstado(ws, branch)}, {"VALCONTAB", value}, {"VALSEMIPI", value}, {"VALSEMICM", value}};
    if (note.flow == Flow::Exit)
        values.insert(values.end(), {{"FLAGEMIT", 1}, {"CONDPAG", note.paymentPlan}});
    // A note without a customer is made out to the branch itself.
    writeNoteHeader(ws, identity, note.customer.value_or(branch), values);
    if (note.madeFor > 0)
        linkNote(ws, identity, note.madeFor);
}

} // namespace

WrittenKitNote writeKitNote(Workstation& ws, const KitNote& note)
{
    // Leaves before an internal number is drawn.
    if (note.lines.empty())
        return {};

    const ReadOnce settings{ws};
    // A line that moved stock must not stay without its header, nor stock move for a line that is not there: the undos
    // give back what the lines say.
    Transaction together{ws, ws.nhEmpresa};
    const Oid branch = branchOid(ws, note.branch);
    // The type is set by a parameter of the note's branch, so the same kind of note can have
    // another type elsewhere.
    const NoteType type = noteType(ws, numberParameter(ws, note.typeParameter, branch).toInteger());
    const NoteIdentity identity{note.flow,   fObterNovoNumOrd(ws), note.branch, note.number,
                                note.series, ws.program.mDataProc, type};
    // Also returned, so that the caller learns whether stock was moved and not just asked for.
    const bool movesStock = note.movesStock && type.rule.est;

    Decimal value;
    std::int64_t lineNumber = note.firstLineNumber;
    for (const KitNoteLine& line : note.lines) {
        const Cursor product = readProduct(ws, line.product);
        // 1.2346 becomes 1.235 before anything uses it, so line, stock and value agree.
        const PricedLine priced{line, product, line.quantity.rounded(lineQuantityDecimals),
                                linePrices(ws, note.branch, product, note.pricing)};
        writeLine(ws, note, identity, priced, lineNumber++);
        if (movesStock)
            moveLine(ws, note, type.rule, priced);
        value += priced.value();
    }
    writeHeader(ws, note, identity, branch, value);
    // A failed commit returns an empty result, not the number that was drawn.
    if (!together.commit())
        return {};
    return {identity.numOrd, movesStock};
}

} // namespace korvel
