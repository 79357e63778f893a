/*
 * Collects the changes to a product's stock in memory and sends them as additions that the
 * database works out itself. The `add` steps sum amounts by column in two maps, one for the stock
 * row and one for the product's totals. `moveStockAfter` turns the maps into assignments, and
 * `changeOrCreateRow` sends them, creating the row when the update finds none. The totals follow
 * the row and are not moved when it fails.
 */
#include "stock/movement/stock_movement.h"

#include "datalayer/sql/sql.h"

namespace korvel {
namespace {

/// Stock columns keep six decimals. Rounding to them before sending lets a movement and its opposite cancel exactly.
constexpr int storedDecimals = 6;

// Indexed by the enum's value, so the names must stay in the order of `StockFigure`.
const char* columnOf(StockFigure figure)
{
    static constexpr const char* columns[]{"QUANT",        "ESTESTRATE",      "QTDETRANSITO",    "QTDERESERV",
                                           "ENTRFUT",      "ENTREXP",         "QTDAMONTAR",      "QTDEMONTAG",
                                           "QTDEAFATURAR", "QUANTMOSTRUARIO", "RESERVMOSTRUARIO"};
    return columns[static_cast<int>(figure)];
}

struct Accumulators {
    const char* quantity;
    const char* value;
};

/// The columns that follow one of the two stocks.
struct StockColumns {
    // A pointer to the rule's flag lets one loop over `stocks` serve the fiscal and the real stock
    // alike.
    bool StockRule::*moves;
    StockFigure figure;
    const char* total;
    Accumulators exits;
    Accumulators entries;
};

constexpr StockColumns stocks[]{
    {&StockRule::flagestnor, StockFigure::Fiscal, "QTFISCAL", {"QTVENDMES", "VALVENMES"}, {"QTCOMPMES", "VALCOMPMES"}},
    {&StockRule::flagestpro, StockFigure::Real, "QTREAL", {"QTVEDIMES", "VALVEDIMES"}, {"QTCODIMES", "VALCODIMES"}},
};

Statement addition(const QString& column, Decimal amount)
{
    return {column + " = " + column + " + ?", amount.rounded(storedDecimals)};
}

// Expects a negative amount. For -5, a column at 8 goes to 3 and one at 3 goes to 0. The form with
// "case" uses the quantity twice, so it is bound twice.
Statement additionDownToZero(const Workstation& ws, const QString& column, Decimal amount)
{
    const Decimal taken = -amount.rounded(storedDecimals);
    if (ws.server.isOracle())
        return {QString{"%1 = greatest(%1 - ?, 0)"}.arg(column), taken};
    return {QString{"%1 = case when %1 < ? then 0 else %1 - ? end"}.arg(column), taken, taken};
}

/// The row of a table that a movement changes.
struct Target {
    QString table;
    Statement key;
    ColumnValues newRow;
};

Target targetOf(const StockPlace& place, const QString& product, const QString& dv)
{
    if (place.deposit.isEmpty())
        return {"ITEMFILEST",
                {"CODPRO = ? and FILIAL = ?", product, place.branch},
                {{"CODPRO", product}, {"FILIAL", place.branch}, {"DV", dv}}};

    Target deposit{"ITEMDEPEST",
                   {"CODPRO = ? and FILIAL = ? and DEPOSITO = ?", product, place.branch, place.deposit},
                   {{"CODPRO", product}, {"FILIAL", place.branch}, {"DEPOSITO", place.deposit}}};
    // A new deposit row starts at zero because in SQL a null plus a quantity stays null, and the
    // movement would be lost.
    for (const char* column : {"QUANT", "ESTESTRATE", "PRECOENTR", "SALDOCUST", "SALDOINIC"})
        deposit.newRow.push_back({column, 0});
    return deposit;
}

// Needs at least one assignment, or the "set" would be empty; the callers check for that. The key
// comes last, so its values are bound after those of the assignments, as the placeholders stand.
Statement changeOf(const Target& target, const std::vector<Statement>& assignments)
{
    Statement statement{"update " + target.table + " set "};
    for (const Statement& assignment : assignments) {
        if (&assignment != &assignments.front())
            statement += ", ";
        statement += assignment;
    }
    statement += " where ";
    statement += target.key;
    return statement;
}

Written change(Workstation& ws, const Target& target, const std::vector<Statement>& assignments)
{
    return execute(ws, ws.nhEmpresa, changeOf(target, assignments));
}

/// It is just as good when another desk has created it first.
bool createRow(Workstation& ws, const Target& target)
{
    const ExpectDuplicateKey expected{ws};
    return insert(ws, ws.nhEmpresa, target.table, target.newRow) || ws.server.violouchave;
}

bool ensureRow(Workstation& ws, const Target& target)
{
    Statement probe{"select CODPRO from " + target.table + " where "};
    probe += target.key;
    const Cursor row = query(ws, ws.nhEmpresa, probe);
    // A failed probe counts as a failure and not as a missing row, so nothing is inserted on the
    // strength of it.
    return !row.failed() && (!row.isEmpty() || createRow(ws, target));
}

struct Moved {
    std::vector<Written> before;
    bool ok = false;
};

/// The row is nearly always there, so the update itself is the probe, and the totals go with it; they are the sum of
/// the branches, so they stay when the branch's row could not be moved.
Moved changeOrCreateRow(Workstation& ws, std::vector<Statement> before, const Target& target,
                        const std::vector<Statement>& assignments, const Target& products,
                        const std::vector<Statement>& totals)
{
    // A lambda, so that the `&&` chains below reach the totals only after the row has succeeded.
    const auto moveTotals = [&] { return totals.empty() || change(ws, products, totals); };
    // With nothing to assign there is no update to show whether the row exists, so it is looked up
    // instead.
    if (assignments.empty()) {
        Moved moved{executeAll(ws, ws.nhEmpresa, before)};
        moved.ok = ensureRow(ws, target) && moveTotals();
        return moved;
    }

    // With two statements before it, the row's update is number 2 and the totals are number 3.
    const std::size_t ownFirst = before.size();
    before.push_back(changeOf(target, assignments));
    // Tied to a change in the row. If the update meets no row, the totals wait for `moveTotals`
    // after the row is created, and so are not added twice.
    if (!totals.empty())
        before.push_back(changeOf(products, totals).onlyAfterAChange());
    Moved moved{executeAll(ws, ws.nhEmpresa, before)};
    const Written first = moved.before[ownFirst];
    // Success with no rows changed means that the row is missing. A failed update goes to the
    // other branch and creates nothing.
    if (first && first.rows == 0)
        moved.ok = createRow(ws, target) && change(ws, target, assignments) && moveTotals();
    else
        moved.ok = first && (totals.empty() || moved.before.back());
    // Drops the movement's own outcomes; the caller puts a single one in their place.
    moved.before.resize(ownFirst);
    return moved;
}

} // namespace

StockRule StockRule::of(const Record& type)
{
    return {type.is("est", "S"), type.is("flagestnor", "S"), type.is("flagestpro", "S"), type.is("atuacuest", "S")};
}

QString StockRule::stockFlag() const
{
    return QString::number(est ? (flagestnor ? 1 : 0) + (flagestpro ? 2 : 0) : 0);
}

int StockRule::itemFlag() const
{
    return stockFlag() == "0" ? 0 : 1;
}

StockMovement::StockMovement(QString branch, QString product, QString dv)
    : place_{std::move(branch)}, product_{std::move(product)}, dv_{std::move(dv)}
{
}

StockMovement StockMovement::inDeposit(QString branch, QString deposit, QString product)
{
    StockMovement movement{std::move(branch), std::move(product)};
    movement.place_.deposit = std::move(deposit);
    return movement;
}

StockMovement& StockMovement::add(StockFigure figure, Decimal quantity)
{
    // A column named for the first time starts from an empty amount, and later steps add to it, so
    // a column gets one assignment however often it is changed.
    row_[columnOf(figure)] += quantity;
    return *this;
}

StockMovement& StockMovement::addStock(const StockRule& rule, Decimal quantity)
{
    for (const StockColumns& stock : stocks)
        if (rule.*stock.moves)
            add(stock.figure, quantity);
    return *this;
}

StockMovement& StockMovement::addInTransit(const StockRule& rule, Decimal quantity)
{
    return rule.flagestnor || rule.flagestpro ? add(StockFigure::InTransit, quantity) : *this;
}

StockMovement& StockMovement::addTotals(const StockRule& rule, Decimal quantity)
{
    for (const StockColumns& stock : stocks)
        if (rule.*stock.moves)
            totals_[stock.total] += quantity;
    return *this;
}

// The flow picks the columns, not the sign. An exit of 3 at 10.00 is passed as 3 here and adds 3
// and 30.00, while `addStock` takes the same exit as -3.
StockMovement& StockMovement::addToMonth(const StockRule& rule, Flow flow, Decimal quantity, Decimal unitPrice)
{
    for (const StockColumns& stock : stocks) {
        if (!rule.atuacuest || !(rule.*stock.moves))
            continue;
        const Accumulators& month = flow == Flow::Exit ? stock.exits : stock.entries;
        row_[month.quantity] += quantity;
        row_[month.value] += quantity * unitPrice;
    }
    return *this;
}

StockMovement& StockMovement::releaseReservation(Decimal quantity)
{
    // The floor applies to the sum for the column when it is sent: reserving 2 and releasing 5 in
    // one movement takes 3 away, but not below zero.
    reservationHasFloor_ = true;
    return add(StockFigure::Reserved, -quantity);
}

StockMovement& StockMovement::markSold(Date date)
{
    soldOn_ = date;
    return *this;
}

std::vector<Written> moveStockAfter(Workstation& ws, std::vector<Statement> before, const StockMovement& movement)
{
    std::vector<Statement> row;
    for (const auto& [column, amount] : movement.row_) {
        const bool hasFloor = movement.reservationHasFloor_ && column == columnOf(StockFigure::Reserved);
        row.push_back(hasFloor ? additionDownToZero(ws, column, amount) : addition(column, amount));
    }
    if (!movement.soldOn_.isEmpty())
        row.push_back({"DTULTVEN = ?", movement.soldOn_});

    std::vector<Statement> totals;
    for (const auto& [column, amount] : movement.totals_)
        totals.push_back(addition(column, amount));

    const Target target = targetOf(movement.place_, movement.product_, movement.dv_);
    const Target products{"PRODUTOCAD", {"CODPRO = ?", movement.product_}};
    Moved moved = changeOrCreateRow(ws, std::move(before), target, row, products, totals);
    // The outcome of the movement itself rides after those of the statements before it.
    moved.before.push_back({moved.ok});
    // A member of a local is not moved by a plain return, so the move is spelled out to avoid
    // copying the outcomes.
    return std::move(moved.before);
}

bool moveStock(Workstation& ws, const StockMovement& movement)
{
    // `back()` always has an element, because the movement's own outcome is appended even when no
    // statements precede it.
    return moveStockAfter(ws, {}, movement).back().ok;
}

bool isDeposit(const QString& destination)
{
    // The test for empty comes first, since `front()` may not be called on an empty string.
    return !destination.isEmpty() && destination.front().isLetter();
}

bool depositNetsReservations(Workstation& ws, const QString& deposit)
{
    // The first letter of a deposit's code is its kind: "A1" is looked up as "A".
    return queryOnce(ws, ws.nh, {"select ATUALRES from TIPODEPCAD where CODTIPO = ?", deposit.left(1)})
        .is("ATUALRES", "S");
}

} // namespace korvel
