#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// The handler of every run-time error. A file or record in use is waited for. A real fault is shown, logged and
/// counted, and the user chooses between going on and the menu: then `Unwind` is thrown, to the outermost `Frame`
/// named "ckocheck" or "ecfcheck", or else to the main program.
Recovery RotErro(Workstation& ws, const RuntimeError& error);

/// Whether a developer runs the program, which the environment variable KORVEL_DEBUG tells.
bool isDevelopmentRun();
/// In such a run, stops in the debugger if one is attached.
void ActiveDebug();

} // namespace korvel
