// korvel [SUBSYSTEM [PASSWORD]]: the back office's menu, run in a store's folder. Its options open the suite's
// programs and the stand-ins of the screens that belong to other modules.

#include "management/filter_checks.h"
#include "search/ui/multi_selection.h"
#include "shell/back_office/kvinic.h"
#include "shell/program/outside_programs.h"
#include "shell/program/run_program.h"
#include "shell/toolbars/toolbars.h"
#include "standins/cost/plain_cost_agent.h"
#include "standins/hosts.h"
#include "standins/menu/menu_form.h"

int main(int argc, char** argv)
{
    using namespace korvel;

    std::optional<QString> password = takeSecretArgument(argc, argv, 2);
    return runProgram(argc, argv, "korvel", [&](Workstation& ws) {
        ws.program.sistema = "kor";
        ws.component<OutsidePrograms>().costAgentMaker = [] { return std::make_unique<PlainCostAgent>(); };
        addHosts(ws);
        ws.component<FilterValidators>().add(managementChecks());
        ws.component<FilterValidators>().add(selectionChecks());

        std::unique_ptr<MenuForm> menu;
        const auto openMenu = [&ws, &menu] {
            auto& toolbar = dynamic_cast<ModuleToolbar&>(*ws.component<Toolbars>().oToolPrinc);
            menu = std::make_unique<MenuForm>(ws, toolbar);
            menu->open();
        };
        kvinic(ws, {.title = "Korvel",
                    .kind = BackOfficeProgram::Kind::Menu,
                    .command = openMenu,
                    .password = std::exchange(password, std::nullopt)});
    });
}
