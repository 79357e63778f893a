/*
 * Implements a one-line box for text, numbers and dates, a stepping number box built on it, and a
 * multi-line text box. The kind of value last displayed decides how the one-line box formats,
 * limits and reads what is typed. A key goes through `typeKey` to Qt, whose `textEdited` signal
 * runs `edited`; that conforms the text, restores or accepts it, and derives the value from it.
 * `check` then refuses unreadable content or shows the value formatted again. Because `display`
 * sets value, text and readability together, the stepping box changes its number through it too.
 */
#include "framework/controls/editor.h"

#include "framework/protocol/entry.h"
#include "framework/protocol/form.h"
#include "framework/protocol/handler.h"
#include "platform/value/picture.h"
#include "platform/value/text.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace korvel {
namespace {

constexpr int dateLength = 10;
constexpr int usualColumns = 20;
constexpr int mostColumns = 50;
constexpr int arrowsWidth = 18;

bool isNumber(const Value& value)
{
    return value.type() == Value::Type::Number;
}

bool isDay(const Value& value)
{
    return value.type() == Value::Type::Date || value.type() == Value::Type::DateTime;
}

/// Whether the text is the whole with one run of characters taken out.
bool isCutFrom(const QString& text, const QString& whole)
{
    // `kept` is the length of the common start; what follows it must be the end of `whole`. For
    // "1.50000" against "1.500,00" it is 5, and the remaining "00" matches. Repeated characters
    // can make a longer text pass as well, so the caller compares the sizes first.
    const auto kept = std::ranges::mismatch(text, whole).in1 - text.begin();
    return whole.endsWith(text.mid(kept));
}

QString decimalsNotice(int decimals)
{
    if (decimals == 0)
        return "Este campo não aceita casas decimais.";
    return QString{"Este campo aceita no máximo %1 %2."}.arg(decimals).arg(decimals == 1 ? "casa decimal"
                                                                                         : "casas decimais");
}

Value emptyLike(const Value& value)
{
    // Keeps the kind of the box when there is no value to hold, since that kind selects the mask
    // for the next key. Kinds not listed become text.
    switch (value.type()) {
    case Value::Type::Number: return 0;
    case Value::Type::Date: return Date{};
    case Value::Type::DateTime: return DateTime{};
    default: return "";
    }
}

} // namespace

Editor::Editor(Workstation& ws, const Value& start, const QString& picture) : Field{ws}, picture_{picture}
{
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Qt emits `textEdited` for the user's edits but not for `setText`, so the corrections made in
    // `edited` and `display` do not come back here.
    connect(this, &QLineEdit::textEdited, this,
            [this, &ws](const QString& typed) { guarded(ws, [&] { edited(QString{typed}); }); });
    // A virtual call would not reach a derived class during construction; the qualified name makes
    // that plain.
    Editor::display(start);
}

void Editor::setPicture(const QString& picture)
{
    picture_ = picture;
    display(value_);
}

void Editor::setLength(int characters)
{
    length_ = characters;
    updateGeometry();
}

void Editor::setColumns(int characters)
{
    columns_ = characters;
    updateGeometry();
}

void Editor::setPassword(bool password)
{
    setEchoMode(password ? Password : Normal);
    setStyleSheet(password ? "lineedit-password-character: 42" : "");
}

QSize Editor::sizeHint() const
{
    // A capacity of 0 means no known limit and gives 20 columns; a capacity of 80 is held to 50.
    // Columns set explicitly are not capped.
    const int fitting = capacity() > 0 ? std::min(capacity(), mostColumns) : usualColumns;
    const int columns = columns_ > 0 ? columns_ : fitting;
    return {(columns + 2) * fontMetrics().horizontalAdvance('0'), QLineEdit::sizeHint().height()};
}

/// The picture's, else the source's, else one that fits the number in hand.
QString Editor::numberPicture() const
{
    // With "@Z 999.99" the part after the first space, "999.99", is the picture. "@Z" alone leaves
    // nothing, so the next source is tried.
    const QString places = picture_.startsWith('@') ? picture_.section(' ', 1) : picture_;
    if (!places.isEmpty())
        return places;
    if (!source().picture.isEmpty())
        return source().picture;
    // With no length and two decimals this yields "9999999999.99", which also makes the capacity
    // 13.
    return QString(length_ > 0 ? length_ : 10, '9') + (decimals_ > 0 ? '.' + QString(decimals_, '9') : QString{});
}

int Editor::capacity() const
{
    if (isDay(value_))
        return dateLength;
    if (isNumber(value_))
        return static_cast<int>(numberPicture().size());
    // A mask with a length of its own wins over `length_`, and `length_` over the width of the
    // source.
    if (const int masked = TextMask{picture_}.length())
        return masked;
    return length_ > 0 ? length_ : source().width;
}

