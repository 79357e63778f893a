#pragma once

#include "checkout/sale_screens.h"
#include "shell/front_store/stdstartup.h"

namespace korvel {

/// The checkout program: start-up, working branch, cash box, and `ckocheck` until the operator finishes. It runs under
/// `runProgram`, which ends the session of use.
void ckoinici(Workstation& ws, FrontStoreArguments arguments, SaleScreens& screens, CheckReader& reader,
              const Connector& connector = {});

/// Prepares the desk and serves one customer after another. It writes nothing itself.
void ckocheck(Workstation& ws, SaleScreens& screens, CheckReader& reader);

/// Runs one step of the sale loop. When an error ends it and the operator asks for the menu, it simply returns, and
/// what the step was to set stays as it was.
void runLoopStep(const Frame& loop, const std::function<void()>& step);

} // namespace korvel
