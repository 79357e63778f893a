#pragma once

#include "shell/front_store/stdstartup.h"
#include "support/store/tapped_connector.h"

namespace korvel::test {

/// Opens a session of use for the user at this station, as another program's login would, and gives the arguments
/// that join it without a dialog. That program's run stays open.
FrontStoreArguments handOver(Workstation& ws, const QString& user = "CAIXA");

/// Runs the real front-store start-up on the desk, without a dialog. The desk is left as after that user's login,
/// alone in its session; the wiretap goes on seeing it, and starts empty.
void startFrontStore(Desk& desk, const QString& user = "CAIXA");

} // namespace korvel::test
