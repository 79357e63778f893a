#pragma once

#include <QPoint>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QMenu;

namespace korvel {

/// A menu that pops up, and hands the chosen item to its host.
class menulib {
public:
    /// Gets the item's number, from 1.
    using Handler = std::function<void(int)>;
    /// The caption of an item that is a line between two groups of items.
    static constexpr auto separator = "\\-";
    struct Item {
        QString caption;
        Handler handler; ///< takes the place of the menu's
    };

    ~menulib() { deactivatemenu(); }

    /// Waits for the choice, and tells whether a handler ran.
    bool showmenu(const std::vector<Item>& items, const Handler& onSelection = {});
    void deactivatemenu();

    // Where the menu opens, in characters of the screen; 0 is where the mouse is.
    int lnMRow = 0;
    int lnMCol = 0;

    /// A distance in characters: widths when the dimension is "H", else lines.
    static int toCharacters(int pixels, const QString& dimension);

private:
    QPointer<QMenu> menu_;
};

/// The menu of comparison operators, at the mouse. Nothing when it is dismissed.
std::optional<QString> SqlOpera();

} // namespace korvel
