#pragma once

// The note screens' own release by a supervisor's password. It allows three tries.

#include "datalayer/workstation.h"

namespace korvel {

/// A price below the product's lowest. It needs a password only where the branch's LIMCRED is "2"; elsewhere it is
/// released however the dialog is closed.
struct DiscountRequest {
    QString MFilial; ///< the note's branch; `filiais` is left on it
};

/// A note dated in the past. Its release is written to the operation log.
struct RetroactiveRequest {
    Date date;
};

struct Authorisation {
    bool MAutoriz = false;
    QString MNomeAut; ///< the supervisor; empty when no password was accepted
};

Authorisation KorwSeDe(Workstation& ws, const DiscountRequest& request);
Authorisation KorwSeDe(Workstation& ws, const RetroactiveRequest& request);

} // namespace korvel
