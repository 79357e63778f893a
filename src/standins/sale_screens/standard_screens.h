#pragma once

#include "checkout/sale_screens.h"

namespace korvel {

/// The least that lets a cashier sell, all from the keyboard. The screens have no business rule of their own.
class StandardScreens : public SaleScreens {
public:
    Operation ckoEsco(Workstation& ws, const Checkout& checkout) override;
    std::int64_t ckoNPed(Workstation& ws, Customer& customer) override;
    bool CkoMerc(Workstation& ws, Customer& customer) override;
    void ckoCDoc(Workstation& ws, Customer& customer) override;
    ScreenStatus CkoVend(Workstation& ws, Customer& customer) override;
    ScreenStatus ckoPaga(Workstation& ws, Customer& customer) override;

    /// What the choice screen tells of the customer who has just left.
    struct LastSale {
        SaleOutcome outcome = SaleOutcome::NotRecorded;
        std::int64_t numOrd = 0;
        /// Each invoice's number and total.
        std::vector<std::pair<QString, Decimal>> invoices;
        Decimal change;
        /// At the start, the sales of the cash box that stand unfinished, with their progress codes and whether an
        /// invoice of theirs was printed without being marked so.
        std::vector<std::pair<std::int64_t, QString>> unfinished;
    };

private:
    void remember(Workstation& ws, const Customer& customer, Decimal change);

    LastSale last_;
    bool isStarting_ = true;
};

} // namespace korvel
