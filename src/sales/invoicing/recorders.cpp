/*
 * Holds the two recorders that turn a sale or an order into invoices. Each builds an InvoiceRun
 * over the open work areas, records the items, which fills run.invoices, then finishes the items,
 * closes the invoices and completes the sale or order with its documents, transfer entries and
 * printing. Steps do not hand errors to each other: a FailureWatch made at the start gathers them,
 * and its verdict becomes the return value and holds back the later progress marks.
 */
#include "datalayer/messages.h"
#include "datalayer/services/occurrence_log.h"
#include "datalayer/services/parameters.h"
#include "fiscal/rules/text_logs.h"
#include "fiscal/slips/bank_slips.h"
#include "sales/invoicing/closing/completion.h"
#include "sales/invoicing/closing/expedition.h"
#include "sales/invoicing/closing/invoice_closing.h"
#include "sales/invoicing/invoicing.h"
#include "sales/invoicing/items/item_recording.h"

namespace korvel {
namespace {

/// The origin document whose bank slips are printed with the sale, when the customer gets them so.
std::optional<Oid> slipsToPrint(const InvoiceRun& run)
{
    Workstation& ws = run.ws;
    // Without the value "S" for this customer, the sale is not even looked up.
    if (fObterValorParametro(ws, "EMITE_BOLETA_AUTOMATICO", run.order.integer("CODCLIE")).toUpper() != "S")
        return {};
    const Cursor vendass =
        query(ws, ws.nhEmpresa, {"select OIDDOCDEORIGEM from VENDASSCAD where NUMORD = ?", run.sale.nNordVen});
    return vendass.isEmpty() ? std::nullopt : std::optional{vendass.integer("OIDDOCDEORIGEM")};
}

void completeSale(InvoiceRun& run)
{
    closeOrder(run);
    advance(run, Progress::Totalled);
    removeForecast(run);
    scheduleExpedition(run);

    run.trace("48 - Chamada da função GerDocumen");
    // A coupon skips gerdocumen and prepareDocuments alike, but still goes through the transfer
    // entries and the printing below.
    if (!run.isCoupon())
        gerdocumen(run.ws, run.sale, prepareDocuments(run));
    writeTransferEntries(run);

    run.trace("49 - Início da impressão de nota fiscal");
    // Taken before printing because the run's own watch would go on reporting a failed first
    // attempt.
    const bool wasSound = run.succeeded();
    const bool isPrinted = issueInvoices(run);
    // A new watch, so that it sees only what goes wrong from here on, such as the slip lookup on
    // the next line.
    const FailureWatch afterPrinting{run.ws};
    const std::optional<Oid> slips = slipsToPrint(run);
    // A print that went through at a second try moves the sale on as a first one would have.
    if (wasSound && isPrinted && !afterPrinting.sawFailure())
        record(run, {Progress::Printed, Progress::Complete});

    restoreProcessingDate(run);
    // Depends only on whether slips were found, not on how the printing went.
    if (slips)
        impboleto(run.ws, *slips, run.billingAddress);
}

OrderItems orderItemsOf(const OrderInvoicing& request)
{
    const QString mode = request.ptipofat.trimmed();
    // A blank mode delivers, one that begins with "FAT" in any case ties the items to their
    // invoice, and any other leaves the order's items alone.
    if (mode.isEmpty())
        return OrderItems::Deliver;
    return mode.startsWith("FAT", Qt::CaseInsensitive) ? OrderItems::TieToInvoice : OrderItems::Leave;
}

/// Gifts have an invoice of their own, and so have texts and services, whose codes begin with a letter.
std::vector<Row> itemsToInvoice(const InvoiceRun& run, const QString& deliveryTypes)
{
    const auto isWantedGoods = [&](const Row& item) {
        const QString code = item.text("CODPRO");
        // An item without a code counts as goods. The delivery types are a string of letters: "EF"
        // lets items of type "E" and "F" through and holds back "C", while an empty string lets
        // all through.
        return (code.isEmpty() || !code.front().isLetter()) &&
               (deliveryTypes.isEmpty() || deliveryTypes.contains(item.text("TIPOENTR")));
    };
    std::vector<Row> items;
    // Items that refer to another through ITEMRELACIONADO are left out of both kinds of run. A
    // service run takes all the rest, whatever their code or delivery type.
    for (const Row& item : run.items)
        if (!isSet(item.integer("ITEMRELACIONADO")) && (run.isService() || isWantedGoods(item)))
            items.push_back(item);
    return items;
}

void completeOrderInvoicing(InvoiceRun& run)
{
    advance(run, Progress::Totalled);
    closeOrder(run);
    removeForecast(run);
    scheduleExpedition(run);
    // Service invoices get neither documents nor transfer entries.
    if (!run.isService()) {
        gerdocumenre(run.ws, run.sale, prepareDocuments(run));
        writeTransferEntries(run);
    }
    const bool wasSound = run.succeeded();
    // issueInvoices stands first so that it runs even after an earlier failure; only the Printed
    // mark needs a sound run.
    if (issueInvoices(run) && wasSound)
        record(run, Progress::Printed);
}

} // namespace

bool GravNota(Workstation& ws, Sale& sale, std::int64_t pnumped, const QString& pfilial, bool tlnfcupom)
{
    const Frame frame{ws, "GravNota"};
    // Starts before the InvoiceRun reads its tables, so that a failure there counts against the
    // result too.
    const FailureWatch watch{ws};
    fGravarLogECF(ws, sale.nNordVen, "41 - Inicio da função GravNota");
    fGravarLogECF(ws, sale.nNordVen,
                  isSet(pnumped) ? "42 - Nota fiscal com pedido " + QString::number(pnumped)
                                 : QString{"42 - Nota fiscal sem pedido "});
    InvoiceRun run{ws, sale, watch, tlnfcupom ? RunKind::Coupon : RunKind::Sale, pnumped, pfilial};

    run.trace(
        QString{"43 - Início do processamento dos itens e geração da nota fiscal - ITEMCLIVEN - Fim de arquivo "} +
        (run.items.isEmpty() ? ".T." : ".F."));
    // Leaves before any invoice is opened, but still restores the processing date, as the normal
    // path does in completeSale.
    if (run.items.isEmpty()) {
        aviso(ws, "A venda não tem itens. Nenhuma nota fiscal foi gerada.");
        restoreProcessingDate(run);
        return false;
    }
    // Takes every item of the work area, without the selection that itemsToInvoice makes for
    // orders.
    recordItems(run, {run.items.begin(), run.items.end()});
    run.trace("46 - Final do processamento dos itens e geração de nota fiscal");
    finishItems(run);

    closeInvoices(run);
    completeSale(run);
    run.trace("50 - Final da função GravNota");
    return run.succeeded();
}

bool gravnotare(Workstation& ws, Sale& sale, const OrderInvoicing& request)
{
    const Frame frame{ws, "gravnotare"};
    const FailureWatch watch{ws};
    LogLinkTime(ws, request.pnumped, "1º - Gravando capa da nota ", DateTime{ws.clock->now()});
    // Only an exact capital "S" asks for services; any other value gives a goods run.
    const RunKind kind = request.ptiponota == "S" ? RunKind::Services : RunKind::Goods;
    InvoiceRun run{ws, sale, watch, kind, request.pnumped, request.pfilial};
    run.orderItems = orderItemsOf(request);

    recordItems(run, itemsToInvoice(run, request.ptipocarga.trimmed()));
    // When no item passed the selection there is no invoice, and the order is neither closed nor
    // advanced. The function then still returns true unless something failed.
    if (!run.invoices.empty()) {
        finishItems(run);
        closeInvoices(run);
        completeOrderInvoicing(run);
    }
    restoreProcessingDate(run);
    return run.succeeded();
}

} // namespace korvel
