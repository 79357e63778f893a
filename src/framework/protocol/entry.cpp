/*
 * Checks and reshapes text as it is typed, against pictures for texts and numbers and the slashed
 * form of dates. The mask constructors take a picture apart once, and the methods work from the
 * places or digit counts kept then. Each check gets the whole text, not the last key, and an empty
 * optional means that the text does not fit. For numbers, admits is the looser test, for one still
 * being typed, and builds on read, which gives the value.
 */
#include "framework/protocol/entry.h"

#include "platform/value/text.h"

#include <QRegularExpression>

namespace korvel {
namespace {

/// A picture is its function letters, as in "@R! ", and then its places.
struct PictureParts {
    QString functions;
    QString places;
};

PictureParts partsOf(const QString& picture)
{
    if (!picture.startsWith('@'))
        return {{}, picture};
    // "@R 99-9" splits at its first blank into "@R" and "99-9". "@!" leaves no places, and so no
    // limit on the length.
    return {picture.section(' ', 0, 0).toUpper(), picture.section(' ', 1)};
}

bool isLiteral(QChar place)
{
    // Either case counts, so an "x" in a picture is a place and not a literal.
    return !QStringView{u"9#ANX!"}.contains(place.toUpper());
}

bool takes(QChar place, QChar character)
{
    switch (place.toUpper().unicode()) {
    case '9': return character.isDigit();
    case '#': return character.isDigit() || character == ' ' || character == '-' || character == '+';
    case 'A': return character.isLetter();
    case 'N': return character.isLetterOrNumber();
    default: return true;
    }
}

int digitsIn(const QString& text)
{
    return static_cast<int>(std::ranges::count_if(text, [](QChar character) { return character.isDigit(); }));
}

/// Without the blanks and the per cent sign that a picture may add.
QString bareNumber(const QString& typed)
{
    return QString{typed}.remove(' ').remove('%');
}

} // namespace

TextMask::TextMask(const QString& picture)
{
    const auto [functions, places] = partsOf(picture);
    places_ = places;
    upperCase_ = functions.contains('!');
    dropsLiterals_ = functions.contains('R');
}

std::optional<QString> TextMask::conform(const QString& typed) const
{
    if (places_.isEmpty())
        return upperCase_ ? typed.toUpper() : typed;

    QString text;
    for (const QChar character : typed) {
        // Literals come with the character after them, so that Backspace can pass them.
        qsizetype place = text.size();
        // Stops at a literal when that very character was typed, so literals may be typed or left
        // out.
        while (place < places_.size() && isLiteral(places_[place]) && places_[place] != character)
            ++place;
        const bool fits = place < places_.size() && (isLiteral(places_[place]) || takes(places_[place], character));
        if (fits) {
            // With "99-9", the "3" of "123" finds "12" in text and place at 3: the skipped "-"
            // goes in first, which gives "12-3".
            text += places_.mid(text.size(), place - text.size());
            text += upperCase_ || places_[place] == '!' ? character.toUpper() : character;
        } else if (!isLiteral(character) || !places_.contains(character)) {
            // Only a literal that an edit has shifted out of its place is dropped silently.
            return std::nullopt;
        }
    }
    return text;
}

QString TextMask::shown(const QString& stored) const
{
    const QString content = trimRight(stored);
    if (!dropsLiterals_)
        return content;

    QString text;
    for (const QChar character : content) {
        // With "99999-999", "12345678" is shown as "12345-678", while "12345" gets no "-" at its
        // end. Characters beyond the picture are added as they are.
        while (text.size() < places_.size() && isLiteral(places_[text.size()]))
            text += places_[text.size()];
        text += character;
    }
    return text;
}

QString TextMask::stored(const QString& shown) const
{
    QString text;
    // Literals are left out by position, not by character, so the text must have them in place, as
    // conform and shown put them.
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (!dropsLiterals_ || i >= places_.size() || !isLiteral(places_[i]))
            text += shown[i];
    return trimRight(text);
}

NumberMask::NumberMask(const QString& picture, QChar decimalMark)
    : decimalMark_{decimalMark}, groupMark_{decimalMark == ',' ? '.' : ','}
{
    const QString places = partsOf(picture).places.replace('#', '9');
    // The picture itself has a point before its decimals, whatever the decimal mark is:
    // "999,999.99" gives 6 whole digits and 2 decimals.
    wholeDigits_ = digitsIn(places.section('.', 0, 0));
    decimals_ = digitsIn(places.section('.', 1));
}

bool NumberMask::admits(const QString& typed) const
{
    const QString text = bareNumber(typed);
    if (read(text))
        return true;
    // Points that may still group thousands, as in "1.234" on its way to "1.234,56", are not a number yet.
    const QRegularExpression grouping{QString{R"(^-?\d{1,3}(\%1\d{3})*\%1\d{0,3}$)"}.arg(groupMark_)};
    // The last group is counted as if it were complete: "1.2" has 2 digits, less 1, plus 3, and so
    // needs room for 4.
    const auto lastGroup = text.section(groupMark_, -1).size();
    return grouping.match(text).hasMatch() && digitsIn(text) - lastGroup + 3 <= wholeDigits_;
}

std::optional<Decimal> NumberMask::read(const QString& typed) const
{
    QString text = bareNumber(typed);
    // However many digits follow it, a lone point is the decimal mark: 1.5 and 1.500 are one number.
    if (!text.contains(decimalMark_) && text.count(groupMark_) == 1)
        text.replace(groupMark_, decimalMark_);

    // Without a mark this is -1, and left(-1) gives the entire text.
    const auto mark = text.indexOf(decimalMark_);
    QString whole = text.left(mark);
    // Groups must be complete here: "1.234,5" is read, "1.23,5" is not.
    const QRegularExpression grouped{QString{R"(^-?\d{1,3}(\%1\d{3})+$)"}.arg(groupMark_)};
    if (whole.contains(groupMark_) && !grouped.match(whole).hasMatch())
        return std::nullopt;
    whole.remove(groupMark_);

    // Leading zeros stay outside the captured digits and take no room: "007" counts as one digit.
    static const QRegularExpression number{R"(^(-?)0*(\d*)(?:\.(\d*))?$)"};
    const auto parts = number.match(mark < 0 ? whole : whole + '.' + text.mid(mark + 1));
    if (!parts.hasMatch() || parts.capturedLength(2) > wholeDigits_ || parts.capturedLength(3) > decimals_)
        return std::nullopt;
    // The added zeros put a digit on both sides of the point: ",5" becomes "0.50", and the empty
    // text "0.0".
    return Decimal::parse(parts.captured(1) + '0' + parts.captured(2) + '.' + parts.captured(3) + '0');
}

bool NumberMask::exceedsDecimals(const QString& typed) const
{
    return typed.contains(decimalMark_) && (decimals_ == 0 || digitsIn(typed.section(decimalMark_, 1)) > decimals_);
}

bool NumberMask::isFull(const QString& typed) const
{
    // With decimals, the whole digits never fill the box, as the mark may still follow: for
    // "99.99", "12" is not full and "12,34" is.
    if (decimals_ == 0)
        return digitsIn(typed) >= wholeDigits_;
    return typed.contains(decimalMark_) && digitsIn(typed.section(decimalMark_, 1)) == decimals_;
}

std::optional<QString> conformDate(const QString& typed)
{
    // Starts with one empty part, so that last() has something to add to. Only the form is
    // checked, not the calendar: "99/99" passes.
    QStringList parts{QString{}};
    for (const QChar character : typed) {
        const bool isYear = parts.size() == 3;
        if (character.isDigit()) {
            // A digit that finds the day or month complete opens the next part; a fifth digit of
            // the year is refused.
            if (parts.last().size() < (isYear ? 4 : 2))
                parts.last() += character;
            else if (!isYear)
                parts << character;
            else
                return std::nullopt;
        } else if (QStringView{u"/-.,"}.contains(character) && !isYear) {
            parts << QString{};
        } else {
            return std::nullopt;
        }
    }
    // A slash typed after one digit completes the day or the month; one further left is being corrected.
    if (parts.size() > 1 && parts.last().isEmpty() && parts[parts.size() - 2].size() == 1)
        parts[parts.size() - 2].prepend('0');
    return parts.join('/');
}

Date completeYear(const QString& typed, int tolerance, int yearWindow)
{
    // Of a year typed short, its last two digits count.
    const QString year = typed.section('/', 2).trimmed();
    const QString lastDigits = year.right(2);
    // With a tolerance of 30, "25" is parsed with the window of 100, and "75" with yearWindow. A
    // missing year also goes to the second call.
    if (!year.isEmpty() && year.size() < 4 && lastDigits.toInt() <= tolerance)
        return Date::parse(typed.section('/', 0, 1) + '/' + lastDigits, 100);
    return Date::parse(typed, yearWindow);
}

bool isStorable(Date date)
{
    return date.isEmpty() || (date.year() >= 1753 && date.year() <= 9999);
}

} // namespace korvel
