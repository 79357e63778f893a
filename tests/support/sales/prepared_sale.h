#pragma once

#include "sales/sale.h"
#include "support/store/store_test.h"

namespace korvel::test {

/// Loads into the context what the checkout's start-up reads from the store's parameters, opens its tables and puts
/// `filiais` on the working branch. A test changes the store's parameters before this, or the context after it.
void openCheckout(Workstation& ws);

/// A sale as the checkout hands it over. Making one fills the hand-off cursors; `confirm` writes the sales record
/// and the origin document.
///
///     Sale sale = PreparedSale::atCounter(ws).item("00011", 2).confirm();
///     GravNota(ws, sale, 7, "01");
class PreparedSale {
public:
    /// A cash sale to nobody in particular, by the seller 00001.
    static PreparedSale atCounter(Workstation& ws);
    /// A stored budget of the working branch.
    static PreparedSale ofBudget(Workstation& ws, std::int64_t numPed);

    /// Adds an item at its list price, taken at the counter, and raises the sale's value. `changes` are columns of
    /// ITEMCLICAD.
    PreparedSale& item(const QString& product, Decimal quantity, const ColumnValues& changes = {});
    PreparedSale& discount(Decimal value);
    PreparedSale& freight(Decimal value);
    /// Changes columns of the header, in the cursor only.
    PreparedSale& header(const ColumnValues& changes);
    /// Adds a payment made at the sale. `changes` are columns of PREVCLICAD.
    PreparedSale& pay(Oid documentType, Decimal value, const ColumnValues& changes = {});

    /// A counter sale without payments is paid in cash.
    Sale confirm();

private:
    PreparedSale(Workstation& ws, bool isAtCounter) : ws_{ws}, isAtCounter_{isAtCounter} {}
    void raiseValue(Decimal amount);

    Workstation& ws_;
    bool isAtCounter_;
};

} // namespace korvel::test
