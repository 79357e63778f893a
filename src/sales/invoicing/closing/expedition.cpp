/*
 * Decides for each invoice of a run whether its goods need a delivery, and writes one EXPEDICCAD
 * row and one or two HISTENTCAD rows for those that do. `schedulesAny` rules on the run as a
 * whole, `shipmentOf` on a single invoice, and `schedule` does the writing. Dates and carrier come
 * from the order, the freight row of the load and the complement typed for the sale. A typed
 * carrier is put into the run's copy of the order first, and the later steps read it from there.
 */
#include "sales/invoicing/closing/expedition.h"

#include "datalayer/services/server_clock.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

/// The steps of a delivery, TIPOHIST.
namespace step {
constexpr auto scheduled = "1", carrierNamed = "2", awaitsService = "4";
}

// What `shipmentOf` decides: the TIPOENTR to store and the step that opens the history. The step
// is "scheduled" unless the invoice waits for a service.
struct Shipment {
    QString deliveryType;
    QString firstStep = step::scheduled;
};

/// A coupon with anything taken at the counter counts as handed over whole.
bool couponStaysOutOfExpedition(const InvoiceRun& run)
{
    // An empty parameter counts as "S", so coupons are sent unless the branch says otherwise. With
    // "N" they stay out whatever their items are.
    const QString sends = run.branchParameter("ENVIAR_CUPOM_FISCAL_EXPEDICAO").toUpper();
    return !(sends.isEmpty() || sends == "S") ||
           std::ranges::any_of(run.items, [](const Row& item) { return item.is("TIPOENTR", delivery::counter); });
}

bool schedulesAny(const InvoiceRun& run)
{
    if (run.isCheckout())
        return !run.onFiscalPrinter() || !couponStaysOutOfExpedition(run);
    // Outside the checkout the choice rests on the run: a service run schedules nothing, nor does
    // one that leaves the order's items alone.
    return !run.isService() && run.orderItems != OrderItems::Leave;
}

std::optional<Shipment> shipmentOf(const InvoiceRun& run, const Invoice& invoice)
{
    if (!run.isCheckout()) {
        // This comes before the invoice's own delivery type is looked at, so such a coupon is
        // booked for delivery whatever that type is.
        if (run.onFiscalPrinter() && (!run.hasOrder() || run.order.is("SITVEN", "2")))
            return Shipment{delivery::deliver};
        // Goods handed over at the counter normally need no delivery. They get a row only when the
        // invoice also holds a share of service, and then start at the step that waits for it.
        if (invoice.deliveryType == delivery::counter && invoice.holdsServiceShare)
            return Shipment{delivery::counter, step::awaitsService};
    }
    if (invoice.deliveryType == delivery::deliver || invoice.deliveryType == delivery::collect)
        return Shipment{invoice.deliveryType};
    return {};
}

Date dayOrToday(const InvoiceRun& run, Date day)
{
    return day.isEmpty() ? run.ws.program.mDataProc : day;
}

QString seriesOf(const InvoiceRun& run)
{
    return isBlank(run.sale.mSerieNFManual) ? run.mserie : run.sale.mSerieNFManual;
}

Cursor freightRowOf(const InvoiceRun& run, const Invoice& invoice, const Shipment& shipment)
{
    // The empty cursor is a valid answer: `deliveryDate` and `insertExpedition` test for it, and
    // then use the order's date and leave the freight columns out.
    if (shipment.deliveryType != delivery::deliver || !run.hasOrder())
        return {};
    return query(run.ws, run.ws.nhEmpresa,
                 {"select TICKET, VALOR, DTPREVENT from FRETPEDCAD where FILIAL = ? and NUMPED = ? and NUMCARGA = ?",
                  run.pfilial, run.order["NUMPED"], invoice.load});
}

DateTime deliveryDate(const InvoiceRun& run, const Cursor& freight)
{
    const bool goesByLoad = run.isCheckout() && !freight.isEmpty();
    // One source is chosen, and the other is not tried when its date is empty. A checkout whose
    // freight row has no DTPREVENT therefore gets the processing date, even if the order has a
    // date.
    const DateTime expected = (goesByLoad ? freight : run.order).dateTime("DTPREVENT");
    if (!expected.isEmpty())
        return expected;
    return DateTime{run.isCheckout() ? run.ws.program.mDataProc : Date{run.ws.clock->now().date()}};
}

