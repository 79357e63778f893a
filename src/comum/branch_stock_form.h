#pragma once

#include "comum/branch_stock.h"

namespace korvel {

/// "Quantidades": the stock of the current product of `CurProd` at every branch, with their totals, and from the
/// chosen branch the supplier orders, the reserving budgets and the undelivered invoices of the product.
void KorQuant(Workstation& ws, const StockOpening& opening = {});

// The three lists of a branch, over the work area that KorQuant fills and selects: `cPedFor`, `cPedCli`, `cexped`.
void KorPedFor(Workstation& ws);
void KorPedCli(Workstation& ws);
void KorExpEnt(Workstation& ws);

} // namespace korvel
