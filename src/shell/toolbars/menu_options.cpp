#include "shell/toolbars/menu_options.h"

#include "datalayer/services/rights.h"
#include "framework/protocol/keyboard.h"
#include "shell/program/main_window.h"

#include <QMenu>
#include <QToolBar>

namespace korvel {
namespace {

void takeOptionFrom(const QAction& chosen, MenuContext& option)
{
    const auto* menu = qobject_cast<const QMenu*>(chosen.parent());
    if (!menu)
        return;
    option.op = menu->objectName().mid(2, 1).toInt();
    option.ops = menu->objectName().mid(3, 2).toInt();
    if (option.ops != 0)
        return;

    const QList<QAction*> items = menu->actions();
    const auto above = std::count_if(items.begin(), std::ranges::find(items, &chosen),
                                     [](const QAction* item) { return !item->isSeparator(); });
    option.ops = static_cast<int>(above) + 1;
}

} // namespace

void fDisableButtons(Workstation& ws, QToolBar* toolbar, const QAction* chosen)
{
    ws.masks.currencies = ws.masks.savedCurrencies;
    ws.masks.mmascquan = ws.masks.mxmascquan;

    ws.component<RunningOption>().exists = true;
    ws.menu.op = ws.menu.ops = 0;
    ws.menu.opcao.clear();
    if (chosen)
        takeOptionFrom(*chosen, ws.menu);

    auto& window = ws.component<MainWindow>();
    window.placeLogo(MainWindow::LogoPlace::Top);
    window.enableMenu(false);
    if (toolbar)
        toolbar->hide();
}

void fEnableButtons(Workstation& ws, QToolBar* toolbar)
{
    ws.component<RunningOption>().exists = false;
    auto& window = ws.component<MainWindow>();
    window.placeLogo(MainWindow::LogoPlace::AboveTheMiddle);
    window.enableMenu(true);

    // The Esc that closed the option's last form must not be the last key of the next one. What was typed after it
    // stays in the queue: it is meant for the menu, or for the option that it chooses.
    ws.component<Keyboard>().setLastKey(Qt::Key_Space);

    if (toolbar && ws.program.mainProgram.toUpper() != "DIVADIZA")
        toolbar->show();
}

} // namespace korvel
