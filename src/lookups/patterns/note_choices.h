#pragma once

#include "datalayer/workstation.h"
#include "platform/value/decimal.h"

#include <optional>

namespace korvel {

/// What the lookups of a note's screen hand to each other and to their host: `ws.component<NoteChoices>()`.
struct NoteChoices {
    /// The nature of operation of the note being entered: a category under 19267, or 0.
    Oid mCodNatOp = 0;
    /// The financing rate of the payment condition chosen; written only once a host has given it a value.
    std::optional<Decimal> mTxFinan;
};

} // namespace korvel
