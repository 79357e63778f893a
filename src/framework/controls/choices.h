#pragma once

#include "framework/controls/query_properties.h"
#include "framework/protocol/entry.h"
#include "framework/protocol/field.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QListWidget>
#include <QRadioButton>

namespace korvel {

/// An entry of a combo or a list.
struct Choice {
    QString text;
    /// What the field holds when this is chosen; by default the text.
    Value value;
    /// A second column, shown only in the open list.
    QString detail;
};
using Choices = std::vector<Choice>;

/// One entry for each visible row. The last two columns are optional.
Choices choicesOf(const Cursor& rows, const QString& textColumn, const QString& valueColumn = {},
                  const QString& detailColumn = {});

/// A drop-down list. Up and Down choose; Alt+Down or F4 opens it.
class tcombobox : public QComboBox, public Field, public QueryProperties {
public:
    enum class Style {
        Typed, ///< any text may be typed as well
        List,  ///< only an entry; typing goes to the one that begins so
    };

    explicit tcombobox(Workstation& ws, Style style = Style::Typed, const QString& picture = {});

    /// Keeps the value.
    void setChoices(Choices choices);
    void setChoices(const QStringList& texts);
    const Choices& choices() const { return choices_; }
    void setPicture(const QString& picture);
    void setColumns(int characters);

    /// The value of the entry that is shown. Without one: the typed text, or 0 when the entries are numbers.
    Value value() const override { return value_; }
    /// What the box shows, without the blanks around it.
    QString trimmed() const { return currentText().trimmed(); }
    /// The entry that is shown, counted from 0; -1 for none.
    int chosen() const;
    /// Runs no handler.
    void choose(int index);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    void showPopup() override;

protected:
    void display(const Value& value) override;
    bool wantsKey(QKeyCombination key) const override;
    void entered() override;
    void left() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void edited(const QString& typed);
    void picked(int index);
    Value valueOfUnlisted(const QString& text) const;

    Choices choices_;
    Value value_ = "";
    TextMask mask_;
    QString accepted_;
    int columns_ = 0;
};

/// A list that is always open.
class ListBox : public QListWidget, public Field {
public:
    explicit ListBox(Workstation& ws);

    void setChoices(Choices choices);
    const Choices& choices() const { return choices_; }
    /// NULL while nothing is chosen.
    Value value() const override;

protected:
    void display(const Value& value) override;
    bool wantsKey(QKeyCombination key) const override;

private:
    Choices choices_;
    bool isDisplaying_ = false;
};

/// Space, a click or its access key ticks it. Its value is a logical, or 1 and 0 once it was given a number.
class tcheckbox : public QCheckBox, public Field, public QueryProperties {
public:
    explicit tcheckbox(Workstation& ws, const QString& caption = {});

    Value value() const override;
    bool takeAccessKey(QChar letter) override;

protected:
    void display(const Value& value) override;
    void typeKey(QKeyEvent& event) override;

private:
    bool isNumeric_ = false;
};

/// Options of which one is chosen, by the arrows, a click or its access key. The value is its number from 1, or 0.
class OptionGroup : public QFrame, public Field {
public:
    /// Starts on the first option.
    OptionGroup(Workstation& ws, const QStringList& captions, Qt::Orientation orientation = Qt::Vertical);

    Value value() const override { return chosen_; }
    int chosen() const { return chosen_; }
    /// To disable or hide one; counted from 1.
    QRadioButton& option(int number) const { return *options_.at(number - 1); }

    bool takeAccessKey(QChar letter) override;

protected:
    void display(const Value& value) override;
    bool wantsKey(QKeyCombination key) const override;
    void typeKey(QKeyEvent& event) override;

private:
    void pick(int number);
    bool isOffered(int number) const;

    std::vector<QRadioButton*> options_;
    int chosen_ = 0;
};

} // namespace korvel
