/*
 * Mirrors the planned payments of an order as forecast objects and follows later changes of the
 * order's value. InserePrevFluxo writes one object for each payment and keeps its OID in the
 * payment's OIDPREVFLUXO; deletaprevfluxo and AcertaPrevFluxo find the objects again through that
 * link. AcertaPrevFluxo hands over to one of the other two when the forecast has to go or come
 * back. The order tables belong to the nhEmpresa connection, the forecast and the persons to nhHv,
 * and tablesOf picks the table names for the kind of order.
 */
#include "credit/forecasts/cash_flow.h"

#include "credit/objects.h"
#include "datalayer/services/branches.h"
#include "datalayer/services/operation_types.h"
#include "datalayer/sql/sql.h"

namespace korvel {
namespace {

/// Where the orders of one kind are kept.
struct OrderTables {
    QString header;
    // A column of `header` that holds an OID of `persons`.
    QString personColumn;
    QString persons;
    QString payments;
    QString items;
    // The part of QUANT already dealt with, item by item; QUANT less this column is still pending.
    QString doneColumn;
};

OrderTables tablesOf(OrderKind kind)
{
    if (kind == OrderKind::Customer)
        return {"PEDICLICAD", "CODCLIE", "CLIENTECAD", "PREVCLICAD", "ITEMCLICAD", "QUANTENT"};
    return {"PEDIFORCAD", "CODFOR", "FORNECECAD", "PREVFORCAD", "ITEMFORCAD", "QUANTREC"};
}

// Takes two bound values, the branch first and then the order number.
constexpr auto ofOrder = " where FILIAL = ? and NUMPED = ?";

/// The values in proportion to the old ones, whose sum is not 0. The last gives up what rounding put above the
/// target; what it left below stays missing.
std::vector<Decimal> respread(std::vector<Decimal> values, Decimal total, Decimal target)
{
    Decimal sum;
    for (Decimal& value : values) {
        // Three equal values of 10 with a target of 200 become 66.67 each, 200.01 in all, so the
        // last drops to 66.66. With a target of 100 they become 33.33 each and the sum stays at
        // 99.99.
        value = (target * value / total).rounded(2);
        sum += value;
    }
    if (!sum.isZero() && sum - target >= 0.01_d)
        values.back() -= sum - target;
    return values;
}

} // namespace

void InserePrevFluxo(Workstation& ws, const QString& branch, std::int64_t order, OrderKind kind)
{
    const Frame frame{ws, "InserePrevFluxo"};
    const OrderTables tables = tablesOf(kind);
    const Cursor header = query(
        ws, ws.nhEmpresa, {"select TPO, " + tables.personColumn + " from " + tables.header + ofOrder, branch, order});
    const Cursor& type = operationType(ws, header.trimmed("TPO"));
    const std::array headings{type.integer("OIDTITPREV1"), type.integer("OIDTITPREV2"), type.integer("OIDTITPREV3")};
    // Headings that are all unset add up to at most three times oid::none, and then there is
    // nothing to file a forecast under. One heading with an OID above that limit is enough to go
    // on.
    if (headings[0] + headings[1] + headings[2] <= 3 * oid::none)
        return;

    const Oid branchObject = branchOid(ws, branch);
    const Cursor person =
        query(ws, ws.nhHv, {"select NOME from " + tables.persons + " where OID = ?", header[tables.personColumn]});
    const Cursor payments =
        query(ws, ws.nhEmpresa,
              {"select ITEM, DTPREV, VALPREV from " + tables.payments + ofOrder + " order by ITEM", branch, order});

    for (const Row& payment : payments) {
        // The second of three payments of order 1234 is named "Pedido: 1234 2/3 - ", then the
        // processing date and the person's name. The two texts go in last and in one call, so a
        // percent sign in the name is not taken for a placeholder.
        const QString name = QString{"Pedido: %1 %2/%3 - %4 - %5"}
                                 .arg(order)
                                 .arg(payment.rowNumber())
                                 .arg(payments.rowCount())
                                 .arg(ws.program.mDataProc.toShortText(), person.trimmed("NOME"));
        const Oid forecast = insertObject(ws, {.cid = ObjectClass::CashFlowForecast, .nome = name}, "PREVISAOFLUXO",
                                          {{"DATA", payment["DTPREV"]},
                                           {"VALOR", payment["VALPREV"]},
                                           {"RFILIAL", branchObject},
                                           {"RTITULO1", headings[0]},
                                           {"RTITULO2", headings[1]},
                                           {"RTITULO3", headings[2]}});
        update(ws, ws.nhEmpresa, tables.payments, {{"OIDPREVFLUXO", forecast}}, {"ITEM = ?", payment["ITEM"]});
    }
}

void deletaprevfluxo(Workstation& ws, const QString& branch, std::int64_t order, OrderKind kind)
{
    const Frame frame{ws, "deletaprevfluxo"};
    const QString payments = tablesOf(kind).payments;
    // Set up ahead of the query, so that a failed read of the links counts as well as a failed
    // delete. Either one leaves all links of the order in place.
    const FailureWatch watch{ws};
    const Cursor links =
        query(ws, ws.nhEmpresa,
              {"select OIDPREVFLUXO from " + payments + ofOrder + " and OIDPREVFLUXO not in (0, 7)", branch, order});
    for (const Row& link : links)
        deleteObject(ws, link.integer("OIDPREVFLUXO"));

    // The links are the only way to a forecast row that could not be deleted.
    if (!watch.sawFailure())
        update(ws, ws.nhEmpresa, payments, {{"OIDPREVFLUXO", oid::none}}, {"FILIAL = ? and NUMPED = ?", branch, order});
}

void AcertaPrevFluxo(Workstation& ws, const QString& branch, std::int64_t order, OrderKind kind, Decimal value,
                     ForecastChange change)
{
    const Frame frame{ws, "AcertaPrevFluxo"};
    const OrderTables tables = tablesOf(kind);
    // This runs on nhHv, so the payments table needs its server prefix. Payments without a
    // forecast row drop out of the join. The order by ITEM decides which row comes last and takes
    // the rounding difference in respread.
    const Cursor forecast =
        query(ws, ws.nhHv,
              {"select f.OID, f.VALOR from " + ws.server.ckvsql01dbo + tables.payments +
                   " p join PREVISAOFLUXO f on f.OID = p.OIDPREVFLUXO"
                   " where p.FILIAL = ? and p.NUMPED = ? and p.OIDPREVFLUXO not in (0, 7) order by p.ITEM",
               branch, order});
    const Cursor pending = query(
        ws, ws.nhEmpresa,
        {"select sum(QUANT - " + tables.doneColumn + ") as PENDENTE from " + tables.items + ofOrder, branch, order});
    // A failed read would pass for a finished order, or for one without a forecast.
    if (forecast.failed() || pending.failed())
        return;

    // Row 1 of `forecast` is element 0 here; the update below relies on that order.
    std::vector<Decimal> values;
    Decimal total;
    for (const Row& row : forecast)
        total += values.emplace_back(row.number("VALOR"));

    const bool addBack = change == ForecastChange::AddBack;
    if (!addBack && pending.number("PENDENTE").isZero()) {
        deletaprevfluxo(ws, branch, order, kind);
    } else if (!total.isZero()) {
        // Rows of 60 and 40 add up to 100. Taking off 25 gives a target of 75 and rows of 45 and
        // 30; adding back 25 gives 125 and rows of 75 and 50. A total of 0 has no proportions and
        // would be a divisor of zero, hence the test above.
        values = respread(std::move(values), total, addBack ? total + value : total - value);
        for (const Row& row : forecast)
            update(ws, ws.nhHv, "PREVISAOFLUXO", {{"VALOR", values[row.rowNumber() - 1]}}, {"OID = ?", row["OID"]});
    } else if (addBack) {
        // The forecast is written from the planned payments in full, so `value` plays no part.
        // Taking off from a forecast that adds up to 0 changes nothing.
        InserePrevFluxo(ws, branch, order, kind);
    }
}

} // namespace korvel
