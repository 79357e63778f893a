#pragma once

#include "support/checkout/cashier.h"

namespace korvel::bench {

/// The goods of the sale that the figures time: products at four rates, exempt, and under substitution.
inline std::vector<test::Cashier::Line> goods(int items)
{
    const QStringList products{"00011", "00012", "00013", "00014", "00015",
                               "00016", "00019", "00021", "00022", "00024"};
    std::vector<test::Cashier::Line> lines;
    for (int item = 0; item < items; ++item)
        lines.push_back({products[item % products.size()], 1 + item % 3});
    return lines;
}

} // namespace korvel::bench
