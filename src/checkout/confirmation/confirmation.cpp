#include "checkout/confirmation/confirmation.h"

#include "checkout/confirmation/order_cursors.h"
#include "checkout/confirmation/sales_record.h"
#include "checkout/confirmation/transfer_sale.h"
#include "checkout/forms/recording_form.h"
#include "checkout/start/preparation.h"
#include "datalayer/messages.h"
#include "datalayer/services/operation_types.h"
#include "datalayer/sql/sql.h"

#include <QScopedValueRollback>

namespace korvel {
namespace {

/// Reads the sale into the hand-off cursors, and puts `tipoper` and `Cliente` on its operation type and customer.
Missing readSale(Workstation& ws, Customer& customer, Confirmation kind)
{
    if (Missing missing = customer.hasBudget() ? readBudget(ws, customer, kind) : fillCounterSale(ws, customer, kind))
        return missing;

    const Cursor& order = ws.areas["PediCliVen"];
    if (operationType(ws, order.trimmed("TPO")).atEnd())
        return "Tipo de operação " + order.trimmed("TPO") + " não foi encontrado.";
    // A counter sale has read its customer, who is none, with its other reads.
    if (customer.hasBudget())
        ws.areas.open("Cliente", query(ws, ws.nhHv, {"select * from CLIENTECAD where OID = ?", order["CODCLIE"]}));

    customer.sale.ltemclienteb = true;
    customer.sale.bdupunica = !customer.hasBudget();
    customer.sale.cTipoVenda = order.is("TIPOVENDA", "R") ? order.trimmed("RECEBER") : QString{};
    return std::nullopt;
}

/// Leaves the sale's first invoice in `NFSaida`, which has no row when none was written.
const Cursor& stampOriginDocument(Workstation& ws, const Sale& sale)
{
    const Cursor& invoice =
        ws.areas.open("NFSaida", query(ws, ws.nhEmpresa, {"select * from NFSAIDACAD where NUMORD = ?", sale.nNordVen}));
    update(ws, ws.nhHv, "ITEM", {{"CODIGO", invoice.trimmed("NUMNOTA")}, {"NOME", invoice.text("NUMNOTA")}},
           {"OID = ?", sale.nOIDDocVenda});
    return invoice;
}

/// An invoice that was written before an error sent the operator back to the menu still gives its number.
bool recordInvoices(Workstation& ws, Customer& customer)
{
    try {
        return ckonfis(ws, customer);
    } catch (...) {
        stampOriginDocument(ws, customer.sale);
        throw;
    }
}

} // namespace

SaleOutcome confirmSale(Workstation& ws, Customer& customer, Confirmation kind)
{
    if (customer.outcome != SaleOutcome::NotRecorded)
        return customer.outcome;

    const Frame frame{ws, kind == Confirmation::Standard ? "tbuttonconfvnd" : "tbuttonconfvnd_tanevor"};
    const ReadOnce readOnce{ws};
    const FailureWatch watch{ws};

    workingBranch(ws);
    const Missing missing = readSale(ws, customer, kind);
    // What a failed read did not find is not missing, and the failure has been reported.
    if (missing && !watch.sawFailure())
        aviso(ws, *missing + "\rA venda não foi gravada.");
    if (missing || watch.sawFailure())
        return customer.outcome;

    const std::optional<TransferSale> transfer =
        kind == Confirmation::WithTransfers && customer.hasBudget() ? prepareTransfer(ws) : std::nullopt;
    if (!registerSale(ws, customer, kind))
        return customer.outcome;

    customer.outcome = SaleOutcome::Incomplete;
    if (transfer)
        customer.nNumPed = transfer->budget;
    const QScopedValueRollback tracedSale{ws.ecf.nNordVen, std::optional{customer.sale.nNordVen}};
    bool isRecorded = false;
    {
        // The recording's writes that nothing reads go with the read after them, its last progress codes with the
        // read of the invoice whose number the origin document gets.
        const WritesWithNextExchange together{ws};
        isRecorded = recordInvoices(ws, customer);
        stampOriginDocument(ws, customer.sale);
    }
    const Cursor& invoice = ws.areas["NFSaida"];
    customer.numNota = invoice.trimmed("NUMNOTA");
    if (invoice.isEmpty())
        return customer.outcome;
    if (transfer)
        moveToDestination(ws, *transfer, invoice);
    if (isRecorded && !watch.sawFailure())
        customer.outcome = SaleOutcome::Complete;
    return customer.outcome;
}

} // namespace korvel
