#pragma once

#include "sales/invoicing/items/line.h"

namespace korvel {

/// What an invoiced item does to its order, to reservations and stock, to its coded units and to the commission. The
/// statements before it, on the company's database, are sent first, at the checkout in one batch with the item's
/// stock: their outcomes, in order.
std::vector<Written> applyEffects(InvoiceRun& run, const InvoiceLine& line, std::vector<Statement> before = {});

/// Whether what the checkout sends to the order's destination stays in transit until it is received there.
bool holdsGoodsInTransit(const InvoiceRun& run);

} // namespace korvel
