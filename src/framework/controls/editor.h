#pragma once

#include "framework/controls/query_properties.h"
#include "framework/protocol/field.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace korvel {

/// A one-line box. It edits a text, a number or a date, whichever it was last given, and selects its content on
/// entry, by key or by click; a click into the box that has the focus places the caret. A text is held without
/// trailing blanks. Read it with `value()`, not `text()`, which is what is shown.
///
/// Typing its last position passes the focus on, unless the keyboard is in confirm mode.
class Editor : public QLineEdit, public Field {
public:
    /// See `TextMask` and `NumberMask` for the picture; "@Z" shows a zero as blank.
    explicit Editor(Workstation& ws, const Value& start = "", const QString& picture = {});

    Value value() const override { return value_; }
    /// The value of a text box, without the blanks around it.
    QString trimmed() const { return value_.text().trimmed(); }
    bool isEmpty() const { return value_.isEmpty(); }

    void setPicture(const QString& picture);
    /// The most characters of a text without a picture; a bound column sets it by itself.
    void setLength(int characters);
    /// The width of the box; by default that of its picture or length.
    void setColumns(int characters);
    /// Shows each character as "*".
    void setPassword(bool password = true);

    QSize sizeHint() const override;

    /// When set, a short year is read by `completeYear` with this tolerance.
    std::optional<int> yearTolerance;

protected:
    void display(const Value& value) override;
    Verdict check() override;
    void typeKey(QKeyEvent& event) override;
    bool clickOnlyEnters() const override { return true; }
    void entered() override;
    void left() override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void edited(const QString& typed);
    std::optional<QString> conform(const QString& typed) const;
    std::optional<Value> read(const QString& shown) const;
    QString format() const;
    QString numberPicture() const;
    int capacity() const;
    bool isFull() const;

    Value value_;
    QString picture_;
    QString accepted_; ///< the text before the edit in hand
    int length_ = 0;
    int columns_ = 0;
    int decimals_ = 0; ///< the most that a number given to it had
    bool isReadable_ = true;
    bool wasEdited_ = false;      ///< by the key in hand
    bool wasAllSelected_ = false; ///< before that key
};

/// A number that Up and Down, or its two arrows, change by a step. A number outside its range is refused.
class tspinner : public Editor, public QueryProperties {
public:
    explicit tspinner(Workstation& ws, Decimal lowest = 0, Decimal highest = 999999, const QString& picture = "999999");

    QSize sizeHint() const override;

    Decimal lowest;
    Decimal highest;
    Decimal increment = 1;

protected:
    Verdict check() override;
    bool wantsKey(QKeyCombination key) const override;
    void typeKey(QKeyEvent& event) override;

private:
    void spin(Decimal by);
};

/// A text of several lines. Enter breaks the line, unless it is read-only; Tab leaves.
class Memo : public QPlainTextEdit, public Field {
public:
    explicit Memo(Workstation& ws, int columns = 50, int lines = 6);

    Value value() const override { return toPlainText(); }
    QSize sizeHint() const override;

protected:
    void display(const Value& value) override;
    bool wantsKey(QKeyCombination key) const override;

private:
    QSize characters_;
};

} // namespace korvel
