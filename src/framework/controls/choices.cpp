/*
 * Implements the fields whose value is picked rather than written: combo, list, check box and
 * option group. A value set by the program arrives in `display`, which brings the widget in line
 * with it and does not call `changed`. What the user does arrives as a Qt signal, run through
 * `guarded`, or as a key, and ends in `changed`. The connected signals are ones that Qt sends for
 * user actions only, except in the list, which needs a flag to tell the two apart.
 */
#include "framework/controls/choices.h"

#include "framework/protocol/caption.h"
#include "framework/protocol/form.h"
#include "framework/protocol/handler.h"
#include "platform/value/picture.h"
#include "platform/value/text.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

#include <algorithm>

namespace korvel {
namespace {

// `QComboBox::addItem` stores its second argument under this same role, so one delegate serves
// both the combo and the list.
constexpr int detailRole = Qt::UserRole;

/// Shows an entry's second column after its text.
class DetailDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Only the painted line grows. The model keeps the bare text, so a closed combo shows no
    // detail.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (const QString detail = index.data(detailRole).toString(); !detail.isEmpty())
            option->text += "   " + detail;
    }
};

// The text is trimmed first because it may become the value: "Abc  " without a value gives "Abc"
// for both.
Choices withValues(Choices choices)
{
    for (Choice& choice : choices) {
        choice.text = trimRight(choice.text);
        if (choice.value.isNull())
            choice.value = choice.text;
    }
    return choices;
}

// The types must match too, so the number 1 does not find an entry whose value is the text "1". Of
// several equal entries the first is found.
int indexOf(const Choices& choices, const Value& value)
{
    const auto found = std::ranges::find_if(choices, [&value](const Choice& choice) {
        return choice.value.type() == value.type() && compare(choice.value, value) == 0;
    });
    return found == choices.end() ? -1 : static_cast<int>(found - choices.begin());
}

// The comparison includes the modifiers, so Alt+Down does not count as Down and stays free to open
// the list.
bool isUpOrDown(QKeyCombination key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace

// The text and the detail are formatted and trimmed, but the value is taken from the row as it is.
// Without a value column it stays null, and `setChoices` later puts the text in its place.
Choices choicesOf(const Cursor& rows, const QString& textColumn, const QString& valueColumn,
                  const QString& detailColumn)
{
    Choices choices;
    for (const Row& row : rows) {
        const auto shown = [&row](const QString& column) { return formatPicture(row[column], {}).trimmed(); };
        choices.push_back({shown(textColumn), valueColumn.isEmpty() ? Value{} : row[valueColumn],
                           detailColumn.isEmpty() ? QString{} : shown(detailColumn)});
    }
    return choices;
}

tcombobox::tcombobox(Workstation& ws, Style style, const QString& picture) : Field{ws}, mask_{picture}
{
    setItemDelegate(new DetailDelegate{this});
    setMaxVisibleItems(15);
    if (style == Style::Typed) {
        setEditable(true);
        setInsertPolicy(NoInsert);
        // Qt gives an editable combo a completer, which would add the rest of a matching entry to
        // what is being typed.
        setCompleter(nullptr);
        // Qt would choose an entry whenever the window loses the focus.
        disconnect(lineEdit(), &QLineEdit::editingFinished, nullptr, nullptr);
        // `textEdited` is not sent for `setEditText`, so correcting the text does not call
        // `edited` again. The text is copied because `edited` still reads it after it has replaced
        // the line's text.
        connect(lineEdit(), &QLineEdit::textEdited, this,
                [this, &ws](const QString& typed) { guarded(ws, [&] { edited(QString{typed}); }); });
    }
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QComboBox::activated, this, [this, &ws](int index) { guarded(ws, [&] { picked(index); }); });
}

void tcombobox::setChoices(Choices choices)
{
    choices_ = withValues(std::move(choices));
    clear();
    for (const Choice& choice : choices_)
        addItem(choice.text, choice.detail);
    // Qt makes the first entry added to an empty combo current by itself. This selects the entry
    // of the kept value instead, or none when the new list lacks it.
    display(value_);
    updateGeometry();
}

void tcombobox::setChoices(const QStringList& texts)
{
    Choices choices;
    for (const QString& text : texts)
        choices.push_back({text});
    setChoices(std::move(choices));
}

void tcombobox::setPicture(const QString& picture)
{
    mask_ = TextMask{picture};
    display(value_);
    updateGeometry();
}

void tcombobox::setColumns(int characters)
{
    columns_ = characters;
    updateGeometry();
}

int tcombobox::chosen() const
{
    return indexOf(choices_, value_);
}

// An index out of range, such as -1, empties the field: it then holds 0 or an empty text,
// depending on the entries.
void tcombobox::choose(int index)
{
    if (index >= 0 && index < std::ssize(choices_))
        setValue(choices_[index].value);
    else
        setValue(valueOfUnlisted({}));
}

