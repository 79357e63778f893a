/*
 * Works out the freight charged on one invoice and the ICMS rate that goes with it. Where the
 * branch keeps freight off its invoices, the amount is zero. Otherwise a sale without an order
 * puts it whole on the first invoice, while an order goes through `run.freightCarriers`, which
 * names the invoice that bears the freight of each load. The checkout then charges the load's
 * value as it stands, and the invoicing module a share by value of goods.
 */
#include "sales/invoicing/closing/invoice_freight.h"

#include "datalayer/messages.h"
#include "fiscal/rules/freight.h"
#include "sales/invoicing/items/item_taxes.h"

namespace korvel {
namespace {

/// From the caller's `FretPed`, when it has that open.
std::optional<Decimal> freightOfLoad(const InvoiceRun& run, const QString& load)
{
    Workstation& ws = run.ws;
    Cursor loads = ws.areas.isOpen("FretPed")
                       ? optionalArea(ws, "FretPed")
                       : queryOnce(ws, ws.nhEmpresa,
                                   {"select NUMCARGA, VALOR from FRETPEDCAD where NUMPED = ?", run.order["NUMPED"]});
    // A load without a row gives nothing rather than zero: `prorated` then falls back to FRETEORC
    // of the whole order, and the checkout charges 0.
    return loads.locate("NUMCARGA", load) ? std::optional{loads.number("VALOR")} : std::nullopt;
}

/// An order may be invoiced bit by bit: each invoice bears the freight of its share of the goods to be delivered.
Decimal prorated(const InvoiceRun& run, const Invoice& invoice, std::optional<Decimal> ofLoad)
{
    Statement select{"select PRECO, QUANT, NUMORDFAT from ITEMCLICAD where TIPOENTR = ? and ", delivery::deliver};
    select += run.orderKey();
    if (ofLoad)
        select += {" and NUMCARGA = ?", invoice.load};

    Decimal onInvoice;
    Decimal all;
    for (const Row& item : query(run.ws, run.ws.nhEmpresa, select)) {
        const Decimal value = item.number("PRECO") * item.number("QUANT");
        all += value;
        // NUMORDFAT tells which goods are on this invoice, so the items must be tied to their
        // invoices before the freight is worked out.
        if (item.integer("NUMORDFAT") == invoice.numOrd)
            onInvoice += value;
    }
    // With freight of 30.00 and goods of 200.00 on this invoice out of 300.00 to deliver, the
    // share is 30 * 200 / 300 = 20.00.
    return ratioOrZero(ofLoad.value_or(run.order.number("FRETEORC")) * onInvoice, all);
}

/// The checkout takes the parameter as a list of messages.
bool mayBeExempt(const InvoiceRun& run, const Cursor& items)
{
    const QString exempting = run.branchParameter("MENSAGEM_TRIBUTARIA_ISENCAO_FRETE");
    if (exempting.isEmpty() || (!run.isCheckout() && run.order.number("FRETEORC").isZero()))
        return false;
    return std::ranges::all_of(items, [&](const Row& item) {
        return run.isCheckout() ? exempting.contains(item.text("CM")) : item.is("CM", exempting);
    });
}

} // namespace

Decimal freightOf(const InvoiceRun& run, const Invoice& invoice)
{
    if (!isFreightOnInvoice(run.ws, run.branch))
        return 0;
    // The first invoice is known by its address, so `invoice` must be the element of
    // `run.invoices` itself and not a copy.
    if (!run.hasOrder() || run.onFiscalPrinter())
        return &invoice == &run.invoices.front() ? run.order.number("FRETEORC") : 0;

    const auto carrier = run.freightCarriers.find(invoice.load);
    if (carrier == run.freightCarriers.end() || carrier->second != invoice.numOrd)
        return 0;
    const std::optional<Decimal> ofLoad = freightOfLoad(run, invoice.load);
    return run.isCheckout() ? ofLoad.value_or(0) : prorated(run, invoice, ofLoad);
}

Decimal freightIcmsRate(const InvoiceRun& run, const Cursor& items)
{
    if (run.onFiscalPrinter())
        return run.sale.gnAliqFrete;
    // The order of the tests matters: the user is asked only once the branch charges freight and
    // the items may be exempt.
    if (!isFreightOnInvoice(run.ws, run.branch) ||
        (mayBeExempt(run, items) && SimNao(run.ws, "Confirma Isenção de Icms sobre o Frete?", Answer::Yes)))
        return 0;
    return stateRate(run);
}

} // namespace korvel
