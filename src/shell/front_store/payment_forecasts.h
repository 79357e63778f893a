#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// Replaces the planned payments of the working branch's order by the lines of the cursor `tmpForPag` that have an
/// amount. Each line names its document kind, which the cursor `documen` must hold, and may name a cash box or bank
/// account. False when anything failed: it has been reported, and the order keeps the payments that it had.
/// `tmpForPag` is left selected and past its last row.
bool fAtualizarPrevCli(Workstation& ws, std::int64_t nNumPed);

} // namespace korvel
