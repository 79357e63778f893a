/*
 * Builds SQLite expressions that carry their SQL type with them. An operation finds the common
 * type of its operands, brings them to a form that can be combined, and then uses SQLite's own
 * operator or a call of a tsql_ function that is told the types by their codes. Constants are
 * converted during translation, so they stay plain literals in the SQL. Results of computed carry
 * the tsql collation when they are text.
 */
#include "platform/embedded/translation/scalar.h"

#include "platform/embedded/runtime/arithmetic.h"

namespace korvel::embedded {
namespace {

// Numbers held alike can be compared by SQLite directly. A numeric(10,2) and a numeric(10,3)
// differ in scale, so they cannot.
bool heldAlike(SqlType left, SqlType right)
{
    return left.scale == right.scale && left.isWide() == right.isWide();
}

/// Whether every value of one type is, as SQLite holds it, the same value of the other.
bool needsNoConversion(SqlType from, SqlType to)
{
    if (from.kind == SqlType::Null || from == to)
        return true;
    // A char and a varchar are never interchangeable here, because a char carries padding; between
    // two of a kind, the target must be at least as long.
    if (from.isText() && to.isText())
        return (from.kind == SqlType::Char) == (to.kind == SqlType::Char) && from.size <= to.size;
    // This relies on the order of the number kinds in SqlType: the source kind may not come after
    // the target.
    if (from.isNumber() && to.isNumber())
        return heldAlike(from, to) && from.kind <= to.kind && from.size <= to.size;
    return from.isDate() && to.kind == SqlType::DateTime;
}

/// Among decimals, a whole constant counts with the digits that it has, and not with the ten of an int.
void narrowConstant(Scalar& value, SqlType other)
{
    // Beside a numeric(10,2), the constant 120 becomes numeric(3,0), since the digits are counted
    // in its SQL text without the sign.
    if (value.constant && !isNull(*value.constant) && value.type.kind == SqlType::Int && other.kind == SqlType::Numeric)
        value.type = SqlType::numeric(int(QString{value.sql}.remove('-').size()), 0);
}

Scalar concatenation(const Scalar& left, const Scalar& right)
{
    const Scalar first = asText(left);
    const Scalar second = asText(right);
    // The sizes are added in 64 bits so that two very long types cannot overflow an int before the
    // cap applies. A varchar(30) and a varchar(20) give varchar(50).
    const int length =
        int(std::min<std::int64_t>(std::int64_t{first.type.size} + second.type.size, SqlType::unlimited));
    Scalar result = computed("(" + first.sql + " || " + second.sql + ")", SqlType::varchar(length));
    // The left part decides how the joined text begins, so LIKE '%' + @name is still known to
    // start with a wildcard.
    result.startsWithWildcard = left.startsWithWildcard;
    return result;
}

Scalar calculation(char operation, const Scalar& left, const Scalar& right)
{
    const SqlType type = arithmeticType(operation, left.type, right.type);
    // Sums of up to 18 digits cannot overflow SQLite's own integers.
    if ((operation == '+' || operation == '-') && type.size <= 18)
        return computed("(" + converted(left, type).sql + " " + operation + " " + converted(right, type).sql + ")",
                        type);
    // The function gets the operands unconverted, with their types, and the operator as its
    // character code: '+' is passed as 43.
    return serverCall(
        "calculate",
        {left.sql, right.sql, typeArgument(left.type), typeArgument(right.type), QString::number(int{operation})},
        type);
}

Scalar asComparand(const Scalar& number, SqlType type)
{
    // A constant is converted now, so the comparison holds a literal rather than a function call.
    if (number.constant)
        return constant(comparand(*number.constant, number.type, type), type);
    return serverCall("comparand", {number.sql, typeArgument(number.type), typeArgument(type)}, type);
}

std::pair<Scalar, Scalar> comparableNumbers(const Scalar& left, const Scalar& right)
{
    if (heldAlike(left.type, right.type))
        return {left, right};
    // The side that is a column keeps its form and the other adapts to it. If both or neither are
    // columns, the left one is kept.
    const bool keepLeft = left.column || !right.column;
    if (keepLeft && !left.type.isWide())
        return {left, asComparand(right, left.type)};
    if (!keepLeft && !right.type.isWide())
        return {asComparand(left, right.type), right};
    // The side to keep is wide, so both go to the greatest precision and the larger scale: scales
    // 2 and 4 give 4.
    const SqlType type{SqlType::Numeric, SqlType::maxPrecision, std::max(left.type.scale, right.type.scale)};
    return {converted(left, type), converted(right, type)};
}

/// The type that a text is read as when it meets a number or a date.
SqlType readingType(SqlType other)
{
    return other.kind == SqlType::Numeric && other.scale == 0 && !other.isWide() ? SqlType::of(SqlType::BigInt) : other;
}

} // namespace

Scalar computed(const QString& sql, SqlType type)
{
    // An operator or function result has no collation of its own in SQLite, and without this text
    // would compare by bytes.
    return {type.isText() ? sql + " collate tsql" : sql, type};
}

Scalar constant(const Datum& datum, SqlType type)
{
    Scalar result = computed(literal(datum), type);
    result.constant = datum;
    return result;
}

Scalar integerConstant(std::int64_t value)
{
    return constant(value, SqlType::of(SqlType::Int));
}

Scalar serverCall(const QString& name, const QStringList& arguments, SqlType type)
{
    return computed("tsql_" + name + "(" + arguments.join(", ") + ")", type);
}

QString typeArgument(SqlType type)
{
    return QString::number(type.code());
}

// The result no longer counts as a table's column, even when the SQL text is unchanged, so callers
// that need the column must look at the original value.
Scalar converted(const Scalar& value, SqlType type, int style)
{
    if (value.constant)
        return constant(convert(*value.constant, value.type, type, style), type);
    if (needsNoConversion(value.type, type))
        return value.type.kind == SqlType::Null ? computed(value.sql, type) : Scalar{value.sql, type};
    return serverCall("convert", {value.sql, typeArgument(value.type), typeArgument(type), QString::number(style)},
                      type);
}

Scalar asText(const Scalar& value)
{
    constexpr int anyNumberOrDate = 41;
    if (value.type.kind == SqlType::VarChar || value.type.kind == SqlType::Text)
        return value;
    // A char keeps its own size, so that its padding fits.
    const bool isSized = value.type.kind == SqlType::Char || value.type.kind == SqlType::Null;
    return converted(value, SqlType::varchar(isSized ? value.type.size : anyNumberOrDate));
}

Scalar stored(const Scalar& value, const TableColumn& column)
{
    if (value.type.isDate() && column.type.isNumber())
        refuse(ServerError::TypeClash, "A date cannot be stored in column '" + column.name + "'.");
    if (value.constant)
        return constant(store(*value.constant, value.type, column.type, column.name), column.type);
    // Only an unconverted column skips the checks. A parameter or computed value goes through
    // tsql_store even when its type matches.
    if (value.column && needsNoConversion(value.type, column.type))
        return value;
    return serverCall("store", {value.sql, typeArgument(value.type), typeArgument(column.type), literal(column.name)},
                      column.type);
}

SqlType unify(std::vector<Scalar>& values)
{
    SqlType type;
    // The common type is known only once all values have been seen, hence the second pass. Values
    // that already have it stay untouched and keep their column.
    for (const Scalar& value : values)
        type = commonType(type, value.type);
    for (Scalar& value : values) {
        if (value.type != type)
            value = converted(value, type);
    }
    return type;
}

Scalar arithmetic(char operation, Scalar left, Scalar right)
{
    const SqlType common = commonType(left.type, right.type);
    // Neither operand has a type here, so both are NULL and the left one serves as the answer.
    if (common.kind == SqlType::Null)
        return left;
    if (common.isText() && operation == '+')
        return concatenation(left, right);
    if (common.kind == SqlType::DateTime && (operation == '+' || operation == '-'))
        return computed("(" + converted(left, common).sql + " " + operation + " " + converted(right, common).sql + ")",
                        common);
    if (!common.isNumber() || common.kind == SqlType::Bit)
        refuse(ServerError::BadOperand,
               "Operand data type " + common.name() + " is invalid for the " + operation + " operator.");

    // An operand that is not a number, such as a text beside an int, takes the common type first.
    for (Scalar* side : {&left, &right}) {
        if (!side->type.isNumber())
            *side = converted(*side, common);
        narrowConstant(*side, common);
    }
    return calculation(operation, left, right);
}

std::pair<Scalar, Scalar> comparable(const Scalar& left, const Scalar& right)
{
    const SqlType common = commonType(left.type, right.type);
    // This comes before the NULL case, so a text column is refused even against NULL.
    if (left.type.kind == SqlType::Text || right.type.kind == SqlType::Text)
        refuse(ServerError::BadOperand, "The text data type cannot be compared, except with IS NULL or LIKE.");
    // NULL compares the same way in any type, and two texts already share the collation.
    if (left.type.kind == SqlType::Null || right.type.kind == SqlType::Null || common.isText())
        return {left, right};
    // A date and a datetime compare as they are. A text is converted even when it is a column, in
    // which case a plain index on it no longer helps.
    const auto read = [&](const Scalar& side) {
        if (common.isDate())
            return side.type.isDate() ? side : converted(side, common);
        return side.type.isText() ? converted(side, readingType(common)) : side;
    };
    return common.isDate() ? std::pair{read(left), read(right)} : comparableNumbers(read(left), read(right));
}

QString comparison(const Scalar& left, const QString& symbol, const Scalar& right)
{
    const auto [first, second] = comparable(left, right);
    return first.sql + " " + symbol + " " + second.sql;
}

} // namespace korvel::embedded
