#pragma once

// The two ways in which a sale gets into `PediCliVen`, `ItemCliVen` and `PrevCliVen`. Both make the three anew, and
// write nothing.

#include "checkout/confirmation/confirmation.h"

namespace korvel {

/// A sentence that names what a sale needs and the store lacks; nothing when all is there.
using Missing = std::optional<QString>;

/// From the goods in `ItensConf` and the payments in `ItensaVista`. `filiais` stands on the working branch.
Missing fillCounterSale(Workstation& ws, const Customer& customer, Confirmation kind);

/// From the stored rows of the customer's budget, with the operation type of a manual note, which is then released.
Missing readBudget(Workstation& ws, Customer& customer, Confirmation kind);

} // namespace korvel
