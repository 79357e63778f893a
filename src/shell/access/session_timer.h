#pragma once

#include "framework/protocol/handler.h"

namespace korvel {

/// Warns and ends the program once another user has removed this run's row.
class ttimerchecksessao : public Timer {
public:
    explicit ttimerchecksessao(Workstation& ws);
};

/// Starts the run's one timer, or starts it anew, at `nMinCheckSessao` minutes.
ttimerchecksessao& startSessionCheck(Workstation& ws);

} // namespace korvel
