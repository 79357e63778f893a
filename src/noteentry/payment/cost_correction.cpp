#include "noteentry/payment/cost_correction.h"

#include "datalayer/services/currency.h"
#include "noteentry/payment/instalment_plan.h"

namespace korvel {
namespace {

/// A date, or the date of a date-time; empty otherwise.
Date dateOf(const Value& value)
{
    if (value.type() == Value::Type::Date)
        return value.date();
    if (value.type() == Value::Type::DateTime)
        return value.dateTime().date();
    return {};
}

} // namespace

Decimal ConvMoeda(Workstation& ws, Oid pmoeda, Oid pmoedac, const Value& pdata, Decimal pvalorlanc)
{
    if (pmoeda == pmoedac)
        return pvalorlanc;
    const Date date = dateOf(pdata);
    Decimal value = pvalorlanc;
    if (pmoeda != ws.masks.mMoedaAtiv)
        value *= valmoeda(ws, pmoeda, date);
    if (pmoedac != ws.masks.mMoedaAtiv)
        value /= valmoeda(ws, pmoedac, date);
    return value;
}

Decimal custocor(Workstation& ws, Decimal pcuspart, const Value& pdtatucus, const Value& pdata,
                 std::optional<Decimal> mtaxdef)
{
    // Only a date will do for the day of the correction; a date-time is taken for the processing date too.
    const Date to = pdata.type() == Value::Type::Date ? pdata.date() : ws.program.mDataProc;
    const Date updated = dateOf(pdtatucus);
    if (pcuspart.isZero())
        return 0;
    if (updated.isEmpty())
        return Decimal{1'000'000'000'000'000};
    if (updated > to)
        return pcuspart;
    const Decimal rate = mtaxdef.value_or(ws.branch.mTaxCusCor);
    return pcuspart * power(dailyFactor(rate), to - updated);
}

} // namespace korvel
