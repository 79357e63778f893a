#pragma once

#include "sales/invoicing/run.h"

namespace korvel {

/// The freight that an invoice charges. An order's goes load by load with the goods to be delivered; that of any
/// other sale is on its first invoice.
Decimal freightOf(const InvoiceRun& run, const Invoice& invoice);

/// The ICMS rate of that freight. When all the stored items bear the branch's message that exempts freight, the user
/// is asked whether it is exempt.
Decimal freightIcmsRate(const InvoiceRun& run, const Cursor& items);

} // namespace korvel
