#pragma once

// A form is a nested list of rows and columns, whose order is also the order of its fields:
//
//     arrange(*this, vertical({
//         table({{"\\<Usuário:", user_},
//                {"\\<Senha:", password_}}),
//         horizontal({stretch(), ok_, cancel_}),
//     }));

#include <QBoxLayout>
#include <QWidget>

#include <vector>

namespace korvel {

/// A widget, a caption (which becomes a label), or more of them arranged. Use each one once.
struct Layout {
    Layout(QWidget& widget) : widget{&widget} {}
    Layout(const QString& caption);
    Layout(const char* caption) : Layout{QString{caption}} {}
    explicit Layout(QLayout* nested = nullptr) : nested{nested} {}

    QWidget* widget = nullptr;
    QLayout* nested = nullptr;
    int growth = 0;         ///< its share of the spare room
    bool isElastic = false; ///< something in `nested` takes spare width
};

Layout vertical(const std::vector<Layout>& items);
Layout horizontal(const std::vector<Layout>& items);
/// Rows whose cells line up. The last cell of a short row spans the rest.
Layout table(const std::vector<std::vector<Layout>>& rows);
/// A frame with a title, which may be empty.
Layout group(const QString& title, const Layout& content);
/// Empty room that grows.
Layout stretch();
/// The item takes the spare room.
Layout growing(Layout item, int share = 1);
/// A horizontal line.
Layout separator();
/// The content at its full size where the window has room for it, else in a frame that scrolls. The field that takes
/// the focus is scrolled into view.
Layout scrolling(const Layout& content);

/// Gives a form, a container or a page its content, once. Only a window or a page gets margins.
void arrange(QWidget& parent, const Layout& content);

} // namespace korvel
