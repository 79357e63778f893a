/*
 * Builds a docked toolbar in which each button carries its own availability test. The `add`
 * methods end in `addButton`, which stores the widget with its test in `buttons_`, and showing the
 * toolbar runs the tests again through `checkpermissao`. A click on an option takes toolbar and
 * menu away, notes the option in `ws.menu`, runs it and brings them back, while an executable is
 * just started as a process of its own.
 */
#include "shell/toolbars/module_toolbar.h"

#include "platform/system/station.h"
#include "shell/access/permissions.h"
#include "shell/program/main_window.h"
#include "shell/toolbars/menu_options.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace korvel {

ModuleToolbar::ModuleToolbar(Workstation& ws, const QString& caption) : QToolBar{caption}, ws{ws}
{
    ws.component<MainWindow>().addToolBar(Qt::TopToolBarArea, this);
    // The base version is enough here: there are no buttons to check yet.
    QToolBar::setVisible(false);
}

void ModuleToolbar::checkpermissao()
{
    for (const Button& button : buttons_)
        button.widget->setEnabled(button.isAvailable());
}

void ModuleToolbar::setVisible(bool visible)
{
    // Also Qt shows a toolbar, when it is dragged, and no exception may pass through Qt.
    if (visible)
        guarded(ws, [this] { checkpermissao(); });
    QToolBar::setVisible(visible);
}

ttbbutton* ModuleToolbar::button(const QString& tip) const
{
    // When two buttons share a tool tip, the one added first is found.
    const auto found = std::ranges::find(buttons_, tip, [](const Button& each) { return each.widget->toolTip(); });
    return found == buttons_.end() ? nullptr : found->widget;
}

std::vector<ttbbutton*> ModuleToolbar::buttons() const
{
    std::vector<ttbbutton*> all;
    for (const Button& each : buttons_)
        all.push_back(each.widget);
    return all;
}

ttbbutton& ModuleToolbar::addButton(const Face& face, std::function<bool()> isAvailable)
{
    auto* button = new ttbbutton{ws};
    button->setToolTip(face.tip);
    button->setFlat(true);
    if (const QString picture = ws.path(QString{"icones/"} + face.picture); QFileInfo::exists(picture))
        button->setIcon(QIcon{picture});
    else
        button->setCaption(face.label);

    addWidget(button);
    buttons_.push_back({button, std::move(isAvailable)});
    return *button;
}

void ModuleToolbar::addOption(const Face& face, MenuItem item, std::function<void()> option)
{
    ttbbutton& button = addButton(face, [this, item] { return Permite(ws, item.op, item.ops); });
    button.op = item.op;
    button.ops = item.ops;
    button.onClick = [this, item, option = std::move(option)] {
        fDisableButtons(ws, this);
        // The guard runs however the option ends, also by an exception, so the user is not left
        // without menu and toolbar.
        const auto back = qScopeGuard([this] { fEnableButtons(ws, this); });
        // Set only now, because `fDisableButtons` has just reset both.
        ws.menu.op = item.op;
        ws.menu.ops = item.ops;
        option();
    };
}

void ModuleToolbar::addProgram(const Face& face, MenuItem item, const QString& program,
                               OutsidePrograms::Arguments arguments)
{
    addOption(face, item, [this, program, arguments = std::move(arguments)] { run(program, arguments); });
}

void ModuleToolbar::addExecutable(const Face& face, const QString& executable, bool ModuleFlags::*module)
{
    // Evaluated at each check, so a file that is installed or removed meanwhile counts from the
    // next showing.
    const auto isInstalled = [this, executable, module] {
        return ws.modules.*module && !findSiblingExecutable(ws, executable).isEmpty();
    };
    addButton(face, isInstalled).onClick = [this, executable] { start(executable); };
}

void ModuleToolbar::run(const QString& program, const OutsidePrograms::Arguments& arguments)
{
    ws.component<OutsidePrograms>().run(program, arguments);
}

void ModuleToolbar::start(const QString& executable)
{
    // Looked up again, since the file may have gone after the button was enabled; an empty path
    // skips the start and raises the error.
    const QString path = findSiblingExecutable(ws, executable);
    const QStringList handOver{"N", ws.user.sUsuario, QString::number(ws.session.m_rSessaoDeUso)};
    if (path.isEmpty() || !startDetached(path, handOver, ws.folder))
        raiseError(ErrorCode::FileNotFound, "Não foi possível iniciar o programa " + executable + ".");
}

} // namespace korvel
