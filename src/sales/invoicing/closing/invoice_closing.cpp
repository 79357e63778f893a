/*
 * Closes the invoices of a run once their items are stored: it reads the items back, computes the
 * totals and writes them to the header in NFSAIDACAD, followed by the complement, the deposit
 * note, the legal messages and the fiscal book. `closeInvoice` does this for one invoice, and
 * `closeInvoices` goes through them in order with one discount spread that each invoice uses up
 * further. What the spread could not place is added to the last header at the end. The arithmetic
 * itself is done by `sumInvoice` and `settleIcms`, with the ICMS of the freight booked between the
 * two.
 */
#include "sales/invoicing/closing/invoice_closing.h"

#include "datalayer/messages.h"
#include "fiscal/rules/fiscal_book.h"
#include "fiscal/rules/legal_messages.h"
#include "platform/value/text.h"
#include "sales/invoicing/closing/complement.h"
#include "sales/invoicing/closing/free_text.h"
#include "sales/invoicing/closing/invoice_arithmetic.h"
#include "sales/invoicing/closing/invoice_freight.h"
#include "sales/quotas/sales_quotas.h"
#include "stock/notes/deposit_notes.h"

namespace korvel {
namespace {

bool assessesIpi(const Workstation& ws)
{
    return sameText(ws.company.mApuraIpi, "S");
}

/// A reseller's discount is not spread: its invoices are at its own prices already.
DiscountSpread discountOf(const InvoiceRun& run)
{
    // For a resale the spread starts at zero and gives no invoice a share. `closeInvoices` still
    // counts down from the order's DESCONTO, so the whole discount ends up in the last invoice's
    // DESCONTO column.
    const Record& order = run.order;
    return DiscountSpread::of(run.isCheckout() ? DiscountRule::OnGoods : DiscountRule::OnAccountingValue,
                              run.isResale() ? 0 : order.number("DESCONTO"), order.number("VALPED"),
                              order.number("FRETEORC"));
}

std::vector<BilledItem> billedItems(Workstation& ws, const Cursor& rows)
{
    // The codes are trimmed here because the arithmetic compares them exactly, as with "00000" and
    // "000".
    std::vector<BilledItem> items;
    for (const Row& row : rows) {
        items.push_back({
            .codpro = row.trimmed("CODPRO"),
            .ct = row.trimmed("CT"),
            .quant = row.number("QUANT"),
            .preco = row.number("PRECO"),
            .descunit = row.number("DESCUNIT"),
            .valche = row.number("VALCHE"),
            .aliqicms = row.number("ALIQICMS"),
            .baseicms = row.number("BASEICMS"),
            .aliqipi = row.number("ALIQIPI"),
            .usage = messageUsage(ws, row.text("CM")),
            .ipiAsOther = assessesIpi(ws) && booksIpiAsOther(ws, row.text("CF")),
        });
    }
    return items;
}

InvoiceTerms termsOf(const InvoiceRun& run, const Invoice& invoice)
{
    Workstation& ws = run.ws;
    // PERIPI comes from the stored header, so it must be there before the totals are made. The
    // query runs only for a company that assesses IPI. For others the 0 stands for the whole
    // value.
    const Statement reduction{"select PERIPI from NFSAIDACAD where NUMORD = ?", invoice.numOrd};
    return {
        .decimals = run.decimals(),
        .freight = freightOf(run, invoice),
        .peripi = assessesIpi(ws) ? query(ws, ws.nhEmpresa, reduction).number("PERIPI") : 0,
        .mnovalegis = sameText(ws.company.mnovalegis, "S"),
        .assessesIpi = assessesIpi(ws),
        .toPublicBody = run.recipient.plorgaopublico,
        .isService = run.isService(),
        .isLast = &invoice == &run.invoices.back(),
    };
}

Statement totalsOf(const InvoiceRun& run, const Invoice& invoice, const InvoiceTotals& totals, Decimal freight)
{
    // The taxes of a coupon are in the books already.
    ColumnValues header = columnValuesOf(run.isCoupon() ? TaxTotals{} : totals.taxes);
    header.push_back({"VALCONTAB", totals.valcontab});
    header.push_back({"VALNFCHE", totals.valnfche});
    header.push_back({"DESCONTO", totals.desconto});
    // The freight is in VALCONTAB in any case. Only its own column depends on the branch.
    if (isFreightOnInvoice(run.ws, run.branch))
        header.push_back({"VALFRETE", freight});
    if (!run.isCheckout()) {
        header.push_back({"VALSERVICO", totals.valServico});
        // The whole service value is the ISS base, so both columns get the same figure.
        header.push_back({"BASEISS", totals.valServico});
        header.push_back({"VALISS", totals.valIss});
    }
    std::ranges::copy(typedTransport(run), std::back_inserter(header));
    return updateStatement("NFSAIDACAD", header, {"NUMORD = ?", invoice.numOrd});
}

void referToCoupon(const InvoiceRun& run, const Invoice& invoice)
{
    Workstation& ws = run.ws;
    const Record& coupon = ws.areas["Requisicao"];
    run.updateHeader(
        invoice,
        {{"NUMNFECF", coupon.trimmed("CUPOM")}, {"NUMECF", coupon.trimmed("SERIE")}, {"CODNATOP", run.type.nature}});
    // Keyed by invoice and TIPO, so closing the same invoice again replaces the remark and does
    // not add a second one.
    if (run.type.lif)
        updateOrInsert(ws, ws.nhEmpresa, "OBSERVALIF",
                       {{"NUMORD", invoice.numOrd},
                        {"TIPO", "S"},
                        {"OBSERVACAO", QString{"Tributacao feita pelo Cupom Fiscal No. " + couponName(coupon)}}},
                       {"NUMORD = ? and TIPO = 'S'", invoice.numOrd});
}

/// Goods that are served from a deposit first come back from it, on a note of their own.
void writeDepositEntry(const InvoiceRun& run, const Invoice& invoice, const InvoiceTotals& totals, Decimal freight)
{
    const Record& order = run.order;
    // A note is written only for goods with a deposit of origin, in a company that has both the
    // switch on and a series for such notes. Coupons and service runs have none.
    if (run.isCoupon() || run.isService() || order["DEPORIGEM"].isEmpty() ||
        run.companySwitch("GERA_NF_OUTRAS_ES") != "S" || run.companySwitch("SERIE_NOTA_DEPOSITO").isEmpty())
        return;

    GerarNFOutrasEnt(run.ws, {.note = {.mFilial = run.pfilial,
                                       .mNumOrd = invoice.numOrd,
                                       .type = order.integer("TPOOUTRAENT"),
                                       .party = order.integer("CODFOROUT"),
                                       .deposit = order.trimmed("DEPORIGEM"),
                                       .date = run.ws.program.mDataProc,
                                       .mValContab = totals.valcontab,
                                       .mValFrete = freight,
                                       .mValNFChe = totals.valnfche}});
}

// What one invoice reports back: the discount its header took and the number of item rows found.
// `closeInvoices` checks both against the order and the run.
struct Closed {
    Decimal discount;
    int itemRows = 0;
};

Closed closeInvoice(InvoiceRun& run, const Invoice& invoice, DiscountSpread& discount)
{
    Workstation& ws = run.ws;
    // The stored rows are the source, not the run's items, so they must be written first. The
    // order by ITEM matters: the discount is used up item by item, and the legal messages are
    // chosen by the order in which they are met.
    const Cursor items = query(ws, ws.nhEmpresa,
                               {"select CODPRO, CT, CM, CF, QUANT, PRECO, DESCUNIT, VALCHE, ALIQICMS, BASEICMS, ALIQIPI"
                                " from ITNFSAICAD where NUMORD = ? order by ITEM",
                                invoice.numOrd});
    const Decimal freightRate = freightIcmsRate(run, items);
    // Built before the sums because the freight in it is used four times below: for the items'
    // shares, the booking, the header and the deposit note.
    const InvoiceTerms terms = termsOf(run, invoice);

    InvoiceTotals totals = sumInvoice(billedItems(ws, items), terms, discount);
    FreightBooking booking;
    // Has to come between the sum and the settling. With goods of 100 and freight of 30 the
    // buckets hold 100 against an accounting value of 130, and `settleIcms` would push the 30 into
    // the first bucket in use. Without freight, `booking` goes to the fiscal book as it was
    // created.
    if (terms.freight > 0)
        booking = TributaFreteECF_NFSaida(ws, totals.taxes, terms.freight, freightRate, run.branch);
    settleIcms(totals, terms.decimals);

    // The totals go with the complement, unless something is written between them.
    std::vector<Statement> totalsWrite{totalsOf(run, invoice, totals, terms.freight)};
    // For a coupon the reference is written next, and outside the checkout the quotas are handled
    // next, so the totals go out now. `std::exchange` leaves the list empty, and `writeComplement`
    // then does not write them a second time.
    if (run.isCoupon() || !run.isCheckout())
        executeAll(ws, ws.nhEmpresa, std::exchange(totalsWrite, {}));
    if (run.isCoupon())
        referToCoupon(run, invoice);
    if (!run.isCheckout())
        TratarLimiteCotasVenda(ws, invoice.numOrd);
    // In a checkout without a coupon this call also carries the header's totals, so leaving it out
    // would lose them.
    writeComplement(run, invoice, std::move(totalsWrite));
    writeDepositEntry(run, invoice, totals, terms.freight);
    writeLegalMessages(run, invoice, items);
    gercfops(ws, invoice.numOrd, run.branch,
             {.msuframa = run.recipient.msuframa, .plOrgaoPublico = run.recipient.plorgaopublico, .freight = booking});
    return {totals.desconto, items.rowCount()};
}

QString missingItemsWarning(const InvoiceRun& run)
{
    return run.isCheckout() ? "Total de itens da(s) nota(s) está menor do que o total de itens do pedido. (1)\r"
                              "Por favor verifique nota(s) impressas."
                            : "Total de itens da(s) nota(s) está a menor do total de itens do pedido. (1)\r"
                              "Por favor verifique as nota(s) impressas";
}

} // namespace

// The invoices must be taken in list order, since the last one receives what the earlier ones left
// of the discount. The list must not be empty when a discount is left over, because `back()` is
// then read.
void closeInvoices(InvoiceRun& run)
{
    DiscountSpread discount = discountOf(run);
    Decimal discountLeft = run.order.number("DESCONTO");
    int itemRows = 0;
    for (const Invoice& invoice : run.invoices) {
        const Closed closed = closeInvoice(run, invoice, discount);
        // Counted apart from the spread, from the discount in the order itself, so it also shows
        // what the spread was never given.
        discountLeft -= closed.discount;
        itemRows += closed.itemRows;
    }

    // It is only shown: the accounting value stays equal to the ICMS buckets and to the fiscal book.
    if (!discountLeft.isZero())
        execute(run.ws, run.ws.nhEmpresa,
                {"update NFSAIDACAD set DESCONTO = DESCONTO + ? where NUMORD = ?", discountLeft,
                 run.invoices.back().numOrd});
    // This only tells the user: the totals and the notes are written by then, and nothing is
    // undone. More rows than recorded raise no message.
    if (itemRows < run.itemsRecorded)
        aviso(run.ws, missingItemsWarning(run));
}

} // namespace korvel
