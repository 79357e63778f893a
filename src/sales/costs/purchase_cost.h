#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// Which purchases of a product are sought. Transfers between branches never count.
struct PurchaseSearch {
    QString product;
    /// The unit in which the cost is wanted.
    QString unit;
    /// The last day of arrival.
    Date until;
    int count = 1;
    /// Operation types that count beside those beginning with "1", as a multi-selection gives them: "'701','702'".
    QString otherTypes;
    /// Only entries before this `NUMORD`; 0 for all.
    std::int64_t beforeNumOrd = 0;
    /// Empty for all branches.
    QString branch;
};

struct PurchaseCost {
    /// Not rounded.
    Decimal unitCost;
    DateTime arrived;
    /// In the unit of the entry's item.
    Decimal quantity;
    std::int64_t numOrd;
};

/// The latest purchases, newest first and no more than were asked for. The cost is the one stored on the item, or
/// else its value with its shares of the invoice's discount, IPI and expenses.
std::vector<PurchaseCost> fObterPrecoCustoUltimaCompra(Workstation& ws, const PurchaseSearch& search);

} // namespace korvel
