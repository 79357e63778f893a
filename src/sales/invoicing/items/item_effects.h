#pragma once

#include "sales/invoicing/items/line.h"

namespace korvel {

/// What an invoiced item does to its order, to reservations and stock, to its coded units and to the commission.
void applyEffects(InvoiceRun& run, const InvoiceLine& line);

/// Whether what the checkout sends to the order's destination stays in transit until it is received there.
bool holdsGoodsInTransit(const InvoiceRun& run);

} // namespace korvel
