#pragma once

#include "sales/invoicing/run.h"

namespace korvel {

/// Gives each invoice, from its stored items, its totals, complement, texts and fiscal-book rows. Then settles what is
/// left of the order's discount, and warns when items are missing.
void closeInvoices(InvoiceRun& run);

} // namespace korvel
