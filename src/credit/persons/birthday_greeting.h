#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// When the company wants customer messages: tells the operator that today is the customer's birthday or, for a
/// company, which of its contact persons have theirs.
void Aniversario_do_Cliente(Workstation& ws, Oid customer);

} // namespace korvel
