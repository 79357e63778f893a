/*
 * Shows labels, pictures and tabbed pages, and leads the user from them to the fields. A click on
 * a tab, an access key and Ctrl+Tab all go through `turnTo`, which asks the current field first.
 */
#include "framework/controls/display.h"

#include "framework/protocol/caption.h"
#include "framework/protocol/form.h"
#include "framework/protocol/handler.h"

#include <QMouseEvent>
#include <QTabBar>

#include <algorithm>

namespace korvel {

tlabel::tlabel(const QString& caption)
{
    setTextFormat(Qt::PlainText);
    setCaption(caption);
}

void tlabel::setCaption(const QString& caption)
{
    // A label underlines a letter only when it has a buddy.
    const bool hasKey = caption.contains("\\<");
    // The label is its own buddy, which `takeAccessKey` reads as the sign that the caption has a
    // key.
    setBuddy(hasKey ? this : nullptr);
    setText(hasKey ? qtCaption(caption) : caption);
}

void tlabel::setBold(bool bold)
{
    // A fresh font sets nothing but the weight; the rest is still inherited.
    QFont weight;
    weight.setBold(bold);
    setFont(weight);
}

void tlabel::setColor(const QColor& color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color);
    setPalette(colors);
}

void tlabel::setColumns(int characters)
{
    setMinimumWidth(characters * fontMetrics().horizontalAdvance('0'));
}

bool tlabel::takeAccessKey(QChar letter)
{
    if (!buddy() || !hasAccessKey(text(), letter))
        return false;

    const std::vector<Element*> elements = elementsOf(*form());
    // The search begins at the label itself, so the first field after it is found. Without one the
    // key is taken, but nothing moves.
    const auto next = std::find_if(std::ranges::find(elements, this), elements.end(),
                                   [](Element* element) { return dynamic_cast<Field*>(element); });
    if (next != elements.end())
        form()->moveTo(dynamic_cast<Field&>(**next));
    return true;
}

Image::Image(QStyle::StandardPixmap picture, int size)
{
    setPixmap(style()->standardIcon(picture).pixmap(size));
    setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

tpageframe::tpageframe(Workstation& ws) : ws_{ws}
{
    setFocusPolicy(Qt::NoFocus);
    tabBar()->setFocusPolicy(Qt::NoFocus);
    tabBar()->installEventFilter(this);
}

QWidget& tpageframe::addPage(const QString& caption)
{
    auto* added = new QWidget;
    addTab(added, qtCaption(caption));
    return *added;
}

void tpageframe::turnTo(int index)
{
    if (index == currentIndex() || !isTabEnabled(index) || (form() && !form()->validateCurrent()))
        return;
    if (const Field* left = form() ? form()->currentField() : nullptr; left && left->onLostFocus)
        left->onLostFocus();

    setCurrentIndex(index);
    // Tries the page's fields in turn until one has become the current one, since `focus` need not
    // succeed.
    for (Field* field : fieldsOf(page(index))) {
        if (field->tabStop)
            field->focus();
        if (field->isCurrent())
            break;
    }
    if (onPageChange)
        onPageChange(index);
}

bool tpageframe::takeAccessKey(QChar letter)
{
    for (int index = 0; index < count(); ++index) {
        if (hasAccessKey(tabText(index), letter)) {
            turnTo(index);
            return true;
        }
    }
    return false;
}

void tpageframe::keyPressEvent(QKeyEvent* event)
{
    const bool isBack = event->key() == Qt::Key_Backtab;
    if (!event->modifiers().testFlag(Qt::ControlModifier) || (!isBack && event->key() != Qt::Key_Tab))
        return event->ignore();

    for (int distance = 1; distance < count(); ++distance) {
        // Adding `count() - distance` steps back without going below 0: of four pages, back from 0
        // gives (0 + 3) % 4 = 3.
        const int index = (currentIndex() + (isBack ? count() - distance : distance)) % count();
        if (isTabEnabled(index) && isTabVisible(index)) {
            guarded(ws_, [&] { turnTo(index); });
            return;
        }
    }
}

bool tpageframe::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return event->type() == QEvent::Wheel;
    // Beside the tabs `tabAt` gives -1, which `turnTo` ignores. The press is swallowed, as is the
    // wheel above, or the tab bar would turn the page without asking the field.
    guarded(ws_, [&] { turnTo(tabBar()->tabAt(static_cast<QMouseEvent*>(event)->pos())); });
    return true;
}

} // namespace korvel
