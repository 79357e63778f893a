#pragma once

// Pictures say how a value is shown: "999,999.99", "@R 99999-999", "@!". They are always written with "," for
// thousands and "." for the decimal mark, whatever marks are shown.
//
// "9" and "#" are digit places; in a text "X", "A", "N" and "!" (upper case) are places too, and all else is shown
// as it stands. The functions after "@" are "R" (the other characters are not stored in the text), "!" (upper case),
// "Z" (blank when empty), "D" (a date) and "E" (decimal comma); any other is a run-time error.

#include "platform/value/value.h"

namespace korvel {

/// With "," as the decimal mark the thousands mark is ".", and the other way round. A number that does not fit
/// shows as asterisks. Dates show as day/month/two-digit year, and an empty picture gives the value's plain text.
QString formatPicture(const Value& value, const QString& picture, QChar decimalMark = '.');

} // namespace korvel
