/*
 * Builds a popup menu from a list of items, waits for the choice and runs the handler that goes
 * with it. `SqlOpera` offers the comparison operators through it, and can return the result
 * directly because the handler has run by the time `showmenu` returns.
 */
#include "framework/controls/shortcut_menu.h"

#include "framework/protocol/caption.h"

#include <QApplication>
#include <QMenu>

#include <array>

namespace korvel {
namespace {

QSize characterSize()
{
    const QFontMetrics metrics{QApplication::font()};
    return {metrics.averageCharWidth(), metrics.height()};
}

} // namespace

bool menulib::showmenu(const std::vector<Item>& items, const Handler& onSelection)
{
    if (items.empty())
        return false;
    deactivatemenu();

    QMenu menu;
    // The pointer clears itself when the local `menu` is gone, so a later `deactivatemenu` finds
    // nothing to close.
    menu_ = &menu;
    for (const Item& item : items) {
        if (item.caption == separator)
            menu.addSeparator();
        else
            menu.addAction(qtCaption(item.caption));
    }
    // Each axis is judged by itself: with characters 7 pixels wide, an `lnMCol` of 10 and an
    // `lnMRow` of 0 open the menu at x = 70 and at the mouse's height.
    const QPoint position{lnMCol != 0 ? lnMCol * characterSize().width() : QCursor::pos().x(),
                          lnMRow != 0 ? lnMRow * characterSize().height() : QCursor::pos().y()};
    // A separator is an action too, so actions and items share their indexes: in a list of A,
    // separator, B, choosing B gives 2 and the handler gets 3. A dismissed menu returns null,
    // which is not in the list, so the index is -1.
    const auto chosen = menu.actions().indexOf(menu.exec(position));
    if (chosen < 0)
        return false;

    const Handler& handler = items[chosen].handler ? items[chosen].handler : onSelection;
    if (handler)
        handler(static_cast<int>(chosen) + 1);
    return handler != nullptr;
}

void menulib::deactivatemenu()
{
    if (menu_)
        menu_->close();
}

int menulib::toCharacters(int pixels, const QString& dimension)
{
    return pixels / (dimension.toUpper() == "H" ? characterSize().width() : characterSize().height());
}

std::optional<QString> SqlOpera()
{
    struct Entry {
        const char* text;
        const char* comparison;
    };
    static constexpr std::array<Entry, 7> entries{{
        {"=   Igual a", "="},
        {"<   Menor que", "<"},
        {">   Maior que", ">"},
        {"#   Diferente de", "<>"},
        {"<=  Menor o igual a", "<="},
        {">=  Maior ou igual a", ">="},
        {"==  Exatamente igual a", "=="},
    }};

    std::vector<menulib::Item> items;
    for (const Entry& entry : entries)
        items.push_back({entry.text});
    std::optional<QString> comparison;
    // The numbers start at 1: the fourth line passes 4, and `entries[3]` gives "<>".
    menulib{}.showmenu(items, [&comparison](int number) { comparison = entries[number - 1].comparison; });
    return comparison;
}

} // namespace korvel
