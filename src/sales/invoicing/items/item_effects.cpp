/*
 * Carries one invoiced item through to the order, the reservations, the stock of the branch it
 * leaves, the stock of its destination, its coded units and the commission of its invoice.
 * `applyEffects` runs these steps in that order. The exit has two forms, `leaveAtCheckout` with a
 * single batch and `leaveByInvoicing` with separate statements, and both start from the movement
 * that `exitOf` builds. `run.type.stock` decides which stocks are touched. `transitOf` may change
 * `run.sale.pcProdTrans`, so one item can affect how the next is treated.
 */
#include "sales/invoicing/items/item_effects.h"

#include "datalayer/services/branches.h"
#include "datalayer/services/parameters.h"
#include "sales/invoicing/items/item_prices.h"
#include "sales/invoicing/items/units_and_lots.h"

namespace korvel {
namespace {

using enum StockFigure;

// For such an exit `exitOf` takes nothing from the stock of the item's branch, while
// `arriveAtDestination` still makes the entry in the deposit.
bool goesToDeposit(const InvoiceRun& run)
{
    return run.type.isOtherExit() && isDeposit(run.destination());
}

bool consumesReservation(const InvoiceRun& run)
{
    return run.hasOrder() && !run.order.is("RESERVACONJUNTO", "N") &&
           !(goesToDeposit(run) && depositNetsReservations(run.ws, run.destination()));
}

/// What both recorders do at the item's branch.
StockMovement exitOf(const InvoiceRun& run, const InvoiceLine& line)
{
    // Three pieces to be delivered give -3 in stock and +3 in `ToDeliver`: they have left the
    // stock but are still owed to the customer.
    const Decimal quantity = line.stockQuantity();
    StockMovement exit{line.item.text("FILIAL"), line.code(), line.product.text("DV")};
    if (!goesToDeposit(run))
        exit.addStock(run.type.stock, -quantity);
    if (line.item.is("TIPOENTR", delivery::deliver))
        exit.add(ToDeliver, quantity);
    if (line.item.is("TIPOENTR", delivery::collect))
        exit.add(ToCollect, quantity);
    return exit;
}

// The condition CODPRO = CODPROCONJ picks the row of the kit itself rather than those of its
// parts.
bool isAssembledKit(const InvoiceRun& run, const InvoiceLine& line)
{
    Statement select{"select CODPRO from RESERVAITEMCONJUNTO where CODPRO = CODPROCONJ and NAOMONTA = 0 and "};
    select += run.orderKey();
    return run.hasOrder() && queryOnce(run.ws, run.ws.nhEmpresa, select).locate("CODPRO", line.code());
}

/// The item's order row and its stock go in one batch with the statements before them, whose outcomes it gives.
std::vector<Written> leaveAtCheckout(const InvoiceRun& run, const InvoiceLine& line, std::vector<Statement> before)
{
    Workstation& ws = run.ws;
    const Record& item = line.item;
    // The caller's statements come first in the batch, and their number is kept to cut the
    // outcomes back to them. With two statements before, the outcomes of the order row and the
    // stock are dropped and two are returned, in the caller's order.
    const std::size_t ownFirst = before.size();
    // The checkout hands over the whole order row, so QUANTENT is set to QUANT, whereas
    // `countAsInvoiced` adds to it.
    if (run.hasOrder())
        before.push_back(updateStatement(
            "ITEMCLICAD", {{"QUANTENT", item["QUANT"]}},
            {"ITEM = ? and FILIAL = ? and NUMPED = ? and CODPRO = ? and TIPOENTR = ? and NUMCARGA = ?", item["ITEM"],
             item["FILIAL"], item["NUMPED"], item["CODPRO"], item["TIPOENTR"], item["NUMCARGA"]}));

    const Decimal quantity = line.stockQuantity();
    StockMovement exit = exitOf(run, line);
    if (consumesReservation(run))
        exit.releaseReservation(quantity);
    // Codes that begin with 'T' are texts and have no totals to keep.
    if (const bool isText = line.code().startsWith('T'); !isText)
        exit.addTotals(run.type.stock, -quantity);
    if (isAssembledKit(run, line))
        exit.add(ToInvoice, -quantity);
    if (run.type.isSale())
        exit.markSold(ws.program.mDataProc);
    std::vector<Written> outcomes = moveStockAfter(ws, std::move(before), exit);
    outcomes.resize(ownFirst);
    return outcomes;
}

/// Sold here to be picked up at another branch, which has held the reservation so far.
bool isPickedUpElsewhere(const InvoiceRun& run, const Record& item)
{
    // An item with NUMORDRET set is left out. `countAsInvoiced` writes that column, so a pick-up
    // is settled by one invoice only.
    return run.hasOrder() && run.orderItems == OrderItems::TieToInvoice && !item["FILIALRETIRADA"].isEmpty() &&
           item["FILIALTRANSFERENCIA"].isEmpty() && item["FATURAMENTODIRETO"].isEmpty() &&
           !isSet(item.integer("NUMORDRET"));
}

void countAsInvoiced(const InvoiceRun& run, const InvoiceLine& line)
{
    // Adding lets an item be invoiced in parts: 2 and then 3 of 5 pieces end at 5. The order
    // counts in `quantity()`, while the stock movements use `stockQuantity()`.
    Statement change{"update ITEMCLICAD set QUANTENT = QUANTENT + ?", line.quantity()};
    if (run.orderItems == OrderItems::TieToInvoice)
        change += {", SITFAT = 1, NUMORDFAT = ?", line.invoice.numOrd};
    if (isPickedUpElsewhere(run, line.item))
        change += {", NUMORDRET = ?", line.invoice.numOrd};
    change += {" where ITEM = ?", line.item["ITEM"]};
    execute(run.ws, run.ws.nhEmpresa, change);
}

void leaveByInvoicing(const InvoiceRun& run, const InvoiceLine& line)
{
    if (run.hasOrder() && run.orderItems != OrderItems::Leave)
        countAsInvoiced(run, line);

    const Decimal quantity = line.stockQuantity();
    StockMovement exit = exitOf(run, line);
    // The reservation first moves from the pick-up branch to this one, so that the exit can
    // consume it here. For 4 pieces the other branch gets -4, and this one +4 and then -4 when the
    // reservation is consumed.
    if (isPickedUpElsewhere(run, line.item)) {
        StockMovement pickUp{line.item.text("FILIALRETIRADA"), line.code(), line.product.text("DV")};
        moveStock(run.ws, pickUp.add(Reserved, -quantity));
        exit.add(Reserved, quantity);
    }

    const bool isFromShowroom = !line.item["MOSTRUARIO"].isEmpty();
    if (consumesReservation(run)) {
        exit.add(Reserved, -quantity);
        if (isFromShowroom)
            exit.add(ShowroomReserved, -quantity);
    }
    // Showroom pieces are also part of the stock, so their own figure falls only when the exit
    // touches the fiscal or real stock of this branch.
    if (isFromShowroom && !goesToDeposit(run) && (run.type.stock.flagestnor || run.type.stock.flagestpro))
        exit.add(Showroom, -quantity);
    moveStock(run.ws, exit);
}

QString transitParameter(const InvoiceRun& run)
{
    return fObterValorParametro(run.ws, "PRODUTO_EM_TRANSITO", branchOid(run.ws, run.destination()));
}

struct InTransitFor {
    bool fiscal = false;
    bool real = false;
};

/// The caller of `gravnotare` may have decided for the fiscal stock; the real stock always goes by the parameter,
/// which from then on holds for both.
InTransitFor transitOf(InvoiceRun& run)
{
    if (run.isCheckout())
        return {holdsGoodsInTransit(run), holdsGoodsInTransit(run)};

    const QString parameter = transitParameter(run);
    // Both answers are taken before `pcProdTrans` is overwritten. With "N" from the caller, "S" as
    // parameter and a type that moves the real stock, this item enters the fiscal stock directly,
    // and the next one goes in transit for both.
    const InTransitFor transit{run.sale.pcProdTrans.value_or(parameter).startsWith('S'), parameter.startsWith('S')};
    if (run.type.stock.flagestpro || !run.sale.pcProdTrans)
        run.sale.pcProdTrans = parameter;
    return transit;
}

void arriveAtDestination(InvoiceRun& run, const InvoiceLine& line)
{
    const QString destination = run.destination();
    // A deposit's entry is booked under the invoicing branch together with the deposit, any other
    // under the destination branch itself.
    StockMovement entry = isDeposit(destination) ? StockMovement::inDeposit(run.pfilial, destination, line.code())
                                                 : StockMovement{destination, line.code(), line.product.text("DV")};
    const StockRule& rule = run.type.stock;
    const InTransitFor transit = transitOf(run);
    // With both stocks moved, 5 pieces in transit give `InTransit` +5, not +10. Without transit
    // they give `Fiscal` +5 and `Real` +5.
    if (rule.flagestnor)
        entry.add(transit.fiscal ? InTransit : Fiscal, line.stockQuantity());
    // Goods in transit count once, whichever stocks they will enter.
    if (rule.flagestpro && !(transit.real && rule.flagestnor))
        entry.add(transit.real ? InTransit : Real, line.stockQuantity());
    moveStock(run.ws, entry);
}

void addCommission(const InvoiceRun& run, const InvoiceLine& line)
{
    // Each item adds its part to the invoice's sum. `coalesce` is needed for the first one, since
    // null plus a number stays null.
    if (const Decimal commission = commissionOn(run, line); !commission.isZero())
        execute(run.ws, run.ws.nhEmpresa,
                {"update NFSAIDACAD set COMISSAO = coalesce(COMISSAO, 0) + ? where NUMORD = ?", commission,
                 line.invoice.numOrd});
}

} // namespace

std::vector<Written> applyEffects(InvoiceRun& run, const InvoiceLine& line, std::vector<Statement> before)
{
    std::vector<Written> outcomes;
    if (run.isCheckout()) {
        outcomes = leaveAtCheckout(run, line, std::move(before));
    } else {
        outcomes = executeAll(run.ws, run.ws.nhEmpresa, before);
        leaveByInvoicing(run, line);
    }
    // Without a destination the goods simply leave, and no entry is made anywhere.
    if (!run.destination().isEmpty())
        arriveAtDestination(run, line);
    moveCodedUnits(run, line);
    addCommission(run, line);
    return outcomes;
}

bool holdsGoodsInTransit(const InvoiceRun& run)
{
    return transitParameter(run).toUpper() == "S";
}

} // namespace korvel
