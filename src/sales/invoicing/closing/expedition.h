#pragma once

#include "sales/invoicing/run.h"

namespace korvel {

/// Schedules the invoices whose goods are to be delivered or collected, and opens their delivery history.
void scheduleExpedition(InvoiceRun& run);

} // namespace korvel