void insertExpedition(const InvoiceRun& run, const Invoice& invoice, const Shipment& shipment, const Cursor& freight)
{
    Workstation& ws = run.ws;
    ColumnValues row{
        {"FILIAL", run.pfilial},
        {"NUMNOTA", invoice.number},
        {"SERIE", seriesOf(run)},
        {"TIPOENTR", shipment.deliveryType},
        {"NORDNOTA", invoice.numOrd},
        {"NORDVEN", run.sale.nNordVen},
        {"DATAENTR", deliveryDate(run, freight)},
        {"FLAGEMIT", "N"},
        {"BAIENTR", run.deliveryAddress.district},
        {"CIDENTR", run.deliveryAddress.city},
        {"TIPOHIST", run.order["CODTRAN"].isEmpty() ? shipment.firstStep : step::carrierNamed},
    };
    // NUMCARGA is written only where the table has it as a text column, so the insert also works
    // on a database without it.
    if (hasColumn(emptyCursorOf(ws, ws.nhEmpresa, "EXPEDICCAD"), "NUMCARGA", Value::Type::Text))
        row.push_back({"NUMCARGA", invoice.load});
    if (!freight.isEmpty()) {
        row.push_back({"NUMFRETE", freight["TICKET"]});
        row.push_back({"VALORFRETE", freight["VALOR"]});
    }
    insert(ws, ws.nhEmpresa, "EXPEDICCAD", row);
}

void insertStep(const InvoiceRun& run, const Invoice& invoice, const QString& step, Date expected,
                const QString& carrier)
{
    Workstation& ws = run.ws;
    insert(ws, ws.nhEmpresa, "HISTENTCAD",
           {{"NUMORD", invoice.numOrd},
            {"NUMNOTA", run.numNota(invoice)},
            {"SERIE", seriesOf(run)},
            {"FILIAL", run.pfilial},
            {"DTHIST", fObterDataHora(ws)},
            {"USUARIO", ws.user.p_usuario},
            {"DTPREVENT", DateTime{dayOrToday(run, expected), ws.clock->now().time()}},
            {"CODTRAN", carrier},
            {"TEXTO", ""},
            {"RESPENTR", ""},
            {"TIPOHIST", step}});
}

void schedule(InvoiceRun& run, const Invoice& invoice, const Shipment& shipment)
{
    Workstation& ws = run.ws;
    const bool hasTypedComplement = !optionalArea(ws, "complnf").isEmpty();
    const QString typedCarrier = hasTypedComplement ? optionalArea(ws, "tmptransp").trimmed("codtran") : QString{};
    // Must come before `insertExpedition` and the carrier step, which both read CODTRAN from the
    // order. A complement typed without a carrier blanks the order's one here. The change stays in
    // the run for the invoices that follow.
    if (hasTypedComplement && (run.hasOrder() || run.onFiscalPrinter()))
        run.order.set("CODTRAN", typedCarrier);

    const Cursor freight = freightRowOf(run, invoice, shipment);
    insertExpedition(run, invoice, shipment, freight);
    // With several delivered invoices each one overwrites NORDFRETE, so the last one scheduled
    // stays on the sales record.
    if (shipment.deliveryType == delivery::deliver)
        update(ws, ws.nhEmpresa, "VENDASSCAD", {{"NORDFRETE", invoice.numOrd}}, {"NUMORD = ?", run.sale.nNordVen});

    const Date ofOrder = run.order.date("DTPREVENT");
    // In a checkout the date of the load goes before that of the order. If both are empty,
    // `insertStep` falls back on the processing date.
    const Date ofLoad = run.isCheckout() ? freight.date("DTPREVENT") : Date{};
    insertStep(run, invoice, shipment.firstStep, ofLoad.isEmpty() ? ofOrder : ofLoad,
               run.isCheckout() ? typedCarrier : QString{});
    // With a carrier the history gets a second row, while EXPEDICCAD has gone straight to the
    // carrier step.
    if (const QString carrier = run.order.trimmed("CODTRAN"); !carrier.isEmpty())
        insertStep(run, invoice, step::carrierNamed, ofOrder, carrier);
}

} // namespace

void scheduleExpedition(InvoiceRun& run)
{
    if (!schedulesAny(run))
        return;
    for (const Invoice& invoice : run.invoices)
        if (const std::optional<Shipment> shipment = shipmentOf(run, invoice))
            schedule(run, invoice, *shipment);
}

} // namespace korvel