QString Editor::format() const
{
    if (isDay(value_))
        return value_.isEmpty() ? QString{} : value_.date().toLongText();
    if (!isNumber(value_))
        return TextMask{picture_}.shown(value_.text());
    if (value_.isEmpty() && picture_.startsWith('@') && picture_.section(' ', 0, 0).contains('Z', Qt::CaseInsensitive))
        return {};
    return formatPicture(value_, numberPicture(), ws.program.decimalMark).trimmed();
}

void Editor::display(const Value& value)
{
    // Null empties the box without changing its kind; a value of another kind switches it.
    if (value.isNull())
        value_ = emptyLike(value_);
    else
        value_ = value.type() == Value::Type::Text ? Value{trimRight(value.text())} : value;
    if (isNumber(value_))
        decimals_ = std::max(decimals_, value_.number().decimals());

    // Whatever unreadable text was in the box is replaced here, so an earlier failure to read must
    // not outlive it.
    isReadable_ = true;
    accepted_ = format();
    setAlignment(Qt::AlignVCenter | (isNumber(value_) ? Qt::AlignRight : Qt::AlignLeft));
    setPlaceholderText(isDay(value_) ? "  /  /" : "");
    setText(accepted_);
    if (isCurrent())
        selectAll();
    else
        setCursorPosition(0);
    updateGeometry();
}

std::optional<QString> Editor::conform(const QString& typed) const
{
    if (isDay(value_))
        return conformDate(typed);
    if (isNumber(value_))
        return NumberMask{numberPicture(), ws.program.decimalMark}.admits(typed) ? std::optional{typed} : std::nullopt;
    // Tested before the mask, so a text that is too long is refused whole rather than cut.
    if (capacity() > 0 && typed.size() > capacity())
        return std::nullopt;
    return TextMask{picture_}.conform(typed);
}

std::optional<Value> Editor::read(const QString& shown) const
{
    if (isNumber(value_))
        return NumberMask{numberPicture(), ws.program.decimalMark}.read(shown);
    if (!isDay(value_))
        return TextMask{picture_}.stored(shown);

    // An empty date can mean an empty box or a text that is no date. Slashes alone count as empty;
    // anything else left over makes the text unreadable.
    const Date date = completeYear(shown, yearTolerance.value_or(-1), ws.program.yearWindow);
    if (date.isEmpty() && !QString{shown}.remove('/').isEmpty())
        return std::nullopt;
    return value_.type() == Value::Type::Date ? Value{date} : Value{DateTime{date}};
}

void Editor::edited(const QString& typed)
{
    // A deletion always goes through, or a stored value that does not fit the picture could not be corrected.
    const std::optional<QString> fitting = conform(typed);
    const bool isDeletion = typed.size() < accepted_.size() && isCutFrom(typed, accepted_);
    // What fits is shown as conformed, a deletion that does not fit stays as typed, and any other
    // edit falls back to the last accepted text.
    QString shown = fitting.value_or(isDeletion ? typed : accepted_);
    // Once the decimal mark is deleted the points left group thousands: "1.500,00" becomes 1500, not 1,5.
    const QChar mark = ws.program.decimalMark;
    if (isNumber(value_) && isDeletion && accepted_.contains(mark) && !shown.contains(mark))
        shown.remove(mark == ',' ? '.' : ',');
    if (shown != typed) {
        // Read before `setText`, which moves the caret to the end. Normally the caret shifts by
        // the change in length: at 2 in a text that grows from 2 to 3 characters, it goes to 3.
        // After a deletion inside the text it stays where it was.
        const int caret = cursorPosition();
        const bool staysLeft = isDeletion && caret < typed.size();
        setText(shown);
        setCursorPosition(staysLeft ? caret : caret + static_cast<int>(shown.size() - typed.size()));
    }
    if (!fitting && !isDeletion) {
        ws.prompts.bell();
        // A digit that would be rounded away is refused, and the user is told why the box took no more.
        if (const NumberMask mask{numberPicture(), mark}; isNumber(value_) && mask.exceedsDecimals(typed))
            ws.prompts.notice(decimalsNotice(mask.decimals()));
        // The refused key had replaced the whole selection; selecting again lets the next key
        // replace the content as this one would have.
        if (wasAllSelected_)
            selectAll();
        // Leaves `accepted_`, `value_` and `wasEdited_` as they were, and reports no change.
        return;
    }

    accepted_ = shown;
    const std::optional<Value> value = read(shown);
    isReadable_ = value.has_value();
    // An unreadable text gives an empty value of the same kind, so `value()` alone cannot tell it
    // from an empty box; `isReadable_` does, and `check` relies on it.
    value_ = value.value_or(emptyLike(value_));
    wasEdited_ = true;
    changed();
}

bool Editor::isFull() const
{
    if (isNumber(value_))
        return NumberMask{numberPicture(), ws.program.decimalMark}.isFull(text());
    return capacity() > 0 && text().size() >= capacity();
}

