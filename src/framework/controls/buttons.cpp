/*
 * Draws the framework's buttons and turns what the user does into `press`. A click gets there
 * through `guarded`, an access key through `takeAccessKey`, which calls it directly.
 */
#include "framework/controls/buttons.h"

#include "framework/protocol/caption.h"
#include "framework/protocol/handler.h"

#include <QPainter>

namespace korvel {

tbutton::tbutton(Workstation& ws, const QString& caption, std::function<void()> onClick) : Command{ws}
{
    // The parameter hides the member of the same name, hence `this->`.
    this->onClick = std::move(onClick);
    setCaption(caption);
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QPushButton::clicked, this, [this, &ws] { guarded(ws, [this] { press(); }); });
}

void tbutton::setCaption(const QString& caption)
{
    setText(qtCaption(caption));
}

void tbutton::setPicture(QStyle::StandardPixmap picture)
{
    setIcon(style()->standardIcon(picture));
    setIconSize({22, 22});
}

void tbutton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (!isCurrent())
        return;

    // Enter presses this one, so the style's faint mark is not enough.
    QPainter painter{this};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen({palette().highlight(), 2});
    // The 2 pixel pen is centred on the outline, so the rectangle is drawn in by 1 to keep the
    // whole stroke inside the button.
    painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 3, 3);
}

bool tbutton::takeAccessKey(QChar letter)
{
    if (!hasAccessKey(text(), letter))
        return false;
    press();
    return true;
}

tbuttoncancel::tbuttoncancel(Workstation& ws, const QString& caption) : tbutton{ws, caption}
{
    isCancel = true;
    onClick = [this] {
        if (form())
            form()->release();
    };
}

} // namespace korvel
