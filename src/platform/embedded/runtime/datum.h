#pragma once

// Values as SQLite holds them, and the conversions between their types.

#include "platform/embedded/runtime/sql_type.h"
#include "platform/value/value.h"

namespace korvel::embedded {

__extension__ using Int128 = __int128;

/// A number of more than 18 digits, in units of its last decimal place.
struct Wide {
    Int128 units = 0;

    /// Sixteen bytes whose order is that of the numbers.
    std::array<unsigned char, 16> toBytes() const;
    static Wide fromBytes(const unsigned char* bytes);
};

/// Stands, in a comparison, for a number that lies between two neighbouring values of a column or beyond them all.
struct Boundary {
    double position = 0;
};

/// A value means nothing without its SqlType. The first alternative is NULL.
using Datum = std::variant<std::monostate, std::int64_t, Wide, QString, Boundary>;

inline bool isNull(const Datum& datum)
{
    return datum.index() == 0;
}

/// The units of a number.
Int128 unitsOf(const Datum& number);
/// The datum of a number; refuses one that is beyond the type.
Datum numberDatum(Int128 units, SqlType type);
QString withoutPadding(QString text);

/// CAST, CONVERT and the implicit conversions. A text that is too long is cut.
Datum convert(const Datum& datum, SqlType from, SqlType to, int style = 0);
/// As `convert`, but a text that is too long for the column is refused.
Datum store(const Datum& datum, SqlType from, SqlType to, const QString& column);
/// What a column of type `to`, which is not wide, can be compared with so that no digit is lost.
Datum comparand(const Datum& number, SqlType from, SqlType to);

struct TypedDatum {
    Datum datum;
    SqlType type;
};

/// A number written in a statement or in a text: an int when it can be one.
std::optional<TypedDatum> parseNumber(QStringView text);

/// The type of a bound value. There are few of them, so that a statement needs few translations: texts have a
/// power of two as their length, and numbers 0, 4 or 12 decimals.
SqlType parameterType(const Value& value);
/// A client's value, as `store` would put it in a column of that type.
Datum toDatum(const Value& value, SqlType type, const QString& column = {});
Value toValue(const Datum& datum, SqlType type);

} // namespace korvel::embedded
