#pragma once

#include "fiscal/invoice/data/invoice.h"

#include <QHash>

namespace korvel::invoice {

/// The lot exits of a note, and the lots that they took.
Statement lotExitsOf(std::int64_t numOrd);
Statement lotsOfExits(std::int64_t numOrd);

/// By item number, "L:PB2411A-T:Bege-B:2" and "Quantidade: 12,500" for each of the invoice's lot exits. An item
/// without exits of its own shows those that the sale's first note made for the same order item.
QHash<QString, QStringList> readLotLines(const Invoice& invoice, const Cursor& items, const Cursor& exits,
                                         const Cursor& lots);

} // namespace korvel::invoice
