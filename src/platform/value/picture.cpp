#include "platform/value/picture.h"

#include "platform/system/runtime_error.h"
#include "platform/value/text.h"

#include <algorithm>

namespace korvel {

namespace {

/// "@R! 999-XX" has the functions "R!" and the places "999-XX".
struct Picture {
    QString functions;
    QString places;

    bool has(char function) const { return functions.contains(function); }
};

Picture parsePicture(const QString& text)
{
    if (!text.startsWith('@'))
        return {{}, text};
    const Picture picture{text.section(' ', 0, 0).mid(1).toUpper(), text.section(' ', 1)};
    const auto isKnown = [](QChar function) { return QStringView{u"R!ZDE"}.contains(function); };
    if (picture.functions.isEmpty() || !std::ranges::all_of(picture.functions, isKnown))
        raiseError(ErrorCode::InvalidArgument, "Máscara inválida: " + text);
    return picture;
}

bool isDigitPlace(QChar place)
{
    return place == u'9' || place == u'#';
}

bool isCharacterPlace(QChar place)
{
    return QStringView{u"9#XxAaNn!"}.contains(place);
}

QString formatText(const QString& text, const Picture& picture)
{
    QString shown = picture.places.isEmpty() ? text : picture.places;
    qsizetype next = 0;
    for (qsizetype position = 0; position < picture.places.size(); ++position) {
        const QChar place = picture.places[position];
        if (isCharacterPlace(place)) {
            const QChar character = next < text.size() ? text[next] : u' ';
            shown[position] = place == u'!' ? character.toUpper() : character;
        }
        if (isCharacterPlace(place) || !picture.has('R'))
            ++next;
    }
    // One character at a time, since the upper case of a whole text may be longer than the text.
    if (picture.has('!'))
        std::ranges::transform(shown, shown.begin(), [](QChar character) { return character.toUpper(); });
    return shown;
}

/// Lays a signed whole number over the places from the right; nothing when it does not fit.
std::optional<QString> fillWholePlaces(QString places, QString digits, QChar thousandsMark)
{
    for (qsizetype position = places.size() - 1; position >= 0; --position) {
        QChar& place = places[position];
        const bool digitFollows = !digits.isEmpty() && digits.back() != u'-';
        if (place == u',' && digitFollows) {
            place = thousandsMark;
        } else if (place == u',' || isDigitPlace(place)) {
            place = digits.isEmpty() ? u' ' : digits.back();
            digits.chop(1);
        }
    }
    return digits.isEmpty() ? std::optional{places} : std::nullopt;
}

QString formatNumber(Decimal number, const QString& places, QChar decimalMark)
{
    if (places.isEmpty())
        return number.toString().replace('.', decimalMark);

    // Several points are the punctuation of a code, as in "999.999.999-99".
    const qsizetype point = places.count('.') == 1 ? places.indexOf('.') : places.size();
    QString fraction = places.mid(point);
    const QString digits = number.toString(static_cast<int>(std::ranges::count_if(fraction, isDigitPlace)));
    QString wholeDigits = digits.section('.', 0, 0);

    qsizetype next = wholeDigits.size() + 1;
    for (QChar& place : fraction) {
        if (isDigitPlace(place))
            place = next < digits.size() ? digits[next++] : u'0';
        else if (place == u'.')
            place = decimalMark;
    }

    const QChar thousandsMark = decimalMark == u',' ? u'.' : u',';
    auto whole = fillWholePlaces(places.left(point), wholeDigits, thousandsMark);
    if (!whole && digits.contains('.') && (wholeDigits == "0" || wholeDigits == "-0"))
        whole = fillWholePlaces(places.left(point), wholeDigits.chopped(1), thousandsMark);
    return whole ? *whole + fraction : QString{places.size(), QChar{'*'}};
}

QString format(const Value& value, const Picture& picture, QChar decimalMark)
{
    switch (value.type()) {
    case Value::Type::Null: return blanks(static_cast<int>(picture.places.size()));
    case Value::Type::Logical: return value.flag() ? "T" : "F";
    case Value::Type::Number:
        return formatNumber(value.number(), picture.places, picture.has('E') ? u',' : decimalMark);
    case Value::Type::Text: return formatText(value.text(), picture);
    case Value::Type::Date: return value.date().toShortText();
    case Value::Type::DateTime:
        if (picture.functions.isEmpty() && picture.places.isEmpty())
            return value.date().toShortText() + ' ' + value.dateTime().timeText();
        return value.date().toShortText();
    }
    Q_UNREACHABLE();
}

} // namespace

QString formatPicture(const Value& value, const QString& picture, QChar decimalMark)
{
    const Picture parsed = parsePicture(picture);
    QString shown = format(value, parsed, decimalMark);
    return parsed.has('Z') && value.isEmpty() ? shown.fill(' ') : shown;
}

} // namespace korvel
