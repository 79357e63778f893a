/*
 * Builds a column of buttons from the toolbar's options, followed by the menu's own hosts and
 * "Sair". Pressing an option is passed on to its toolbar button, while a host is run by its
 * program name. Each refresh copies the enabled state from the toolbar, and an unload reopens the
 * form unless "Sair" caused it.
 */
#include "standins/menu/menu_form.h"

#include "shell/program/outside_programs.h"
#include "shell/toolbars/module_toolbar.h"
#include "standins/hosts.h"

#include <QTimer>

namespace korvel {
namespace {

/// The caption with an access key on its first letter that no earlier caption took.
QString withAccessKey(const QString& caption, QString& taken)
{
    // With "sr" taken, "Resumo" skips its R and becomes "R\\<esumo", and taken grows to "sre".
    for (qsizetype at = 0; at < caption.size(); ++at) {
        const QChar letter = caption[at].toLower();
        if (letter.isLetterOrNumber() && !taken.contains(letter)) {
            taken += letter;
            return QString{caption}.insert(at, "\\<");
        }
    }
    // With no letter or digit left free, the button goes without an access key.
    return caption;
}

} // namespace

MenuForm::MenuForm(Workstation& ws, ModuleToolbar& toolbar) : tform{ws, "Menu"}, toolbar_{toolbar}
{
    QString taken = "s"; // "Sair"
    std::vector<Layout> column;
    for (ttbbutton* option : toolbar.buttons()) {
        // The handler keeps the toolbar button's bare pointer, so the toolbar must outlive this
        // form.
        auto& button = *options_.emplace_back(
            std::make_unique<tbutton>(ws, withAccessKey(option->toolTip(), taken), [option] { option->press(); }));
        column.emplace_back(button);
    }
    for (const MenuHost& host : menuHosts()) {
        auto& button = *hosts_.emplace_back(
            std::make_unique<tbutton>(ws, withAccessKey(host.caption, taken),
                                      [&ws, program = host.program] { ws.component<OutsidePrograms>().run(program); }));
        column.emplace_back(button);
    }
    for (auto& option : options_)
        option->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (auto& host : hosts_)
        host->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    leave_.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    // The flag is set before the release, because onUnload reads it to tell leaving from an
    // abandoned option.
    leave_.onClick = [this, &ws] {
        isLeaving_ = true;
        release();
        ws.component<FormStack>().clearEvents();
    };
    // An option abandoned after an error releases every form, and the menu comes back.
    onUnload = [this] {
        // The zero timer puts off the reopening until control is back in the event loop, after the
        // unload.
        if (!isLeaving_)
            QTimer::singleShot(0, this, [this] { open(); });
    };
    column.emplace_back(separator());
    column.emplace_back(leave_);
    onRefresh = [this] { refreshButtons(); };
    offset = {0, 120}; // below the logo
    arrange(*this, vertical(column));
}

void MenuForm::refreshButtons()
{
    // Permissions are checked first, so that the states copied below are current. Buttons are
    // paired by position, so the toolbar must keep the order and number it had at construction.
    toolbar_.checkpermissao();
    const std::vector<ttbbutton*> options = toolbar_.buttons();
    for (std::size_t each = 0; each < options.size(); ++each)
        options_[each]->setEnabled(options[each]->isEnabled());
}

} // namespace korvel
