#pragma once

#include "datalayer/sql/connections.h"
#include "shell/program/cost_agent.h"

namespace korvel {

/// What an entry program hands to the back office's start-up. It also sets `sistema`, and may set `vt_executavel`.
struct BackOfficeProgram {
    enum class Kind {
        Form, ///< the program is over when the command returns
        Menu, ///< the command builds a menu, which is served until one of its options calls `clearEvents`
    };

    QString title;
    Kind kind = Kind::Form;
    std::function<void()> command;
    /// Of the user that the settings file names; without one the login asks.
    std::optional<QString> password;
    Connector connector;
};

/// The start-up of every back-office program: connects, logs the user in, loads the context, runs the command and
/// closes the session of use. A start-up that cannot go on throws `EndProgram`, with code 0 when the user gave up.
/// To be run under `runMainProgram`, which closes the session on those ways out too.
void kvinic(Workstation& ws, BackOfficeProgram program);

/// The run's cost-price calculator; null before the start-up has made it.
std::unique_ptr<CostAgent>& oAgCalculoCusto(Workstation& ws);

} // namespace korvel
