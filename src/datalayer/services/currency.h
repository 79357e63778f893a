#pragma once

// Each currency has daily quotations against the active one. Results are not rounded.

#include "datalayer/workstation.h"

namespace korvel {

/// The latest quotation that is not after the date, or `unquoted` when there is none.
Decimal valmoeda(Workstation& ws, Oid currency, Date date, Decimal unquoted = 1);

/// Converts through the active currency. An amount of 0, or one without a date, stays as it is.
Decimal ConvMoe(Workstation& ws, Oid from, Oid to, Date date, Decimal amount);
/// The same for the two-digit codes of the legacy screens, where "01" is the national currency.
Decimal convemoe(Workstation& ws, const QString& from, const QString& to, Date date, Decimal amount);

} // namespace korvel
