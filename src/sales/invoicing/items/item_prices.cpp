/*
 * Works out the prices stored with an invoice item and the commission it earns. `priceColumns`
 * sets the invoiced price beside a table price, which `tablePrice` takes from the seller's area or
 * the product and may raise by the ICMS. `goodsPrice` takes the service part out of a price when
 * services have an invoice of their own. The checkout differs in several places: it may build
 * prices from cost, it cuts the list price to cents, and it takes the order's discount off the
 * commission base.
 */
#include "sales/invoicing/items/item_prices.h"

#include "datalayer/format/formatting.h"
#include "datalayer/services/currency.h"
#include "platform/value/text.h"
#include "sales/invoicing/closing/invoice_arithmetic.h"
#include "sales/invoicing/items/icms_rules.h"
#include "stock/products/prices.h"

namespace korvel {
namespace {

Cursor sellerOf(const InvoiceRun& run)
{
    return queryOnce(run.ws, run.ws.nhEmpresa,
                     {"select * from VENDEDOCAD where CODVEND = ?", run.order.text("CODVEND")});
}

/// The product's row in the price list of the seller's area; none where the company has no such lists.
Cursor areaPriceOf(const InvoiceRun& run, const InvoiceLine& line)
{
    Workstation& ws = run.ws;
    const Oid area = sameText(ws.company.mParAreaVen, "S") ? sellerOf(run).integer("AREAVEND") : oid::none;
    if (!isSet(area))
        return {};
    return query(ws, ws.nhEmpresa,
                 {"select PRECOVEN, MARKUP from AREAPRECAD where AREAVEND = ? and CODPRO = ?", area, line.code()});
}

bool pricesFromCost(const InvoiceRun& run)
{
    return run.isCheckout() && run.ws.company.glPrecoVendaDinamico;
}

Decimal costWithMarkup(Workstation& ws, const InvoiceLine& line, Decimal markup)
{
    const Decimal indexRate = valmoeda(ws, line.product.integer("INDEXADOR"), ws.program.mDataProc);
    return fobterprecovb(ws, line.code(), line.product.number("CUSTOREPOSICAO"), markup, indexRate);
}

Decimal listPrice(const InvoiceRun& run, const InvoiceLine& line)
{
    const Cursor area = areaPriceOf(run, line);
    if (pricesFromCost(run)) {
        // A markup in the area's list replaces the one derived from MARGEMLUC, which falls back to
        // 0 when the margin yields none.
        const Decimal ownMarkup = markupForMargin(line.product.number("MARGEMLUC")).value_or(0);
        return costWithMarkup(run.ws, line, area.isEmpty() ? ownMarkup : area.number("MARKUP"));
    }
    // An area price counts only above zero; otherwise the product's PRECOVEN holds.
    return area.number("PRECOVEN") > 0 ? area.number("PRECOVEN") : line.product.number("PRECOVEN");
}

Decimal tablePrice(const InvoiceRun& run, const InvoiceLine& line, Decimal icmsRate)
{
    if (run.isService())
        return line.product.number("PRECOVEN");

    // The checkout truncates before the ICMS goes on: 10.019 becomes 10.01, and the rate is
    // applied to that.
    const Decimal price = run.isCheckout() ? TRUNCA(listPrice(run, line), 2) : listPrice(run, line);
    if (run.companySwitch("PRECO_POR_ESTADO_DESTINO") == "S")
        return priceWithIcms(price, icmsRate, run.ws.masks.mndecprunit);
    return price;
}

// TIPOCOMI chooses the source: "P" the product, with COMISRECEB when the seller's PERCOMREC is 100
// and COMISVENDA otherwise, "I" the seller's own percentage, "O" the operation type. Any other
// value earns nothing.
Decimal commissionPercent(const InvoiceRun& run, const Record& product)
{
    const Cursor seller = sellerOf(run);
    if (seller.is("TIPOCOMI", "P"))
        return product.number(seller.number("PERCOMREC") == 100 ? "COMISRECEB" : "COMISVENDA");
    if (seller.is("TIPOCOMI", "I"))
        return seller.number("PERCCOMIND");
    return seller.is("TIPOCOMI", "O") ? run.type.perccompad : 0;
}

} // namespace

Decimal serviceShare(Decimal price, Decimal percServico)
{
    return (price * percServico / 100).rounded(4);
}

Decimal goodsPrice(const InvoiceRun& run, const Record& item, const Record& product)
{
    Workstation& ws = run.ws;
    const Decimal price = item.number("PRECO");
    if (run.kind != RunKind::Goods || run.onFiscalPrinter() || !ws.branch.lImpNFServico)
        return price;

    const Cursor service =
        queryOnce(ws, ws.nh, {"select CODPRO from CADTEXTCAD where CODPRO = ?", product.text("TEXTOPADRAO")});
    // The share subtracted is the rounded one from `serviceShare`, so goods and service add up to
    // the price: 100.00 with 30 % service leaves 70.00. Only a product whose TEXTOPADRAO is found
    // in CADTEXTCAD is split.
    return service.isEmpty() ? price : price - serviceShare(price, product.number("PERCSERVICO"));
}

ColumnValues priceColumns(const InvoiceRun& run, const InvoiceLine& line, Decimal icmsRate)
{
    // A reseller is invoiced at its own price, and the price to the consumer is kept beside it.
    const bool isResold = run.sale.ltemclienteb && run.isResale() && !run.isService();
    // On the fiscal printer the invoicing module also takes PRECONF, but VALCHE is filled only for
    // a resale.
    const bool takesNotePrice = isResold || (!run.isCheckout() && run.onFiscalPrinter());

    ColumnValues columns{
        {"PRECO", takesNotePrice ? line.item.number("PRECONF") : line.price},
        {"VALCHE", isResold ? TRUNCA(line.price * line.item.number("QUANT"), run.decimals()) : 0},
        {"PRECOTAB", tablePrice(run, line, icmsRate)},
    };
    if (pricesFromCost(run))
        columns.push_back({"CUSTOREPOSICAO", costWithMarkup(run.ws, line, 0)});
    return columns;
}

Decimal commissionOn(const InvoiceRun& run, const InvoiceLine& line)
{
    if (run.order["CODVEND"].isEmpty())
        return 0;

    const int decimals = run.decimals();
    Decimal base = TRUNCA(line.price * line.quantity(), decimals);
    if (run.isCheckout()) {
        // VALPED is the order's value after the discount, so adding DESCONTO gives back the full
        // value. With VALPED 190 and DESCONTO 10 the ratio is 10 / 200 = 0.05 of each item's base.
        const Decimal discount = run.order.number("DESCONTO");
        // The floor of one cent comes before the discount, so an item whose value truncates to
        // zero still has a base.
        base = std::max(base, 0.01_d);
        base -= discountShare(base, ratioOrZero(discount, run.order.number("VALPED") + discount), decimals);
    }
    // The discount per unit comes off last and is truncated by itself: a base of 95.00 with
    // DESCUNIT 1.00 on 2 pieces leaves 93.00, and 3 % of that is 2.79.
    const Decimal net = base - TRUNCA(line.item.number("DESCUNIT") * line.quantity(), decimals);
    return net * commissionPercent(run, line.product) / 100;
}

} // namespace korvel
