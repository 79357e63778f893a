#pragma once

// Goods that are followed by unit or by lot leave as the very ones that their order holds.

#include "sales/invoicing/items/line.h"

namespace korvel {

/// Gives the order's hexa-coded units of the product their exit invoice, and on a transfer their entry at the other
/// branch. The product's first line takes them all.
void moveCodedUnits(InvoiceRun& run, const InvoiceLine& line);

/// Turns the order item's lot reservations into exits. A receiving branch that keeps lots gets each as a new lot.
void moveReservedLots(const InvoiceRun& run, const InvoiceLine& line);

} // namespace korvel