void Editor::typeKey(QKeyEvent& event)
{
    // Both flags must be set before the key is passed on, because `edited` runs during that call
    // and uses them.
    wasEdited_ = false;
    wasAllSelected_ = hasSelectedText() && selectedText() == text();
    // The keypad's decimal key types the decimal mark, whatever the keyboard's layout gives it.
    const bool isDecimalKey = event.modifiers().testFlag(Qt::KeypadModifier) &&
                              (event.key() == Qt::Key_Period || event.key() == Qt::Key_Comma);
    if (isNumber(value_) && isDecimalKey) {
        QKeyEvent mark{event.type(), event.key(), event.modifiers(), QString{ws.program.decimalMark}};
        Field::typeKey(mark);
    } else {
        Field::typeKey(event);
    }

    // Backspace and other unprintable keys do not pass the focus on, nor does a digit typed in the
    // middle of a full box.
    const bool typedLast = wasEdited_ && !event.text().isEmpty() && event.text().front().isPrint() &&
                           cursorPosition() == text().size() && isFull();
    // The handlers run by `changed()` may already have moved the focus, hence the test for the
    // current field.
    if (typedLast && !ws.component<Keyboard>().confirm && isCurrent())
        form()->moveOn();
}

Verdict Editor::check()
{
    if (!isReadable_) {
        ws.prompts.notice(isDay(value_) ? "Data inválida." : "Valor inválido.");
        return Verdict::Refuse;
    }
    Editor::display(value_);
    return Verdict::Accept;
}

void Editor::entered()
{
    selectAll();
}

void Editor::focusOutEvent(QFocusEvent* event)
{
    // The selection belongs to the current field, whatever becomes of Qt's focus.
    const bool keepsSelection = isCurrent() && hasSelectedText() && selectedText() == text();
    QLineEdit::focusOutEvent(event);
    if (keepsSelection)
        selectAll();
}

void Editor::left()
{
    // Drops the selection and brings the start of a long text back into view.
    setCursorPosition(0);
}

tspinner::tspinner(Workstation& ws, Decimal lowest, Decimal highest, const QString& picture)
    : Editor{ws, std::clamp(Decimal{0}, lowest, highest), picture}, lowest{lowest}, highest{highest}
{
    auto* arrows = new QVBoxLayout{this};
    arrows->setContentsMargins({});
    arrows->setSpacing(0);
    for (const int sign : {1, -1}) {
        auto* arrow = new QToolButton;
        arrow->setArrowType(sign > 0 ? Qt::UpArrow : Qt::DownArrow);
        arrow->setAutoRepeat(true);
        // Clicking an arrow leaves the focus where it is.
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setCursor(Qt::ArrowCursor);
        arrow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
        arrow->setFixedWidth(arrowsWidth);
        arrows->addWidget(arrow, 1, Qt::AlignRight);
        connect(arrow, &QToolButton::clicked, this,
                [this, &ws, sign] { guarded(ws, [&] { spin(increment * sign); }); });
    }
    setTextMargins(0, 0, arrowsWidth, 0);
}

QSize tspinner::sizeHint() const
{
    return Editor::sizeHint() + QSize{arrowsWidth, 0};
}

void tspinner::spin(Decimal by)
{
    if (isReadOnly())
        return;
    // A step past a limit stops on it: from 0 to 10 by 4 the numbers are 0, 4, 8, 10, and the next
    // step down gives 6.
    display(std::clamp(value().number() + by, lowest, highest));
    changed();
}

Verdict tspinner::check()
{
    // Typed numbers are not clamped as steps are, so the range is enforced here, before the base
    // class tests readability and formats.
    if (value().number() >= lowest && value().number() <= highest)
        return Editor::check();
    const auto shown = [this](Decimal limit) { return limit.toString().replace('.', ws.program.decimalMark); };
    ws.prompts.notice("Informe um valor de " + shown(lowest) + " a " + shown(highest) + ".");
    return Verdict::Refuse;
}

bool tspinner::wantsKey(QKeyCombination key) const
{
    // Compares the whole combination, so Up with Shift held does not match and goes to the editor
    // as an ordinary key.
    return key == Qt::Key_Up || key == Qt::Key_Down;
}

void tspinner::typeKey(QKeyEvent& event)
{
    if (wantsKey(event.keyCombination()))
        spin(event.key() == Qt::Key_Up ? increment : -increment);
    else
        Editor::typeKey(event);
}

Memo::Memo(Workstation& ws, int columns, int lines) : Field{ws}, characters_{columns, lines}
{
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QPlainTextEdit::textChanged, this, [this, &ws] { guarded(ws, [this] { changed(); }); });
}

QSize Memo::sizeHint() const
{
    return {(characters_.width() + 2) * fontMetrics().horizontalAdvance('0'),
            (characters_.height() + 1) * fontMetrics().lineSpacing()};
}

void Memo::display(const Value& value)
{
    // Unlike `textEdited`, `textChanged` also fires for `setPlainText`; unblocked, showing a value
    // would be reported as a change by the user.
    const QSignalBlocker quiet{this};
    setPlainText(trimRight(value.text()));
}

bool Memo::wantsKey(QKeyCombination key) const
{
    return key == Qt::Key_Up || key == Qt::Key_Down || (key == Qt::Key_Return && !isReadOnly());
}

} // namespace korvel
