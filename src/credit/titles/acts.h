#pragma once

// Settling titles. An act has one action for each title or document that it touches, and an action has the payments
// made on its title.

#include "credit/titles/documents.h"

namespace korvel {

namespace oid {
/// `ATOFINANCEIRO.RTIPO`
inline constexpr Oid actSettlement{2718}, actOtherSettlement{2721}, actReversal{12674};
/// `PAGAMENTO.RTIPO`
inline constexpr Oid paymentFull{2977}, paymentPartial{2976}, paymentCancellation{2385};
/// `PAGAMENTO.RSITUACAO`
inline constexpr Oid paymentMade{2396};
} // namespace oid

/// Writes an act and returns its OID, which is `reserved` when that is given. The act gets the number after the
/// highest one, unless the database numbers acts itself.
Oid insertFinancialAct(Workstation& ws, Oid type, Date date, Oid reserved = 0);

/// Ties a title or a document to an act, and returns the action's OID.
Oid insertFinancialAction(Workstation& ws, Oid act, Oid title);

struct NewPayment {
    Oid action;
    Oid document;
    Decimal value;
    Oid type;
    /// The active currency when not given.
    std::optional<Oid> currency;
};

Oid insertPayment(Workstation& ws, const NewPayment& payment);

/// Settles a receivable of which nothing was received yet, with one payment of its value. Returns the act's OID.
Oid settleReceivable(Workstation& ws, Oid receivable, Decimal value, Date date);

} // namespace korvel
