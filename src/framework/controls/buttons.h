#pragma once

#include "framework/protocol/form.h"

#include <QPushButton>
#include <QStyle>

namespace korvel {

/// The standard button. `setDefault(true)` makes Enter press it from any field.
class tbutton : public QPushButton, public Command {
public:
    explicit tbutton(Workstation& ws, const QString& caption = {}, std::function<void()> onClick = {});

    /// "\<" marks the access key.
    void setCaption(const QString& caption);
    void setPicture(QStyle::StandardPixmap picture);

    bool takeAccessKey(QChar letter) override;

protected:
    bool answersEnter() const override { return isDefault(); }
    void entered() override { update(); }
    void left() override { update(); }
    void paintEvent(QPaintEvent* event) override;
};

class tbuttonok : public tbutton {
public:
    explicit tbuttonok(Workstation& ws) : tbutton{ws, "\\<OK"} {}
};

/// The cancel button: Esc presses it. It releases its form until it is given another `onClick`.
class tbuttoncancel : public tbutton {
public:
    explicit tbuttoncancel(Workstation& ws, const QString& caption = "Cancela\\<r");
};

/// A button of a toolbar or a wizard. It also works outside a form.
class ttbbutton : public tbutton {
public:
    using tbutton::tbutton;

    // The menu group and item whose permission it needs.
    int op = 0;
    int ops = 0;
};

class tcmdbackpage : public tbutton {
public:
    explicit tcmdbackpage(Workstation& ws) : tbutton{ws} { setPicture(QStyle::SP_ArrowBack); }
};

class tcmdnextpage : public tbutton {
public:
    explicit tcmdnextpage(Workstation& ws) : tbutton{ws} { setPicture(QStyle::SP_ArrowForward); }
};

} // namespace korvel
