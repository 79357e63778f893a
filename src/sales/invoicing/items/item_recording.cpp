/*
 * Turns the items of a sale into ITNFSAICAD rows and brings about their effects on stock. Items
 * are taken in batches that share one read of the products, and are then handled one after another
 * in the order given. The technical text comes first, because its line count goes into the choice
 * of invoice; the taxes follow, then the row, and last the finishing, which differs between the
 * checkout and other runs. Counters and totals gather in the InvoiceRun and its Invoice, so the
 * number and place of an item depend on those before it.
 */
#include "sales/invoicing/items/item_recording.h"

#include "datalayer/format/formatting.h"
#include "datalayer/services/operation_log.h"
#include "platform/value/picture.h"
#include "platform/value/text.h"
#include "sales/invoicing/items/item_effects.h"
#include "sales/invoicing/items/item_prices.h"
#include "sales/invoicing/items/item_taxes.h"
#include "sales/invoicing/items/technical_text.h"
#include "sales/invoicing/items/units_and_lots.h"
#include "sales/invoicing/placement.h"

#include <span>

namespace korvel {
namespace {

/// The products of this many items are read at once.
constexpr std::size_t batchSize = 200;

// Items with the codes A, B, A give A, B, so the select's list holds each product once.
QStringList codesOf(std::span<const Row> items)
{
    QStringList codes;
    for (const Row& item : items)
        codes.push_back(item.text("CODPRO"));
    codes.removeDuplicates();
    return codes;
}

// Both tables are searched by CODPRO, so the caller can locate an item's record without knowing
// which one was read.
Cursor productsOf(const InvoiceRun& run, const QStringList& codes)
{
    Workstation& ws = run.ws;
    if (run.isService())
        return query(ws, ws.nh, {"select * from CADTEXTCAD where CODPRO in (?)", ValueList(codes)});
    return query(ws, ws.nhEmpresa, {"select * from PRODUTOCAD where CODPRO in (?)", ValueList(codes)});
}

TechnicalText technicalTextOf(const InvoiceRun& run, const Record& product)
{
    // Spares the queries of LinhasTextoTecnico, which tests the same flag for its other callers.
    // The default result counts as one line.
    if (!product.is("TEXTONF", "S"))
        return {};
    return LinhasTextoTecnico(run.ws, {product.text("CODPRO"), run.order.text("FILIAL"), run.order.integer("NUMPED"),
                                       run.sale.lImprimeCodHexa});
}

void logSaleWithoutStock(const InvoiceRun& run, const InvoiceLine& line)
{
    Workstation& ws = run.ws;
    if (run.hasOrder() || !sameText(ws.company.mLiberaCkoSemEst, "S"))
        return;
    // The area is filled before this runs. A product that is not listed in it is not logged.
    Cursor lacking = optionalArea(ws, "curTmpGravaLogProd");
    if (!lacking.locate("codpro", line.code()))
        return;

    // Reads the row that locate found above, so it must not be called before that.
    const auto shown = [&](const char* column) {
        return formatPicture(lacking[column], "999,999,999.999", ws.program.decimalMark).trimmed();
    };
    GravaLog(ws, {.numOrd = line.invoice.numOrd,
                  .arquivo = "ITNFSAICAD",
                  .codOpera = "I",
                  .opcao = "CHECKOUT - VENDA SEM ORÇAMENTO",
                  .filial = run.pfilial,
                  .numDoc = line.invoice.number,
                  .referencia = lacking.trimmed("referencia") + " Quantidade Disponível: " + shown("qtddisp") +
                                " | Quantidade Solicitada: " + shown("qtdped"),
                  .codClie = lacking.integer("codfor"),
                  .codPro = lacking.text("codpro")});
}

// Only builds the insert and sends nothing, so that the checkout can put it in one batch with the
// stock statements.
Statement rowOf(const InvoiceRun& run, const InvoiceLine& line, const ItemTaxes& taxes)
{
    Workstation& ws = run.ws;
    const Record& item = line.item;
    // A coupon has borne the tax of its whole quantity already.
    const bool isCoupon = run.isCoupon();
    // With QUANT 10, QUANTENT 4 and DESCUNIT 0.50, a coupon's row holds 10 and a VALDESC of 5.00,
    // an invoice's row 6 and 3.00.
    const Decimal quantity = isCoupon ? item.number("QUANT") : line.quantity();

    // ATUAITEM has its final value at once only at the checkout. In other runs it starts at 0 and
    // finishInTransaction sets it together with the effects.
    ColumnValues row{
        {"NUMORD", line.invoice.numOrd},
        {"NUMNOTA", run.numNota(line.invoice)},
        {"SERIE", line.invoice.series},
        {"DV", item.text("DV")},
        {"UNIDADE", item.text("UNID")},
        {"DTEMIS", ws.program.mDataProc},
        {"FILIAL", run.pfilial},
        {"ITEM", line.number},
        {"CODPRO", line.code()},
        {"QUANT", quantity},
        {"ALIQIPI", run.isService() ? 0 : item.number("ALIQIPI")},
        {"VALDESC", item.number("DESCUNIT") * quantity},
        {"DESCUNIT", item.number("DESCUNIT")},
        {"ALIQICMS", isCoupon ? 0 : taxes.rate},
        {"BASEICMS", isCoupon ? 0 : taxes.base},
        {"CT", taxes.ct},
        {"CM", isCoupon ? ws.branch.mCodMensag.left(2) : taxes.cm},
        {"CF", line.product.text("CF")},
        {"ATUAITEM", run.isCheckout() ? run.type.stock.itemFlag() : 0},
        {"CFO", taxes.cfo},
    };
    // The prices get the rate that was worked out, even for a coupon, whose ALIQICMS column holds
    // 0.
    std::ranges::copy(priceColumns(run, line, taxes.rate), std::back_inserter(row));
    // The column is named only where the table has it, as an insert with an unknown column would
    // fail.
    if (run.isCheckout() && run.hasOrder() && emptyCursorOf(ws, ws.nhEmpresa, "ITNFSAICAD").has("ITEMPEDIDO"))
        row.push_back({"ITEMPEDIDO", item["ITEM"]});
    return insertStatement("ITNFSAICAD", row);
}

// The row count rises only for a written row, so a failed one leaves its number to the next item:
// after two rows both would be 00003. The technical text is stored under a written row only.
bool writeRow(const InvoiceRun& run, const InvoiceLine& line, const Statement& row, const TechnicalText& text)
{
    const bool isWritten = execute(run.ws, run.ws.nhEmpresa, row).ok;
    if (isWritten) {
        ++line.invoice.itemRows;
        GravarTextoTecnico(run.ws, line.invoice.numOrd, text.cTextoTec, line.number);
    }
    return isWritten;
}

// The weights belong to the item of the order, so they are found by its ITEM and not by the line
// number on the invoice.
void copyWeights(const InvoiceRun& run, const InvoiceLine& line)
{
    Workstation& ws = run.ws;
    const Cursor weighed =
        query(ws, ws.nhEmpresa,
              {"select PESOINICIAL, PESOFINAL from ITEMCLICOMPLEMENTO where NUMPED = ? and RITEM = ?",
               run.order["NUMPED"], line.item["ITEM"]});
    insert(ws, ws.nhEmpresa, "ITNFSAICOMPLEMENTO",
           {{"NUMORD", line.invoice.numOrd},
            {"PESOINICIAL", weighed.number("PESOINICIAL")},
            {"PESOFINAL", weighed.number("PESOFINAL")}});
}

// The sums are kept in the Invoice, and the header is overwritten with the new totals each time.
// An item with PRECOCOMICMS 118, VALORICMS 18 and QUANT 2 adds 236 and 36.
void addSparedIcms(const InvoiceRun& run, const InvoiceLine& line)
{
    Invoice& invoice = line.invoice;
    invoice.totalPrecoComICMS += line.item.number("PRECOCOMICMS") * line.item.number("QUANT");
    invoice.totalValorIcms += line.item.number("VALORICMS") * line.item.number("QUANT");
    run.updateHeader(invoice,
                     {{"TOTALPRECOCOMICMS", invoice.totalPrecoComICMS}, {"TOTALVALORICMS", invoice.totalValorIcms}});
}

/// At the checkout each statement stands alone. The item's row goes to the server in one batch with its stock, unless
/// its technical text or its weights are to be written between them, which only a written row has.
bool finishAtCheckout(InvoiceRun& run, const InvoiceLine& line, const Statement& row, const TechnicalText& text)
{
    Workstation& ws = run.ws;
    bool isWritten = false;
    if (!run.isCoupon() && isBlank(text.cTextoTec) && !goodsAreWeighed(ws)) {
        // The first result is taken as that of the row; the results of the effects after it are
        // not looked at.
        isWritten = applyEffects(run, line, {row}).front().ok;
        // This path does not pass through writeRow, so the row is counted here. Otherwise the next
        // item would get the same number.
        line.invoice.itemRows += isWritten ? 1 : 0;
    } else {
        isWritten = writeRow(run, line, row, text);
        if (goodsAreWeighed(ws))
            copyWeights(run, line);
        if (!run.isCoupon())
            applyEffects(run, line);
    }
    if (isSparedIcms(run, line.item))
        addSparedIcms(run, line);
    // The lot movements name the item's row by its number in RITEM, so they need a row that was
    // written.
    if (!run.isCoupon() && isWritten)
        moveReservedLots(run, line);
    return isWritten;
}

/// All of the item's effects or none; its ATUAITEM tells which.
void finishInTransaction(InvoiceRun& run, const InvoiceLine& line, bool isWritten)
{
    Workstation& ws = run.ws;
    // A rollback restores the tables but not this set in memory. Without the copy, a later item of
    // the same product would find it marked and leave its units unmoved.
    const QSet<QString> unitsMovedBefore = run.productsWithUnitsMoved;

    Transaction transaction{ws, ws.nhEmpresa};
    if (!run.isService())
        applyEffects(run, line);
    // Set inside the transaction, so that the flag and the effects stand or fall together. After a
    // rollback the row, written earlier, remains with ATUAITEM 0.
    if (isWritten)
        update(ws, ws.nhEmpresa, "ITNFSAICAD", {{"ATUAITEM", run.type.stock.itemFlag()}},
               {"NUMORD = ? and ITEM = ?", line.invoice.numOrd, line.number});
    if (!transaction.commit())
        run.productsWithUnitsMoved = unitsMovedBefore;
}

void recordItem(InvoiceRun& run, const Record& item, const Record& product)
{
    const TechnicalText text = technicalTextOf(run, product);
    Invoice& invoice = invoiceFor(run, item, text.lines);
    // The number is fixed here, before the row is counted, so the row, its text and its lots all
    // bear the same one. An invoice with two rows gives 00003.
    const InvoiceLine line{item, product, invoice, StrZero(invoice.itemRows + 1, 5), goodsPrice(run, item, product)};
    const ItemTaxes taxes = taxesOf(run, line);

    // Counts the items handled, whether or not their rows get written.
    ++run.itemsRecorded;
    run.itemCfos << taxes.cfo;
    run.mtemsuframa |= taxes.hasSuframaBenefit;
    // This mark and the Suframa one above are only ever added to: one item is enough to set them.
    invoice.holdsServiceShare |= !run.isService() && product.number("PERCSERVICO") > 0;
    // The map has one invoice for each load, so a later item of the same load replaces the entry.
    if (item.is("TIPOENTR", delivery::deliver))
        run.freightCarriers[item.text("NUMCARGA")] = invoice.numOrd;

    if (run.isCheckout())
        logSaleWithoutStock(run, line);
    run.trace("45 - Gravando produto " + line.code() + " - Nota fiscal " + run.traceName(invoice));
    const Statement row = rowOf(run, line, taxes);
    // Outside the checkout writeRow runs as an argument, thus before finishInTransaction opens its
    // transaction. The row therefore outlives a rollback of its effects.
    if (run.isCheckout())
        finishAtCheckout(run, line, row, text);
    else
        finishInTransaction(run, line, writeRow(run, line, row, text));
}

} // namespace

// 450 items are taken as 200, 200 and 50. An empty list does nothing.
void recordItems(InvoiceRun& run, const std::vector<Row>& items)
{
    for (std::size_t first = 0; first < items.size(); first += batchSize) {
        const std::span batch = std::span{items}.subspan(first, std::min(batchSize, items.size() - first));
        const QStringList codes = codesOf(batch);
        Cursor products = productsOf(run, codes);
        // Kept as a named object to the end of the batch, while taxesOf searches the rules item by
        // item. A temporary would be gone before the first search.
        const IcmsRulesAhead rulesAhead{run.ws, icmsRuleSearchOf(taxedExitOf(run)), codes};
        for (const Row& item : batch) {
            // One cursor serves the whole batch, and recordItem sees whatever row it stands on, so
            // it must be moved before each item.
            products.locate("CODPRO", item["CODPRO"]);
            recordItem(run, item, products);
        }
    }
}

} // namespace korvel
