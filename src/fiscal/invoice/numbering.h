#pragma once

#include "fiscal/invoice/data/items.h"

namespace korvel::invoice {

/// Gives an invoice its branch's next free number, and carries it into every row that holds it: items, fiscal book, a
/// transfer's entry note, origin document, receivables and histories. After a failed statement the invoice is still
/// without a number, so that the next print does all of it again.
void numberInvoice(Invoice& invoice);

/// Marks the order's hexa-coded units as gone with this invoice and, in a transfer, as entered at the other branch.
void handOverHexaUnits(const Invoice& invoice, const Items& items);

} // namespace korvel::invoice
