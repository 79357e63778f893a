#pragma once

#include "support/audit/audit.h"
#include "support/checkout/cashier.h"

namespace korvel::test {

using testing::IsEmpty;

/// The size of a sweep: in full where KORVEL_FULL_SWEEPS is set, as it is in continuous integration.
int sweepSize(int quick, int full);

/// A budget as the quote program would have left it at the head office.
struct Budget {
    struct Item {
        QString product;
        Decimal quantity;
        Decimal price;
        Decimal unitDiscount;
        QString delivery = "C";
        QString load = "0";
    };

    Decimal goods() const;
    Decimal freight() const;

    /// The demo's budget whose customer and operation type it takes.
    int model = 1002;
    std::vector<Item> items;
    Decimal discount;
    std::map<QString, Decimal> freightOfLoads;
    /// The rest is paid in cash.
    std::vector<Decimal> duplicatas;
};

void addBudget(Store& store, std::int64_t numPed, const Budget& budget);

/// The sales that failures are tried on. The counter sale has two rates, a discount, freight and two payments; the
/// budget gives two invoices, an expedition and three titles.
enum class SaleKind { Counter, Budget };
Receipt sellSample(
    Cashier& cashier, SaleKind kind, const std::function<void()>& beforeConfirming = [] {});
void PrintTo(SaleKind kind, std::ostream* out);

} // namespace korvel::test
