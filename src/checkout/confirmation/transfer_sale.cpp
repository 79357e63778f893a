/*
 * Carries a transfer sale through its confirmation in two steps, with the recording of the
 * invoices between them. `prepareTransfer` rewrites the hand-off cursors and keeps in a
 * `TransferSale` what the second step needs; `moveToDestination` uses it once an invoice exists.
 * Stock and budget change in one transaction, and the history entry and the removal of the
 * temporary budget follow only after its commit.
 */
#include "checkout/confirmation/transfer_sale.h"

#include "datalayer/services/identifiers.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"
#include "stock/movement/stock_movement.h"
#include "stock/orders/order_history.h"
#include "stock/orders/situations.h"
#include "stock/products/prices.h"

namespace korvel {
namespace {

bool standsForTransferSale(const Record& budget)
{
    return !budget["DESTINO"].isEmpty() && budget.integer("NUMPED") < 0 && budget.is("SITVEN", SOAGUARDATRANSF);
}

bool isMovedSale(const Record& budget)
{
    return !budget["DESTINO"].isEmpty() && budget.is("SITVEN", SOAGUARDAFAT) && budget.text("TPO").startsWith('2');
}

/// In the product's first unit.
Decimal undelivered(const Record& item, const Record& product)
{
    // With 10 ordered, 4 delivered and a factor of 12, an item in the second unit gives 6 * 12 =
    // 72. A factor of zero leaves the 6 as they are.
    const Decimal quantity = item.number("QUANT") - item.number("QUANTENT");
    const Decimal factor = product.number("FACONV");
    return !factor.isZero() && item.is("UNID", product.text("UNID2")) ? quantity * factor : quantity;
}

void reserveAtDestination(Workstation& ws, const TransferSale& transfer)
{
    for (const Row& item : transfer.items) {
        const Cursor product = readProduct(ws, item.text("CODPRO"));
        moveStock(ws, StockMovement{transfer.destination, item.text("CODPRO"), item.text("DV")}.add(
                          StockFigure::Reserved, undelivered(item, product)));
    }
}

void moveBudget(Workstation& ws, const TransferSale& transfer)
{
    // Each table is filtered by its own FILIAL, so moving the header first does not hide the other
    // rows from their updates.
    const Statement ofBudget{"FILIAL = ? and NUMPED = ?", ws.branch.mFilUsua, transfer.budget};
    update(ws, ws.nhEmpresa, "PEDICLICAD",
           {{"SITVEN", SOAGUARDAFAT}, {"SITMANUT", ""}, {"FILIAL", transfer.destination}}, ofBudget);
    for (const char* table : {"ITEMCLICAD", "PREVCLICAD", "ENTRCLICAD", "FRETPEDCAD"})
        update(ws, ws.nhEmpresa, table, {{"FILIAL", transfer.destination}}, ofBudget);
}

} // namespace

bool involvesTransfer(const Record& budget)
{
    return standsForTransferSale(budget) || isMovedSale(budget);
}

std::optional<TransferSale> prepareTransfer(Workstation& ws)
{
    const Cursor& chosen = ws.areas["PediCli"];
    Cursor& order = ws.areas["PediCliVen"];
    // Changes the cursor only; the stored budget keeps its destination.
    if (isMovedSale(chosen))
        order.set("DESTINO", "");
    if (!standsForTransferSale(chosen))
        return std::nullopt;

    // Read from NUMORC, as NUMPED still holds the negative number at this point.
    const std::int64_t budget = leadingInteger(order.text("NUMORC"));
    Cursor& items = ws.areas["ItemCliVen"];
    order.set("NUMPED", budget);
    for (const int row : items.visibleRows())
        items.setAt(row, "NUMPED", budget);
    // The temporary number comes from `PediCli`, since NUMPED in the hand-off cursors has just
    // been overwritten.
    return TransferSale{chosen.integer("NUMPED"), budget, order.trimmed("DESTINO"), chosen.integer("SITCONF"), items};
}

void moveToDestination(Workstation& ws, const TransferSale& transfer, const Record& invoice)
{
    if (!isSet(transfer.budget))
        return;

    // A header at one branch with its items at another could be invoiced at neither.
    Transaction together{ws, ws.nhEmpresa};
    reserveAtDestination(ws, transfer);
    moveBudget(ws, transfer);
    // Without the commit the budget has not moved, so the temporary one must remain and no history
    // may tell of a move.
    if (!together.commit())
        return;

    GravarHistoricoPedido(ws, ws.branch.mFilUsua, transfer.budget, {}, SOAGUARDAFAT, transfer.sitConf,
                          "Orçamento Aguardando faturamento - Nota Fiscal de transferência: " +
                              invoice.trimmed("NUMNOTA") + " / " + invoice.text("SERIE"));
    fExcluirPedidoTemporarioDeTransferencia(ws, transfer.temporaryBudget);
}

void fExcluirPedidoTemporarioDeTransferencia(Workstation& ws, std::int64_t tnNumPed)
{
    // The header goes first, and each step runs only if the one before succeeded. The number is
    // freed last: released earlier, it could be given to a new budget while old rows still carry
    // it.
    if (execute(ws, ws.nhEmpresa, {"delete from PEDICLICAD where NUMPED = ?", tnNumPed}) &&
        execute(ws, ws.nhEmpresa, {"delete from ITEMCLICAD where NUMPED = ?", tnNumPed}))
        fAlterarChaveUnica(ws, oid::none, KeyKind::NumPed, QString::number(tnNumPed), KeyChange::Release);
}

} // namespace korvel
