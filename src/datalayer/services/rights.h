#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// The strings that `Permite` and the record navigator answer from. Whoever enters a module puts that module's
/// strings here.
ModulePermissions& mPerm(Workstation& ws);

/// `ws.component<RunningOption>()`: `op` and `ops` mean something only while a menu or toolbar option runs.
struct RunningOption {
    bool exists = false;
};

/// The user's digit for the running option: 3 when there is none, 0 when the strings do not reach it.
/// Outside the two menu programs it zeroes the `op` and `ops` that an option which has ended left behind.
int permissionOfRunningOption(Workstation& ws);

} // namespace korvel
