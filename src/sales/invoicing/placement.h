#pragma once

#include "sales/invoicing/run.h"

namespace korvel {

/// The invoice for an item that takes that many lines of the form: the latest of its delivery type and load while
/// that has room, or else a new one, numbered and with its header written. A fiscal coupon is never split.
Invoice& invoiceFor(InvoiceRun& run, const Record& item, int lines);

} // namespace korvel