// The first entry stands for the type of them all. With the values 10 and 20, typing "abc" gives
// 0; with text values it gives "abc". Without entries the present value decides.
Value tcombobox::valueOfUnlisted(const QString& text) const
{
    const Value& sample = choices_.empty() ? value_ : choices_.front().value;
    return sample.type() == Value::Type::Number ? Value{0} : Value{text};
}

QSize tcombobox::sizeHint() const
{
    const int digit = fontMetrics().horizontalAdvance('0');
    int width = (columns_ > 0 ? columns_ : mask_.length()) * digit;
    if (width == 0) {
        width = (choices_.empty() ? 15 : 3) * digit;
        // The width so far is the lower bound, so the widest entry wins, up to 45 digits. With
        // digits of 8 pixels it starts at 24; entries of 100 and 50 pixels leave it at 100, and
        // the box asks for 140.
        for (const Choice& choice : choices_)
            width = std::clamp(fontMetrics().horizontalAdvance(choice.text), width, 45 * digit);
    }
    return {width + 5 * digit, QComboBox::minimumSizeHint().height()};
}

void tcombobox::showPopup()
{
    // The column's size hint includes the details, so the open list may be wider than the box.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 3 * fontMetrics().horizontalAdvance('0'));
    QComboBox::showPopup();
}

void tcombobox::display(const Value& value)
{
    const bool isText = value.type() == Value::Type::Text;
    // Null becomes the empty value of the entries' type, so `value` gives 0 for a combo of
    // numbers. A text loses its trailing blanks, as the entries' texts do.
    value_ = value.isNull() ? valueOfUnlisted({}) : isText ? Value{trimRight(value.text())} : value;
    const int index = chosen();
    setCurrentIndex(index);
    if (!isEditable())
        return;

    // `accepted_` must equal what the line shows, since `edited` measures the next change against
    // it. A number that no entry has is shown as an empty line.
    accepted_ = mask_.shown(index >= 0 ? choices_[index].text : isText ? value.text() : QString{});
    setEditText(accepted_);
    if (isCurrent())
        entered();
    else
        left();
}

void tcombobox::picked(int index)
{
    if (index < 0 || index >= std::ssize(choices_))
        return;
    display(choices_[index].value);
    // Of two entries with one value the user's stays, or the arrows could not pass them.
    setCurrentIndex(index);
    changed();
}

void tcombobox::edited(const QString& typed)
{
    const std::optional<QString> fitting = mask_.conform(typed);
    // When the mask refuses the text, removing characters from the end still counts; anything else
    // brings back the last accepted text. After "123", a refused "12" stands, while a refused "13"
    // turns into "123" again.
    accepted_ = fitting.value_or(typed.size() < accepted_.size() && accepted_.startsWith(typed) ? typed : accepted_);
    if (accepted_ != typed) {
        const int caret = lineEdit()->cursorPosition();
        setEditText(accepted_);
        // The caret moves by the difference in length: if "12a" with the caret at 3 goes back to
        // "12", it lands at 2.
        lineEdit()->setCursorPosition(caret + static_cast<int>(accepted_.size() - typed.size()));
    }

    const QString text = mask_.stored(accepted_);
    const auto entry = std::ranges::find(choices_, text, &Choice::text);
    // A typed text that equals an entry's text takes that entry's value, so `chosen` finds it as
    // if it had been picked.
    value_ = entry == choices_.end() ? valueOfUnlisted(text) : entry->value;
    changed();
}

bool tcombobox::wantsKey(QKeyCombination key) const
{
    return isUpOrDown(key) && !choices_.empty();
}

void tcombobox::entered()
{
    if (isEditable())
        lineEdit()->selectAll();
    update();
}

void tcombobox::left()
{
    // This also drops the selection, and a text longer than the box shows its beginning.
    if (isEditable())
        lineEdit()->setCursorPosition(0);
    update();
}

void tcombobox::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    if (isEditable() || !isCurrent())
        return;

    // A list shows no caret, and the style marks it too faintly to be found.
    QPainter painter{this};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen({palette().highlight(), 2});
    painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 3, 3);
}

ListBox::ListBox(Workstation& ws) : Field{ws}
{
    setFocusPolicy(Qt::TabFocus);
    setUniformItemSizes(true);
    setItemDelegate(new DetailDelegate{this});
    connect(this, &QListWidget::itemSelectionChanged, this, [this, &ws] {
        if (!isDisplaying_)
            guarded(ws, [this] { changed(); });
    });
}

void ListBox::setChoices(Choices choices)
{
    const QScopedValueRollback quiet{isDisplaying_, true};
    // This must be read before `choices_` is replaced, because `value` looks the selected row up
    // there.
    const Value kept = value();
    choices_ = withValues(std::move(choices));
    clear();
    // In one insertion: a list of tens of thousands of lines stays quick to fill.
    QStringList texts;
    texts.reserve(std::ssize(choices_));
    for (const Choice& choice : choices_)
        texts << choice.text;
    addItems(texts);
    for (int row = 0; row < std::ssize(choices_); ++row)
        if (!choices_[row].detail.isEmpty())
            item(row)->setData(detailRole, choices_[row].detail);
    display(kept);
}

