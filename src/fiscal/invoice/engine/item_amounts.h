#pragma once

#include "datalayer/format/formatting.h"
#include "platform/cursor/cursor.h"

namespace korvel::invoice {

/// The figures of an item line. One without a quantity stands for its price, once.
struct ItemAmounts {
    Decimal quantity;
    Decimal price;
    Decimal unitDiscount;
    int decimals = 2; ///< of the currency

    Decimal gross() const { return quantity.isZero() ? price : TRUNCA(price * quantity, decimals); }
    Decimal discount() const { return quantity.isZero() ? unitDiscount : TRUNCA(unitDiscount * quantity, decimals); }
    Decimal net() const { return quantity.isZero() ? price : gross() - discount(); }
};

inline ItemAmounts amountsOf(const Record& item, int decimals)
{
    return {item.number("QUANT"), item.number("PRECO"), item.number("DESCUNIT"), decimals};
}

} // namespace korvel::invoice
