#pragma once

// What is added to a receivable that is paid late, and taken off one that is paid early.

#include "datalayer/workstation.h"

#include <map>
#include <span>

namespace korvel {

/// An `ENCARGO` row, with what its type says of it.
struct ChargeRule {
    bool isCharge; ///< otherwise a discount
    Oid treatment;
    Decimal value;
    Date lastDay; ///< of a discount; may be empty
};

/// Not rounded.
struct ChargesDue {
    Decimal charges;
    Decimal discounts;
};

ChargesDue fObterEncargoDesconto(Workstation& ws, Oid receivable, Decimal faceValue, Decimal credit, Date paidOn,
                                 Date due);

// The same in two steps, for many receivables at once.

/// A receivable without rules has no entry.
std::map<Oid, std::vector<ChargeRule>> chargeRulesOf(Workstation& ws, std::span<const Oid> receivables);
ChargesDue chargesDue(std::span<const ChargeRule> rules, Decimal balance, Date paidOn, Date due);

} // namespace korvel