Value ListBox::value() const
{
    const QModelIndexList selected = selectedIndexes();
    return selected.isEmpty() ? Value{} : choices_[selected.front().row()].value;
}

void ListBox::display(const Value& value)
{
    const QScopedValueRollback quiet{isDisplaying_, true};
    clearSelection();
    // `Select` only adds to the selection, so the old row has to be cleared first. A value that is
    // not listed gives row -1, and nothing is selected.
    setCurrentRow(indexOf(choices_, value), QItemSelectionModel::Select);
}

bool ListBox::wantsKey(QKeyCombination key) const
{
    return isUpOrDown(key);
}

tcheckbox::tcheckbox(Workstation& ws, const QString& caption) : QCheckBox{qtCaption(caption)}, Field{ws}
{
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QCheckBox::clicked, this, [this, &ws] { guarded(ws, [this] { changed(); }); });
}

Value tcheckbox::value() const
{
    return isNumeric_ ? Value{isChecked() ? 1 : 0} : Value{isChecked()};
}

void tcheckbox::display(const Value& value)
{
    // The type last given decides what `value` returns: after a 1, unticking gives 0 rather than a
    // logical false. Null leaves the type as it was.
    if (!value.isNull())
        isNumeric_ = value.type() == Value::Type::Number;
    setChecked(value.flag());
}

bool tcheckbox::takeAccessKey(QChar letter)
{
    if (!hasAccessKey(text(), letter))
        return false;
    // If the move is refused, the box keeps its tick, but the key still counts as taken.
    if (form()->moveTo(*this))
        click();
    return true;
}

void tcheckbox::typeKey(QKeyEvent& event)
{
    if (event.key() == Qt::Key_Space)
        click();
}

OptionGroup::OptionGroup(Workstation& ws, const QStringList& captions, Qt::Orientation orientation) : Field{ws}
{
    auto* layout =
        new QBoxLayout{orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this};
    layout->setContentsMargins({});
    for (const QString& caption : captions) {
        auto* added = new QRadioButton{qtCaption(caption)};
        // In an exclusive group Qt refuses to untick the last ticked button, so `display` could
        // not show 0.
        added->setAutoExclusive(false);
        added->setFocusPolicy(Qt::TabFocus);
        layout->addWidget(added);
        options_.push_back(added);
        connect(added, &QRadioButton::clicked, this,
                [this, &ws, number = static_cast<int>(options_.size())] { guarded(ws, [&] { pick(number); }); });
    }
    OptionGroup::display(1);
}

void OptionGroup::display(const Value& value)
{
    const int number = value.number().toInt();
    // A number without an option counts as none: of three options, 3 is chosen, but 4 gives 0.
    chosen_ = number >= 1 && number <= std::ssize(options_) ? number : 0;
    for (int each = 1; each <= std::ssize(options_); ++each)
        option(each).setChecked(each == chosen_);
    if (options_.empty())
        return;
    // Focus given to the group goes to the chosen option, or to the first when none is chosen. If
    // the group is already current, the focus has to follow the new choice.
    setFocusProxy(&option(std::max(chosen_, 1)));
    if (isCurrent())
        setFocus();
}

void OptionGroup::pick(int number)
{
    const bool isNew = number != chosen_;
    // This runs even for the option already chosen, because a click on it has just unticked it.
    display(number);
    if (isNew)
        changed();
}

bool OptionGroup::takeAccessKey(QChar letter)
{
    for (int number = 1; number <= std::ssize(options_); ++number) {
        if (isOffered(number) && hasAccessKey(option(number).text(), letter)) {
            if (form()->moveTo(*this))
                pick(number);
            return true;
        }
    }
    return false;
}

bool OptionGroup::isOffered(int number) const
{
    // `isVisibleTo` asks whether the option itself is hidden; `isVisible` would also be false
    // while the group's page is not showing.
    return option(number).isEnabled() && option(number).isVisibleTo(this);
}

bool OptionGroup::wantsKey(QKeyCombination key) const
{
    return isUpOrDown(key);
}

void OptionGroup::typeKey(QKeyEvent& event)
{
    const bool isBack = event.key() == Qt::Key_Up || event.key() == Qt::Key_Left;
    const bool isOn =
        event.key() == Qt::Key_Down || event.key() == Qt::Key_Right || (event.key() == Qt::Key_Space && chosen_ == 0);
    if (!isBack && !isOn)
        return;
    const int step = isBack ? -1 : 1;
    // Options that are not offered are passed over, and there is no wrapping at the ends. From 1,
    // with 2 disabled, Down picks 3. With none chosen, Down or Space starts at 1, and Up finds
    // nothing.
    for (int number = chosen_ + step; number >= 1 && number <= std::ssize(options_); number += step)
        if (isOffered(number))
            return pick(number);
}

} // namespace korvel
