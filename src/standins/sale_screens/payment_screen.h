#pragma once

#include "checkout/forms/confirmation_button.h"
#include "standins/sale_screens/screen.h"

namespace korvel {

/// Takes the payments of a counter sale into `ItensaVista`, and offers the confirmation once they cover the total.
/// Cancelling goes back to the goods. It needs `DOCUMEN`.
class PaymentScreen : public SaleScreen {
public:
    PaymentScreen(Workstation& ws, Customer& customer);

    /// The cash that was handed over beyond the total.
    Decimal change() const { return change_; }

private:
    Decimal remaining() const;
    Oid chosenKind() const;
    bool takeKey(QKeyCombination key);
    void chooseDocument(int index);
    void addPayment();
    void goBack();
    void removeLastPayment();
    void showState();

    Customer& customer_;
    Cursor& payments_;
    /// The rows of `DOCUMEN` that pay at the counter.
    Cursor offered_;
    Decimal change_;

    ListBox documents_{ws};
    Editor value_{ws, 0, "999,999,999.99"};
    Editor instalments_{ws, 1, "99"};
    Editor number_{ws};
    ListGrid paid_{ws};
    SaleFigures figures_{ws, customer_};
    AmountPanel balance_;
    tbuttonconfvnd confirmation_{ws, customer_};
};

} // namespace korvel
