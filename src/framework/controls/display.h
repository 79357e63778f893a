#pragma once

// The elements that take no input themselves.

#include "framework/protocol/field.h"

#include <QFrame>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>

namespace korvel {

/// A plain text. Its access key leads to the field that follows it.
class tlabel : public QLabel, public Element {
public:
    explicit tlabel(const QString& caption = {});

    /// `setText` shows a text as it is; here "\<" marks an access key.
    void setCaption(const QString& caption);
    void setBold(bool bold);
    void setColor(const QColor& color);
    /// Keeps room for that many characters, so that the form stays still when the text changes.
    void setColumns(int characters);

    bool takeAccessKey(QChar letter) override;
};

/// A picture.
class Image : public QLabel, public Element {
public:
    Image() = default;
    explicit Image(QStyle::StandardPixmap picture, int size = 40);
};

/// A group of controls without a border: the base of the lookups. Fill it with `arrange`.
class Container : public QFrame, public Element {
public:
    explicit Container(Workstation& ws) : ws{ws} {}

    Workstation& ws;
};

/// Pages with tabs. The user turns them with a click, their access keys or Ctrl+Tab, once the current field accepts.
class tpageframe : public QTabWidget, public Element {
public:
    explicit tpageframe(Workstation& ws);

    /// Returns the page, to be filled with `arrange`.
    QWidget& addPage(const QString& caption);
    QWidget& page(int index) const { return *QTabWidget::widget(index); }
    /// Turns to a page, counted from 0, as the user would.
    void turnTo(int index);

    bool takeAccessKey(QChar letter) override;
    using Element::widget;

    /// The user turned to that page.
    std::function<void(int)> onPageChange;

private:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    Workstation& ws_;
};

} // namespace korvel
