#pragma once

#include "checkout/customer.h"
#include "datalayer/workstation.h"

namespace korvel {

/// Which of the two confirmation buttons is pressed.
enum class Confirmation {
    Standard,
    /// Also knows transfer sales, for which it needs the chosen budget's header in `PediCli`. It knows no offers,
    /// commitment budgets or advance receipts.
    WithTransfers,
};

/// Records the customer's sale: fills the hand-off cursors, writes the sales record and the origin document, has the
/// invoices recorded and printed, and stamps the first one's number on the origin document.
///
/// A counter sale comes from the work areas `ItensConf` and `ItensaVista`, any other from its stored budget. Both need
/// the payment documents in `DOCUMEN`.
///
/// The result is also left in `customer.outcome`, where it holds when an error unwinds the call. After `NotRecorded`
/// the user has been told why, and may try again; a sale whose recording has begun is never recorded a second time.
SaleOutcome confirmSale(Workstation& ws, Customer& customer, Confirmation kind = Confirmation::Standard);

} // namespace korvel
