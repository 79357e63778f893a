/*
 * Carries an invoiced sale through its last steps: it marks in VENDASSCAD how far the sale got,
 * moves the order to its invoiced state, hands the invoices to the transfer and financial
 * documents, and prints them. The functions share the run they are given, and what they leave
 * behind is in the database or the workstation. Progress marks go through `record`, and `advance`
 * is the way in that stops after a failure. Some of them take the first or last invoice of the
 * run, so the list must not be empty there.
 */
#include "sales/invoicing/closing/completion.h"

#include "credit/forecasts/cash_flow.h"
#include "datalayer/services/operation_types.h"
#include "fiscal/invoice/invoice_printing.h"
#include "platform/value/text.h"
#include "sales/invoicing/items/item_effects.h"
#include "sales/transfers/transfer_entry.h"
#include "shell/release/release.h"
#include "stock/notes/assembly_notes.h"
#include "stock/orders/order_history.h"

namespace korvel {
namespace {

constexpr auto orderInvoiced = "2";

/// The checkout names the sale's first invoice, and `gravnotare` its latest.
QString invoiceNamedInHistory(const InvoiceRun& run)
{
    const Invoice& invoice = run.isCheckout() ? run.invoices.front() : run.invoices.back();
    // A checkout that has a sales number looks the header up by that number. Otherwise the chosen
    // invoice's own number is the key.
    const bool isSalesOwn = run.isCheckout() && isSet(run.sale.nNordVen);
    // Number and series are read back from the stored header, so the header has to be written
    // before the history line is made.
    const Cursor header = query(
        run.ws, run.ws.nhEmpresa,
        {"select NUMNOTA, SERIE from NFSAIDACAD where NUMORD = ?", isSalesOwn ? run.sale.nNordVen : invoice.numOrd});
    return header.trimmed("NUMNOTA") + " / " + header.trimmed("SERIE");
}

bool isToBePrintedAgain(const InvoiceRun& run, std::size_t place)
{
    Workstation& ws = run.ws;
    const QString question = QString{"Deseja imprimir Nota Fiscal%1 [%2 de %3] novamente?"}
                                 .arg(run.isService() ? " de Serviço" : "")
                                 .arg(place, 2)
                                 .arg(run.invoices.size(), 2);
    const MessageBox box{question, ws.program.cNomeSistema, MessageBox::Icon::Question, MessageBox::Buttons::YesNo,
                         Answer::No};
    // The release is asked for only after a Yes, and an empty answer to it counts as a refusal.
    // Either way the caller's loop ends.
    return ws.prompts.ask(box) == Answer::Yes && !Zozezova(ws, ReleaseKind::TPLIBEMIS).isEmpty();
}

} // namespace

void advance(const InvoiceRun& run, Progress progress)
{
    if (run.succeeded())
        record(run, progress);
}

void record(const InvoiceRun& run, Progress progress)
{
    record(run, {progress});
}

void record(const InvoiceRun& run, std::initializer_list<Progress> progresses)
{
    if (run.isService())
        return;
    std::vector<Statement> marks;
    for (const Progress progress : progresses) {
        Statement mark = updateStatement("VENDASSCAD", {{"SITUACAO", QString{QChar{static_cast<char>(progress)}}}},
                                         {"NUMORD = ?", run.sale.nNordVen});
        // The first mark has no statement of this batch before it, so it alone is sent without the
        // condition.
        if (!marks.empty())
            mark.onlyAfterAChange();
        marks.push_back(std::move(mark));
    }
    // A code claims only what was sent before it, and nothing reads it back during the sale.
    executeWithNextExchange(run.ws, run.ws.nhEmpresa, marks);
}

void finishItems(const InvoiceRun& run)
{
    Workstation& ws = run.ws;
    // A sale without an order has no NUMPED. It still gets its progress mark below, but neither
    // the exit note nor the order update.
    const std::int64_t numPed = run.order.integer("NUMPED");
    if (isSet(numPed) && !run.isCoupon() && !run.isService())
        GeraNFOutrasSaidasMontagem(ws, {.filial = run.order.text("FILIAL"), .numPed = numPed});
    advance(run, Progress::ItemsWritten);
    if (isSet(numPed))
        update(ws, ws.nhEmpresa, "PEDICLICAD", {{"SITUACAO", "L"}}, run.orderKey());
}

void closeOrder(const InvoiceRun& run)
{
    Workstation& ws = run.ws;
    const QString filial = run.order.text("FILIAL");
    const std::int64_t numPed = run.order.integer("NUMPED");
    if (!isSet(numPed))
        return;

    // SITMANUT is cleared in the same update that sets SITVEN, so the order is never seen invoiced
    // with its old SITMANUT.
    update(ws, ws.nhEmpresa, "PEDICLICAD", {{"SITVEN", orderInvoiced}, {"SITMANUT", ""}}, run.orderKey());
    GravarHistoricoPedido(ws, filial, numPed, {}, orderInvoiced, run.order.integer("SITCONF"),
                          "Orçamento faturado - Nota Fiscal: " + invoiceNamedInHistory(run));
}

void removeForecast(const InvoiceRun& run)
{
    if (const std::int64_t numPed = run.order.integer("NUMPED"); isSet(numPed))
        deletaprevfluxo(run.ws, run.order.text("FILIAL"), numPed, OrderKind::Customer);
}

InvoicedSale prepareDocuments(const InvoiceRun& run)
{
    // Called for what it leaves in the workstation: nothing of it goes into the value returned
    // below.
    operationType(run.ws, run.type.code);
    return {.pnumped = run.pnumped,
            .pfilial = run.pfilial,
            .pnfsai = run.invoices.front().number,
            .codvend = run.order.text("CODVEND"),
            .customer = run.recipient.customer,
            .mNomeClie = run.recipient.mnomeclie,
            .mRazSoc = run.recipient.mrazsoc};
}

void writeTransferEntries(const InvoiceRun& run)
{
    if (!run.type.isTransfer())
        return;
    // Only a checkout can report goods in transit. In other runs the flag is false and
    // `holdsGoodsInTransit` is not asked.
    const TransferEntry transfer{.mEstado = run.recipient.address.state,
                                 .mEstFil = run.mestfil,
                                 .inTransit = run.isCheckout() && holdsGoodsInTransit(run)};
    for (const Invoice& invoice : run.invoices)
        GerarNotaEntrada(run.ws, invoice.numOrd, transfer);
}

bool issueInvoices(const InvoiceRun& run)
{
    // Numbered by hand, issued on the fiscal printer or left without a number: these are the runs
    // whose invoices are marked here and not sent to `ImpNota`.
    if (run.isNumberedByHand() || run.onFiscalPrinter() || run.isUnnumbered()) {
        // The watch has to exist before the updates, because the answer below rests on what it saw
        // while they ran.
        const FailureWatch marking{run.ws};
        for (const Invoice& invoice : run.invoices)
            run.updateHeader(invoice, {{"FLAGEMIT", 1}});
        return !marking.sawFailure();
    }

    const InvoiceKind kind = run.isService() ? InvoiceKind::Service : InvoiceKind::Goods;
    const InvoicePrintOptions options{.msuframa = run.recipient.msuframa,
                                      .resellerSale = run.sale.ltemclienteb && sameText(run.sale.cTipoVenda, "R"),
                                      .mserie = run.mserie};
    bool isEachPrinted = true;
    // Places count from 1 because the question shows them, as in "[ 1 de  3]", so the list is read
    // at `place - 1`.
    for (std::size_t place = 1; place <= run.invoices.size(); ++place) {
        bool isPrinted = false;
        do {
            // A new watch for each try keeps a failure of an earlier try from spoiling a later
            // good one. The reverse holds too: a good print followed by a failed reprint leaves
            // `isPrinted` false.
            const FailureWatch attempt{run.ws};
            isPrinted = ImpNota(run.ws, run.invoices[place - 1].numOrd, kind, options) && !attempt.sawFailure();
        } while (isToBePrintedAgain(run, place));
        // One invoice that fails does not stop the others from being printed, but the result stays
        // false from then on.
        isEachPrinted = isEachPrinted && isPrinted;
    }
    return isEachPrinted;
}

void restoreProcessingDate(const InvoiceRun& run)
{
    // A reference, so that the assignment reaches the program's own date. When the sale kept no
    // earlier date, the present one is assigned to itself and nothing changes.
    Date& mDataProc = run.ws.program.mDataProc;
    mDataProc = run.sale.mDataProcAnterior.value_or(mDataProc);
}

} // namespace korvel
