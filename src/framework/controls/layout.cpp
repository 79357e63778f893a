/*
 * Turns nested lists of widgets, captions and gaps into Qt layouts. Each builder returns a
 * `Layout` that its caller puts into the next, so a form is built from the inside out, and
 * `arrange` hangs the whole on its parent, which is when Qt makes that parent the owner. On the
 * way up `isElastic` carries whether something inside takes spare width; `horizontal` goes by it
 * to pack its items to the left, and `group` to widen its frame.
 */
#include "framework/controls/layout.h"

#include "framework/controls/display.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QScrollArea>

#include <algorithm>

namespace korvel {
namespace {

/// Qt cannot be asked: it takes widgets that have no parent yet for hidden ones, and remembers that.
bool takesSpareWidth(const Layout& item)
{
    if (item.widget)
        return item.widget->sizePolicy().expandingDirections() & Qt::Horizontal;
    return item.isElastic;
}

/// A box as wide as its content, or a button, stays at the left of a wider place.
Qt::Alignment alignmentOf(const Layout& item)
{
    return dynamic_cast<Field*>(item.widget) && !takesSpareWidth(item) ? Qt::AlignLeft : Qt::Alignment{};
}

Layout box(QBoxLayout* layout, const std::vector<Layout>& items)
{
    const bool isVertical = layout->direction() == QBoxLayout::TopToBottom;
    for (const Layout& item : items) {
        if (item.widget)
            layout->addWidget(item.widget, item.growth, isVertical ? alignmentOf(item) : Qt::Alignment{});
        else if (item.nested)
            layout->addLayout(item.nested, item.growth);
        else
            layout->addStretch(item.growth);
    }

    Layout result{layout};
    // In a column `growth` shares out height, so it does not make the column elastic; in a row it
    // shares out width, and does. A `stretch()` therefore makes a row elastic but not a column.
    result.isElastic = std::ranges::any_of(
        items, [isVertical](const Layout& item) { return takesSpareWidth(item) || (!isVertical && item.growth > 0); });
    return result;
}

QLayout* asLayout(const Layout& content)
{
    // A lone widget or gap gets a column of its own, as `setLayout` takes nothing but a layout.
    return content.nested ? content.nested : vertical({content}).nested;
}

/// Asks for the whole of its content, where Qt's own scroll area would ask for a few dozen lines.
class ScrollFrame : public QScrollArea {
public:
    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        return widget()->sizeHint() + QSize{frame, frame};
    }
};

} // namespace

Layout::Layout(const QString& caption) : widget{new tlabel{caption}} {}

Layout vertical(const std::vector<Layout>& items)
{
    return box(new QVBoxLayout, items);
}

Layout horizontal(const std::vector<Layout>& items)
{
    auto* layout = new QHBoxLayout;
    const Layout row = box(layout, items);
    // With nothing to take the spare width, a gap at the end keeps the items together at the left.
    // `isElastic` stays false, so a group around the row is not widened because of it.
    if (!row.isElastic)
        layout->addStretch();
    return row;
}

Layout table(const std::vector<std::vector<Layout>>& rows)
{
    int columns = 0;
    for (const auto& cells : rows)
        columns = std::max(columns, static_cast<int>(cells.size()));

    auto* layout = new QGridLayout;
    Layout result{layout};
    for (int line = 0; line < std::ssize(rows); ++line) {
        const auto& cells = rows[line];
        for (int column = 0; column < std::ssize(cells); ++column) {
            const Layout& cell = cells[column];
            // In a table of 3 columns, a row of 2 cells has its last one at column 1, which then
            // spans 3 - 1 = 2.
            const int span = column + 1 == std::ssize(cells) ? columns - column : 1;
            result.isElastic = result.isElastic || takesSpareWidth(cell);
            if (cell.widget)
                layout->addWidget(cell.widget, line, column, 1, span, alignmentOf(cell));
            else if (cell.nested)
                layout->addLayout(cell.nested, line, column, 1, span);
        }
    }
    layout->setColumnStretch(std::max(0, columns - 1), 1);
    return result;
}

Layout group(const QString& title, const Layout& content)
{
    // Qt takes a single '&' in a title as the mark of a shortcut key, so it is doubled to be
    // shown.
    auto* frame = new QGroupBox{QString{title}.replace('&', "&&")};
    frame->setLayout(asLayout(content));
    if (takesSpareWidth(content))
        frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return *frame;
}

Layout stretch()
{
    return growing(Layout{});
}

Layout growing(Layout item, int share)
{
    // `growth` changes in the copy alone, but the size policy below changes on the widget itself.
    // `takesSpareWidth` reads that policy, so a table, which ignores `growth`, still sees that the
    // item grows.
    item.growth = share;
    if (item.widget)
        item.widget->setSizePolicy(QSizePolicy::Expanding, item.widget->sizePolicy().verticalPolicy());
    return item;
}

Layout separator()
{
    auto* line = new QFrame;
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return *line;
}

Layout scrolling(const Layout& content)
{
    auto* frame = new ScrollFrame;
    frame->setFrameShape(QFrame::NoFrame);
    frame->setWidgetResizable(true);
    frame->setFocusPolicy(Qt::NoFocus);
    auto* inside = new QWidget;
    // Qt wants the layout on the inner widget before `setWidget`, and `ScrollFrame::sizeHint`
    // needs that widget to be there when it is asked.
    QLayout* layout = asLayout(content);
    layout->setContentsMargins({});
    inside->setLayout(layout);
    frame->setWidget(inside);
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return growing(*frame);
}

void arrange(QWidget& parent, const Layout& content)
{
    QLayout* layout = asLayout(content);
    if (dynamic_cast<Element*>(&parent))
        layout->setContentsMargins({});
    parent.setLayout(layout);
}

} // namespace korvel
