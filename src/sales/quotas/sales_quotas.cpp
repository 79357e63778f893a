/*
 * Keeps the daily sales totals of salespeople in step with their invoices. Both entry points read
 * the invoice through quotaSaleOf and do nothing when it returns nothing; one then checks the
 * quota and adds the value, the other subtracts it.
 */
#include "sales/quotas/sales_quotas.h"

#include "datalayer/sql/sql.h"

namespace korvel {
namespace {

constexpr int windowDays = 30;

struct QuotaSale {
    QString seller;
    DateTime day;
    Decimal value;
};

/// Nothing when quotas are not kept, or the invoice has no salesperson.
std::optional<QuotaSale> quotaSaleOf(Workstation& ws, std::int64_t numOrd)
{
    if (numOrd == 0 || !tableExists(ws, ws.nhEmpresa, "COTASDEVENDA"))
        return std::nullopt;
    const Cursor invoice =
        query(ws, ws.nhEmpresa, {"select CODVEND, VALCONTAB, DTEMIS from NFSAIDACAD where NUMORD = ?", numOrd});
    if (invoice["CODVEND"].isEmpty())
        return std::nullopt;
    return QuotaSale{invoice.text("CODVEND"), invoice.dateTime("DTEMIS"), invoice.number("VALCONTAB")};
}

// A day whose VENDA is still null counts from 0. Without a row for that day nothing changes and
// `rows` is 0, which `count` relies on.
Written addToDay(Workstation& ws, const QuotaSale& sale, Decimal value)
{
    return execute(ws, ws.nhEmpresa,
                   {"update COTASDEVENDA set VENDA = isnull(VENDA, 0) + ? where CODVEND = ? and DATAVENDA = ?", value,
                    sale.seller, sale.day});
}

/// False when another desk has just begun that day.
bool beginDay(Workstation& ws, const QuotaSale& sale)
{
    const ExpectDuplicateKey expected{ws};
    insert(ws, ws.nhEmpresa, "COTASDEVENDA",
           {{"CODVEND", sale.seller}, {"DATAVENDA", sale.day}, {"VENDA", sale.value}});
    return !ws.server.violouchave;
}

// If another desk inserts the day between the update and the insert, the duplicate key sends this
// sale back to a second update, so neither sale is lost.
void count(Workstation& ws, const QuotaSale& sale)
{
    const Written added = addToDay(ws, sale, sale.value);
    if (added && added.rows == 0 && !beginDay(ws, sale))
        addToDay(ws, sale, sale.value);
}

} // namespace

void TratarLimiteCotasVenda(Workstation& ws, std::int64_t numOrd)
{
    const std::optional<QuotaSale> sale = quotaSaleOf(ws, numOrd);
    if (!sale)
        return;

    // Both ends count: a sale on 31 March looks back to 1 March.
    const Cursor window = query(ws, ws.nhEmpresa,
                                {"select sum(COTA) as COTA, sum(VENDA) as VENDA from COTASDEVENDA"
                                 " where CODVEND = ? and DATAVENDA between ? and ?",
                                 sale->seller, DateTime{sale->day.date() - windowDays, sale->day.time()}, sale->day});
    if (window.number("COTA").isZero())
        return;
    // With a quota of 1000 and 900 sold, an invoice of 100 is still counted; one of 100.01 is not.
    if (window.number("COTA") - window.number("VENDA") < sale->value)
        update(ws, "NFSAIDACAD", {{"CODVEND", "     "}}, {"NUMORD = ?", numOrd});
    else
        count(ws, *sale);
}

void ExcluirCotaVenda(Workstation& ws, std::int64_t numOrd)
{
    if (const std::optional<QuotaSale> sale = quotaSaleOf(ws, numOrd))
        addToDay(ws, *sale, -sale->value);
}

} // namespace korvel
