#pragma once

// What the suite's other programs do to the items of an order.

#include "datalayer/workstation.h"

namespace korvel {

/// Leaves `quantity` in the item's load and moves the rest to a new item in the next load, each with its share of the
/// down payment. False, with nothing changed, after a failure or a warning that the quantity splits nothing.
bool fdesdobraritempedido(Workstation& ws, std::int64_t item, Decimal quantity);

/// Makes the items that an invoice took from an order await invoicing again, and reserves them at the branch.
/// False when it took none, or they could not be reset.
bool fatualizarpedidoparafaturamento(Workstation& ws, std::int64_t numPed, std::int64_t numOrd, const QString& branch);

/// Traces in LOGITEMFIL the stock and reservation of each item of an order, or only of those of one product.
void fGravar_Log_ItemFil(Workstation& ws, std::int64_t numPed, const QString& product, const QString& text);

} // namespace korvel
