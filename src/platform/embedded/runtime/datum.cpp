/*
 * Values move here between client values, SQL types and the form in which they are stored. A datum
 * carries no type of its own, so the conversions take the source and target SqlType beside it.
 * `convert` chooses by the target: numbers go through `toNumber` and its range check, dates
 * through a Moment, and the rest through text. `store` adds the length check for columns, and
 * `toDatum` and `toValue` connect this to the client's side. NULL stays NULL throughout.
 */
#include "platform/embedded/runtime/datum.h"

#include "platform/embedded/runtime/arithmetic.h"
#include "platform/embedded/runtime/calendar.h"
#include "platform/embedded/runtime/server_error.h"

#include <bit>
#include <limits>

namespace korvel::embedded {
namespace {

template<class T>
bool fitsIn(Int128 units)
{
    return units >= std::numeric_limits<T>::min() && units <= std::numeric_limits<T>::max();
}

bool fits(Int128 units, SqlType type)
{
    switch (type.kind) {
    case SqlType::TinyInt: return fitsIn<std::uint8_t>(units);
    case SqlType::SmallInt: return fitsIn<std::int16_t>(units);
    case SqlType::Int: return fitsIn<std::int32_t>(units);
    // The size is a count of digits, so the limits are symmetric: size 5 admits -99999 to 99999.
    case SqlType::Numeric: return units < powerOfTen(type.size) && units > -powerOfTen(type.size);
    default: return fitsIn<std::int64_t>(units);
    }
}

QString toText(const Datum& datum, SqlType from, int style)
{
    // A date without a time is written as "yyyy-MM-dd" unless a style is asked for.
    if (from.isDate())
        return formatMoment(std::get<std::int64_t>(datum), from.kind == SqlType::Date && style == 0 ? 23 : style);
    if (from.kind == SqlType::Money)
        return formatNumber(rescale(unitsOf(datum), from.scale, 2), 2);
    if (from.isNumber())
        return formatNumber(unitsOf(datum), from.scale);
    const QString& text = std::get<QString>(datum);
    // Char texts are kept without their padding, which `fitText` removes, so it is put back here.
    return from.kind == SqlType::Char ? text.leftJustified(from.size) : text;
}

Datum fitText(const QString& text, SqlType type)
{
    return type.kind == SqlType::Char ? withoutPadding(text.left(type.size)) : text.left(type.size);
}

Datum textToNumber(const QString& text, SqlType to)
{
    const QStringView digits = QStringView{text}.trimmed();
    // A blank text counts as 0 except for numeric targets, where `parseNumber` finds no digits and
    // the conversion is refused.
    if (digits.isEmpty() && to.kind != SqlType::Numeric)
        return std::int64_t{0};
    const std::optional<TypedDatum> number = parseNumber(digits);
    // Integers accept no decimal point, so "5.0" is refused although its value is whole.
    if (!number || (to.isInteger() && digits.contains(u'.')))
        refuse(ServerError::BadNumber,
               "Conversion failed when converting the varchar value '" + text + "' to data type " + to.name() + ".");
    return convert(number->datum, number->type, to);
}

Datum toNumber(const Datum& datum, SqlType from, SqlType to)
{
    if (from.isText())
        return textToNumber(std::get<QString>(datum), to);
    const Int128 units = unitsOf(datum);
    // Must come before any rescaling, which would round 0.4 to 0; as a bit it is 1.
    if (to.kind == SqlType::Bit)
        return std::int64_t{units != 0};
    // A date becomes its days since 1900. Scaling before the division keeps the fraction: noon on
    // 2 January 1900 is 129,600,000 ms, at scale 1 this gives 1,296,000,000 / 86,400,000 = 15, or
    // 1.5.
    if (from.isDate())
        return numberDatum(divide(rescale(units, 0, to.scale), millisecondsPerDay, Rounding::HalfUp), to);
    // Numeric to integer cuts, so 2.9 becomes 2; other sources are rounded.
    const bool truncates = to.isInteger() && from.kind == SqlType::Numeric;
    return numberDatum(rescale(units, from.scale, to.scale, truncates ? Rounding::TowardsZero : Rounding::HalfUp), to);
}

Moment toMoment(const Datum& datum, SqlType from, int style)
{
    if (from.isText())
        return parseMoment(std::get<QString>(datum), style);
    if (from.isDate())
        return checkedMoment(unitsOf(datum));
    // The number counts days. A billionth of a day is less than a tenth of a millisecond, so the
    // visible rounding is left to the next line: 1.5 days become 129,600,000 ms.
    const Int128 nanodays = rescale(unitsOf(datum), from.scale, 9);
    return checkedMoment(rescale(checkedProduct(nanodays, millisecondsPerDay), 9, 0));
}

TypedDatum exactNumber(Decimal number)
{
    // Beyond this, no column has decimals, and the digits of a tiny quotient would not fit.
    const int decimals = std::min(number.decimals(), 20);
    if (const std::optional<std::int64_t> units = number.toScaled(decimals))
        return {*units, SqlType::numeric(SqlType::maxPrecision, decimals)};
    // Units beyond 64 bits take the way through text, since `parseNumber` collects its digits in
    // 128 bits.
    if (std::optional<TypedDatum> wide = parseNumber(number.rounded(decimals).toString()))
        return *wide;
    overflow();
}

} // namespace

std::array<unsigned char, 16> Wide::toBytes() const
{
    std::array<unsigned char, 16> bytes;
    for (int i = 0; i < 16; ++i)
        bytes[i] = static_cast<unsigned char>(units >> (120 - 8 * i));
    // The highest byte comes first, and flipping the sign bit makes a bytewise comparison put
    // negatives first: -1 starts with 7F, 0 with 80.
    bytes[0] ^= 0x80;
    return bytes;
}

Wide Wide::fromBytes(const unsigned char* bytes)
{
    // Undoes the flip; the signed cast spreads the sign over the upper bits before the other 15
    // bytes are shifted in.
    Int128 units = static_cast<signed char>(bytes[0] ^ 0x80);
    for (int i = 1; i < 16; ++i)
        units = units << 8 | bytes[i];
    return {units};
}

// Expects a number: for NULL, text or a Boundary `std::get` throws.
Int128 unitsOf(const Datum& number)
{
    const Wide* wide = std::get_if<Wide>(&number);
    return wide ? wide->units : std::get<std::int64_t>(number);
}

Datum numberDatum(Int128 units, SqlType type)
{
    if (!fits(units, type))
        refuse(ServerError::Overflow, "Arithmetic overflow error converting to data type " + type.name() + ".");
    // The type and not the size of the value chooses the alternative, so values of one type share
    // one form.
    return type.isWide() ? Datum{Wide{units}} : Datum{static_cast<std::int64_t>(units)};
}

QString withoutPadding(QString text)
{
    qsizetype length = text.size();
    for (const QChar* characters = text.constData(); length > 0 && characters[length - 1].unicode() == ' ';)
        --length;
    text.truncate(length);
    return text;
}

Datum convert(const Datum& datum, SqlType from, SqlType to, int style)
{
    if (isNull(datum))
        return {};
    if (to.isNumber())
        return toNumber(datum, from, to);
    if (to.isDate()) {
        const Moment moment = toMoment(datum, from, style);
        return to.kind == SqlType::Date ? midnightOf(moment) : moment;
    }
    const QString text = toText(datum, from, style);
    // Cutting digits off would leave a different number, so this is refused, whereas dates and
    // texts are cut to length.
    if (from.isNumber() && text.size() > to.size)
        overflow();
    return fitText(text, to);
}

Datum store(const Datum& datum, SqlType from, SqlType to, const QString& column)
{
    const QString* text = std::get_if<QString>(&datum);
    // Excess blanks at the end do not count as lost data: "ab  " goes into a column of size 2 and
    // is cut by `convert`.
    if (text && to.isText() && text->size() > to.size && withoutPadding(*text).size() > to.size)
        refuse(ServerError::TextTooLong,
               "String or binary data would be truncated in column '" + column + "', " + to.name() + ".");
    return convert(datum, from, to);
}

Datum comparand(const Datum& number, SqlType from, SqlType to)
{
    if (isNull(number))
        return {};
    const Int128 units = unitsOf(number);
    // Far outside the 64-bit range, so it lies below or above whatever the column can hold.
    const Boundary beyondAll{units < 0 ? -1e30 : 1e30};
    Int128 scaled = 0;
    // Rounding down puts the number just above `scaled` for either sign. Against scale 2, 1.005
    // becomes 100 and then Boundary 100.5, and -1.005 becomes -101 and then -100.5.
    if (from.scale > to.scale)
        scaled = rescale(units, from.scale, to.scale, Rounding::Down);
    else if (__builtin_mul_overflow(units, powerOfTen(to.scale - from.scale), &scaled))
        return beyondAll;
    if (!fitsIn<std::int64_t>(scaled))
        return beyondAll;
    if (from.scale > to.scale && units % powerOfTen(from.scale - to.scale) != 0)
        return Boundary{static_cast<double>(scaled) + 0.5};
    return static_cast<std::int64_t>(scaled);
}

std::optional<TypedDatum> parseNumber(QStringView text)
{
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.mid(1);

    Int128 units = 0;
    int digits = 0;
    int scale = 0;
    bool afterPoint = false;
    for (const QChar c : text) {
        if (c == u'.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        // The digit limit also keeps `units` within 128 bits. A second point is rejected here
        // because it is not a digit.
        if (c < u'0' || c > u'9' || digits == SqlType::maxPrecision)
            return {};
        units = units * 10 + (c.unicode() - '0');
        // Leading zeros before the point do not count, but zeros after it do: "007" has one digit,
        // and "0.05" has two with scale 2.
        digits += units != 0 || afterPoint;
        scale += afterPoint;
    }
    // True for an empty text and for a lone point, neither of which has a digit.
    if (text.size() == qsizetype{afterPoint})
        return {};
    // The sign is not yet applied, so -2147483648 is typed by its magnitude and becomes
    // numeric(10, 0).
    const SqlType type = !afterPoint && fitsIn<std::int32_t>(units) ? SqlType::of(SqlType::Int)
                                                                    : SqlType::numeric(std::max(digits, 1), scale);
    return TypedDatum{numberDatum(negative ? -units : units, type), type};
}

SqlType parameterType(const Value& value)
{
    switch (value.type()) {
    case Value::Type::Null: return {};
    case Value::Type::Logical: return SqlType::of(SqlType::Bit);
    // Setting the low four bits gives at least 16: length 5 yields 16, length 20 yields 32, and
    // length 16 already moves on to 32.
    case Value::Type::Text: return SqlType::varchar(int(std::bit_ceil(std::size_t(value.text().size()) | 15)));
    case Value::Type::Number: {
        const int decimals = value.number().decimals();
        const int scale = decimals == 0 ? 0 : decimals <= 4 ? 4 : 12;
        const std::optional<std::int64_t> whole = value.number().toScaled(0);
        const bool small = whole && *whole < 10'000'000'000 && *whole > -10'000'000'000;
        // Ten or 26 places are reserved before the point, so 12.345 is numeric(14, 4), and the
        // largest form has 26 + 12 = 38 digits.
        return SqlType::numeric((small ? 10 : 26) + scale, scale);
    }
    default: return value.isEmpty() ? SqlType{} : SqlType::of(SqlType::DateTime);
    }
}

Datum toDatum(const Value& value, SqlType type, const QString& column)
{
    switch (value.type()) {
    case Value::Type::Null: return {};
    case Value::Type::Logical: return convert(std::int64_t{value.flag()}, SqlType::of(SqlType::Bit), type);
    case Value::Type::Text: return store(value.text(), SqlType::of(SqlType::Text), type, column);
    case Value::Type::Number: {
        if (type.kind == SqlType::Numeric) {
            // The direct way when the value fits 64 bits at the column's scale. Otherwise, and for
            // other types, the exact number goes through `convert` and follows its rules, so 2.9
            // is cut to 2 for an int.
            if (const std::optional<std::int64_t> units = value.number().toScaled(type.scale))
                return numberDatum(*units, type);
        }
        const TypedDatum exact = exactNumber(value.number());
        return convert(exact.datum, exact.type, type);
    }
    default:
        if (value.isEmpty())
            return {};
        // `convert` would turn the date into a count of days, so the refusal has to come first.
        if (type.isNumber())
            refuse(ServerError::TypeClash, "A date cannot be stored in column '" + column + "', " + type.name() + ".");
        return convert(momentOf(value.dateTime()), SqlType::of(SqlType::DateTime), type);
    }
}

Value toValue(const Datum& datum, SqlType type)
{
    if (isNull(datum))
        return {};
    if (const QString* text = std::get_if<QString>(&datum))
        return *text;
    const Int128 units = unitsOf(datum);
    if (type.kind == SqlType::Bit)
        return units != 0;
    if (type.isDate()) {
        const DateTime moment = dateTimeOf(checkedMoment(units));
        return type.kind == SqlType::Date ? Value{moment.date()} : Value{moment};
    }
    if (fitsIn<std::int64_t>(units))
        return Decimal::fromScaled(static_cast<std::int64_t>(units), type.scale);
    // Units beyond 64 bits are handed over as decimal text, which keeps their digits.
    return Decimal::parse(formatNumber(units, type.scale)).value();
}

} // namespace korvel::embedded
