#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// Assigns to the branch's collection account the open receivables of a sale that its bank bears and whose type
/// is paid by slip. If the user agrees, prints their slips through the option "BOL1", each until it is confirmed.
/// `codEndCob` is the billing address that the invoice's complement names, if any.
void impboleto(Workstation& ws, Oid originDocument, Oid codEndCob = oid::none);

} // namespace korvel
