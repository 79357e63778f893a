// gerarpesquisadepreco [SUBSYSTEM [PASSWORD]], run in a store's folder.
// The suite passes a subsystem flag to each of its tools; this one has no use for it.

#include "gerarpesquisadepreco/survey_form.h"
#include "shell/program/outside_programs.h"
#include "shell/program/run_program.h"
#include "standins/cost/plain_cost_agent.h"

int main(int argc, char** argv)
{
    using namespace korvel;

    std::optional<QString> password = takeSecretArgument(argc, argv, 2);
    return runProgram(argc, argv, "util_gerarpesquisapreco", [&](Workstation& ws) {
        ws.component<OutsidePrograms>().costAgentMaker = [] { return std::make_unique<PlainCostAgent>(); };
        util_gerarpesquisapreco(ws, std::exchange(password, std::nullopt));
    });
}
