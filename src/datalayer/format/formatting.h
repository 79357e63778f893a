#pragma once

#include "platform/value/value.h"

namespace korvel {

class Workstation;

/// A number rounded to a whole one, with zeros before it and before its sign: "007", "0-5". Asterisks when it does
/// not fit.
QString StrZero(Decimal number, int width);
/// A text trimmed, with zeros before it. A longer one stays whole.
QString StrZero(const QString& text, int width);

/// Rounds half away from zero, whatever its name says: 2.346 gives 2.35.
Decimal TRUNCA(Decimal number, int decimals);

/// A number in a picture such as "9,999.99", shown with the Brazilian marks: "1.234,50".
QString PontVirg(Decimal number, const QString& picture);

enum class Radix { ToHexadecimal, ToDecimal };
/// "10" gives "0A". Back, two digits give three ("010") and any other count gives eight.
QString DecToHex(const QString& text, Radix direction);

/// A day/month/year text, with a two-digit year read through the run's window; empty when it is no date.
Date ctody2k(const Workstation& ws, const QString& text);

/// Empty for the empty date.
QString NomeMes(Date date);
/// The last day of the date's month; the empty date for the empty date.
Date fDataUltDiaMes(Date date);

/// A price in a picture, with each digit d replaced by letter d + 1 of the code word.
QString codedPrice(Decimal price, const QString& picture, const QString& codeWord);
/// The same with the company's code word or, without one, the `codpreccus` of the named cursor or of `paramet`.
QString codpreco(Workstation& ws, Decimal price, const QString& picture, const QString& alias = {});

enum class Justify { Left, Right };
/// A text, date or number without the given characters, filled or cut to exactly that width.
QString ExclMasc(const Value& value, const QString& removed, QChar fill, Justify justify, int width, int decimals = 0);

} // namespace korvel
