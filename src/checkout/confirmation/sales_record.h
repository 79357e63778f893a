#pragma once

#include "checkout/confirmation/confirmation.h"

namespace korvel {

/// Writes what the invoices will refer to, the row of VENDASSCAD and the origin document, and leaves their numbers in
/// `customer.sale`. A budget that was paid in advance keeps the sales record of that receipt.
///
/// The sale is in the hand-off cursors; `filiais`, `tipoper` and `Cliente` stand on its rows. False after a failure,
/// which leaves no sale behind that a second try would double.
bool registerSale(Workstation& ws, Customer& customer, Confirmation kind);

} // namespace korvel
