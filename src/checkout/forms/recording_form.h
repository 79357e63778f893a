#pragma once

#include "checkout/customer.h"
#include "datalayer/workstation.h"

namespace korvel {

/// Asks the operator to wait while `GravNota` records and prints the sale in the hand-off cursors, and gives its
/// result.
bool ckonfis(Workstation& ws, Customer& customer);

} // namespace korvel
