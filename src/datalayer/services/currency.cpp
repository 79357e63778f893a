/*
 * Converts amounts by multiplying with the source currency's rate and dividing by the target's,
 * both taken from the daily quotations in VALORDIARIO. The active currency, or code "01" in
 * convemoe(), has rate 1 without a query, and a currency with no quotation up to the date also
 * counts as 1.
 */
#include "datalayer/services/currency.h"

#include "datalayer/sql/dialect.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {

Decimal valmoeda(Workstation& ws, Oid currency, Date date, Decimal unquoted)
{
    // The descending order puts the newest quotation first, so one row is enough.
    const Statement latestFirst{
        "select VALOR from VALORDIARIO where RMOEDABASE = ? and RMOEDA = ? and DATACOTACAO <= ? order by DATACOTACAO desc",
        ws.masks.mMoedaAtiv, currency, date};
    const Cursor quotation = queryOnce(ws, ws.nhHv, firstRowsInOrder(ws, latestFirst, 1));
    return quotation.isEmpty() ? unquoted : quotation.number("VALOR");
}

Decimal ConvMoe(Workstation& ws, Oid from, Oid to, Date date, Decimal amount)
{
    if (from == to || amount.isZero() || date.isEmpty())
        return amount;
    const auto rateOf = [&](Oid currency) {
        return currency == ws.masks.mMoedaAtiv ? 1 : valmoeda(ws, currency, date);
    };
    // With rates of 5 and 2, an amount of 100 becomes 100 * 5 / 2 = 250.
    return amount * rateOf(from) / rateOf(to);
}

Decimal convemoe(Workstation& ws, const QString& from, const QString& to, Date date, Decimal amount)
{
    if (from == to)
        return amount;
    const auto rateOf = [&](const QString& code) {
        // The code's leading number serves as the currency's identifier, so "02" looks up currency
        // 2.
        return code == "01" ? 1 : valmoeda(ws, leadingInteger(code), date);
    };
    return amount * rateOf(from) / rateOf(to);
}

} // namespace korvel
