#pragma once

#include "fiscal/invoice/data/invoice.h"

#include <QHash>

namespace korvel::invoice {

/// By item number, "L:PB2411A-T:Bege-B:2" and "Quantidade: 12,500" for each lot exit. An item without exits of its
/// own shows those that the sale's first note made for the same order item.
QHash<QString, QStringList> readLotLines(const Invoice& invoice, const Cursor& items);

} // namespace korvel::invoice
