#pragma once

#include "checkout/confirmation/confirmation.h"
#include "framework/controls/buttons.h"

namespace korvel {

/// Records the customer's sale (see `confirmSale`) and releases the form that it stands on, however deep. The form
/// stays open only while nothing is recorded.
class tbuttonconfvnd : public tbutton {
public:
    tbuttonconfvnd(Workstation& ws, Customer& customer) : tbuttonconfvnd{ws, customer, Confirmation::Standard} {}

protected:
    tbuttonconfvnd(Workstation& ws, Customer& customer, Confirmation kind);
};

/// The same with transfer sales.
class tbuttonconfvnd_tanevor : public tbuttonconfvnd {
public:
    tbuttonconfvnd_tanevor(Workstation& ws, Customer& customer)
        : tbuttonconfvnd{ws, customer, Confirmation::WithTransfers}
    {
    }
};

} // namespace korvel
