#pragma once

// Amounts carried from one currency or one day to another.

#include "datalayer/workstation.h"

namespace korvel {

/// The value converted from one currency to another at the date's quotations; one without a quotation counts 1.
/// Equal currencies give the value unchanged. Unlike `ConvMoe`, a zero value or an empty date is converted too.
Decimal ConvMoeda(Workstation& ws, Oid pmoeda, Oid pmoedac, const Value& pdata, Decimal pvalorlanc);

/// A cost last updated on `pdtatucus`, corrected to `pdata` (the processing date when it is not a date) at the
/// month's rate compounded daily over 30 days: `mtaxdef` where the caller has one, else the branch's. A cost never
/// updated is 10^15, so that it stands out; one updated after the date stays. It is not rounded.
Decimal custocor(Workstation& ws, Decimal pcuspart, const Value& pdtatucus, const Value& pdata,
                 std::optional<Decimal> mtaxdef = std::nullopt);

} // namespace korvel
