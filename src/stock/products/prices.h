#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// Replacement cost × index rate, plus the markup in percent; not rounded. A kit goes by its own replacement cost as a
/// whole, whatever cost is given.
Decimal fobterprecovb(Workstation& ws, const QString& product, Decimal cost, Decimal markup, Decimal indexRate = 1);

/// The markup on cost, to three decimals, that leaves this margin on the sale price: 20 gives 25. None leaves 100.
std::optional<Decimal> markupForMargin(Decimal margin);

/// What a note without a sale values a product at.
struct LinePrices {
    Decimal purchase;
    Decimal sale;
};

enum class Pricing {
    Registered, ///< the product's prices, with the branch's own last cost where the branch keeps one
    Current,    ///< the same, unless the company works its prices out from the replacement cost
};

/// The prices of a row of PRODUTOCAD for a note of that branch.
LinePrices linePrices(Workstation& ws, const QString& branch, const Record& product,
                      Pricing pricing = Pricing::Current);

/// The sale price of a row of PRODUTOCAD that `linePrices` gives with `Pricing::Current`, at any branch, without
/// reading what only the purchase price needs.
Decimal salePrice(Workstation& ws, const Record& product);

/// The row of PRODUTOCAD; it reads as empty when there is none.
Cursor readProduct(Workstation& ws, const QString& product);

} // namespace korvel
