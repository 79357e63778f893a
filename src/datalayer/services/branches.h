#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// The object of the company's branch with that code, which owns its parameters and addresses; 7 when there is none.
Oid branchOid(Workstation& ws, const QString& code);

} // namespace korvel
