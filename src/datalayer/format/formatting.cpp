#include "datalayer/format/formatting.h"

#include "datalayer/services/parameters.h"
#include "datalayer/sql/legacy_tables.h"
#include "platform/value/picture.h"
#include "platform/value/text.h"

namespace korvel {

QString StrZero(Decimal number, int width)
{
    return StrZero(numberText(number, width), width);
}

QString StrZero(const QString& text, int width)
{
    return text.trimmed().rightJustified(width, '0');
}

Decimal TRUNCA(Decimal number, int decimals)
{
    return number.rounded(decimals);
}

QString PontVirg(Decimal number, const QString& picture)
{
    return formatPicture(number, picture, ',');
}

QString DecToHex(const QString& text, Radix direction)
{
    if (direction == Radix::ToHexadecimal)
        return StrZero(QString::number(leadingInteger(text), 16).toUpper(), 2);

    const QString digits = "0123456789ABCDEF";
    Decimal value;
    for (const QChar digit : text)
        value = value * 16 + std::max<qsizetype>(digits.indexOf(digit), 0);
    return StrZero(value.toString(), text.size() == 2 ? 3 : 8);
}

Date ctody2k(const Workstation& ws, const QString& text)
{
    return Date::parse(text, ws.program.yearWindow);
}

QString NomeMes(Date date)
{
    // Printed documents have always spelled them so.
    static constexpr std::array names{"Janeiro", "Fevereiro", "Marco",    "Abril",   "Maio",     "Junho",
                                      "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
    return date.isEmpty() ? "" : names[date.month() - 1];
}

Date fDataUltDiaMes(Date date)
{
    return date.isEmpty() ? date : Date{date.year(), date.month(), date.toQDate().daysInMonth()};
}

QString codedPrice(Decimal price, const QString& picture, const QString& codeWord)
{
    const QString letters = padRight(codeWord, 10);
    QString text = formatPicture(price, picture);
    for (QChar& character : text)
        if (character.isDigit())
            character = letters[character.digitValue()];
    return text;
}

QString codpreco(Workstation& ws, Decimal price, const QString& picture, const QString& alias)
{
    QString codeWord = fObterValorParametro(ws, "CODIGOPRECOCUSTO", ws.company.m_rEmpresa);
    if (codeWord.isEmpty())
        codeWord = (alias.isEmpty() ? legacyTable(ws, "paramet.cad") : ws.areas[alias]).text("codpreccus");
    return codedPrice(price, picture, codeWord);
}

QString ExclMasc(const Value& value, const QString& removed, QChar fill, Justify justify, int width, int decimals)
{
    QString text;
    switch (value.type()) {
    case Value::Type::Date:
    case Value::Type::DateTime: text = value.date().toShortText(); break;
    case Value::Type::Number: text = value.number().toString(decimals); break;
    default: text = value.text();
    }
    text.removeIf([&](QChar character) { return removed.contains(character); });
    if (justify == Justify::Right)
        return trimLeft(text).rightJustified(width, fill).right(width);
    return padRight(trimRight(text), width, fill);
}

} // namespace korvel
