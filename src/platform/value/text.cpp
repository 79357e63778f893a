#include "platform/value/text.h"

#include <algorithm>

namespace korvel {

namespace {

/// The characters of the bytes 0x80 to 0x9F; all others are as in Latin-1. The five unassigned bytes stand for
/// themselves, so that any bytes survive being read and written again.
constexpr std::u16string_view windowsExtras = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
constexpr char16_t firstExtra = 0x80;
static_assert(windowsExtras.size() == 32);

bool isExtra(char16_t code)
{
    return code >= firstExtra && code < firstExtra + windowsExtras.size();
}

qsizetype skipDigits(QStringView text, qsizetype position)
{
    while (position < text.size() && text[position] >= u'0' && text[position] <= u'9')
        ++position;
    return position;
}

} // namespace

QString blanks(int count)
{
    // Most cells of a wide row are blank, so they share their texts.
    static const auto shared = [] {
        std::array<QString, 255> ofWidth;
        for (std::size_t width = 0; width < ofWidth.size(); ++width)
            ofWidth[width] = QString(width, u' ');
        return ofWidth;
    }();
    return count < std::ssize(shared) ? shared[std::max(count, 0)] : QString(count, u' ');
}

QString padRight(const QString& text, int width, QChar fill)
{
    return text.size() == width ? text : text.leftJustified(std::max(width, 0), fill, true);
}

QString padLeft(const QString& text, int width, QChar fill)
{
    return text.rightJustified(std::max(width, 0), fill, true);
}

QString trimLeft(const QString& text)
{
    return text.mid(std::ranges::find_if(text, [](QChar character) { return character != u' '; }) - text.begin());
}

QString trimRight(const QString& text)
{
    return text.left(withoutTrailingBlanks(text).size());
}

QStringView withoutTrailingBlanks(QStringView text)
{
    const char16_t* const characters = text.utf16();
    qsizetype size = text.size();
    while (size > 0 && characters[size - 1] == u' ')
        --size;
    return {characters, size};
}

bool isBlank(QStringView text)
{
    return text.trimmed().isEmpty();
}

bool sameText(QStringView left, QStringView right)
{
    return withoutTrailingBlanks(left) == withoutTrailingBlanks(right);
}

bool sameText(QStringView left, const char* right)
{
    return sameText(left, QString{right});
}

bool beginsWith(QStringView text, QStringView start)
{
    return start.isEmpty() || text.startsWith(start);
}

bool beginsWith(QStringView text, const char* start)
{
    return beginsWith(text, QString{start});
}

Decimal leadingNumber(QStringView text, QChar decimalMark)
{
    text = text.trimmed();
    const qsizetype mark = skipDigits(text, text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0);
    QString number = text.left(mark).toString();
    if (text.mid(mark).startsWith(decimalMark))
        number.append('.').append(text.left(skipDigits(text, mark + 1)).mid(mark + 1));
    return Decimal::parse(number).value_or(0);
}

std::int64_t leadingInteger(QStringView text)
{
    return leadingNumber(text).toInteger();
}

QString numberText(Decimal number, int width, int decimals, QChar decimalMark)
{
    const QString text = number.toString(decimals).replace('.', decimalMark);
    return text.size() > width ? padLeft({}, width, '*') : padLeft(text, width);
}

QByteArray toWindows1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code <= 0xFF && !isExtra(code))
            bytes += static_cast<char>(code);
        else if (const auto place = windowsExtras.find(code); place != windowsExtras.npos)
            bytes += static_cast<char>(firstExtra + place);
        else if (!character.isLowSurrogate())
            bytes += '?';
    }
    return bytes;
}

QString fromWindows1252(QByteArrayView bytes)
{
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text) {
        if (isExtra(character.unicode()))
            character = windowsExtras[character.unicode() - firstExtra];
    }
    return text;
}

} // namespace korvel
