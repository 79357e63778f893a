#pragma once

#include "sales/invoicing/run.h"

namespace korvel {

/// Puts each item on an invoice, opening invoices as they are needed, and applies its effects.
void recordItems(InvoiceRun& run, const std::vector<Row>& items);

} // namespace korvel
