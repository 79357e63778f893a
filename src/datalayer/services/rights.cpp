/*
 * Looks up the digit that tells how far the user may go in the running option.
 */
#include "datalayer/services/rights.h"

namespace korvel {

ModulePermissions& mPerm(Workstation& ws)
{
    return ws.user.permissions["*"];
}

int permissionOfRunningOption(Workstation& ws)
{
    MenuContext& menu = ws.menu;
    const QString program = ws.program.mainProgram.toUpper();
    if (program != "DIVADIZA" && program != "RAVURERA" && !ws.component<RunningOption>().exists)
        menu.op = menu.ops = 0;

    if (menu.op < 1 || menu.ops < 1)
        return 3;
    // Both count from one: op 2 with ops 3 reads the third digit of the second string, and past
    // its end 0.
    return menu.op > std::ssize(mPerm(ws)) ? 0 : mPerm(ws)[menu.op - 1].digits.mid(menu.ops - 1, 1).toInt();
}

} // namespace korvel
