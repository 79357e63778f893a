/*
 * Translates calls of T-SQL functions into SQL text with a result type, given arguments that are
 * already translated. scalarFunction() finds the function in a table, checks the number of
 * arguments, converts them as the table's letters say and hands them to the entry's translate
 * function, which can therefore index them without checks of its own. Aggregates are not in the
 * table and go through aggregateFunction(). Names are compared exactly, so they must arrive in
 * lower case.
 */
#include "platform/embedded/translation/built_ins.h"

#include "platform/embedded/runtime/arithmetic.h"
#include "platform/embedded/runtime/calendar.h"

namespace korvel::embedded {
namespace {

using Arguments = std::vector<Scalar>;

QStringList sqlOf(const Arguments& arguments)
{
    QStringList list;
    for (const Scalar& argument : arguments)
        list += argument.sql;
    return list;
}

/// A constant length, or else the given one.
int lengthOr(const Scalar& length, int otherwise)
{
    if (!length.constant || isNull(*length.constant))
        return otherwise;
    // Clamps in 128 bits before the cast, so a huge constant cannot wrap. With 10 as the other
    // length, 3 gives 3, 20 gives 10 and -1 gives 0.
    return int(std::clamp<Int128>(unitsOf(*length.constant), 0, otherwise));
}

Scalar integerResult(const QString& name, Arguments& a)
{
    return serverCall(name, sqlOf(a), SqlType::of(SqlType::Int));
}

Scalar dateResult(const QString& name, Arguments& a)
{
    return serverCall(name, sqlOf(a), SqlType::of(SqlType::DateTime));
}

Scalar sameLength(const QString& name, Arguments& a)
{
    Scalar result = serverCall(name, sqlOf(a), SqlType::varchar(a[0].type.size));
    result.startsWithWildcard = a[0].startsWithWildcard;
    return result;
}

Scalar portion(const QString& name, Arguments& a)
{
    // LEFT, RIGHT and SUBSTRING have the length as their last argument: `substring(s, 2, 3)` of a
    // varchar(10) is a varchar(3), and with a length that is no constant it stays a varchar(10).
    return serverCall(name, sqlOf(a), SqlType::varchar(lengthOr(a.back(), a[0].type.size)));
}

Scalar repetition(const QString& name, Arguments& a)
{
    // SPACE has one argument and repeats a single character. REPLICATE repeats its first argument,
    // so a varchar(3) taken 4 times is a varchar(12). Capping the unit bounds the product below.
    const int unit = a.size() == 1 ? 1 : std::min(a[0].type.size, SqlType::maxLength);
    return serverCall(name, sqlOf(a), SqlType::varchar(unit * lengthOr(a.back(), SqlType::maxLength)));
}

Scalar replacement(const QString& name, Arguments& a)
{
    // Allows for a replacement at every character: a varchar(10) with a varchar(3) put in gives
    // 30. The product of two int sizes may exceed int, hence the 64 bits.
    const std::int64_t longest = std::int64_t{a[0].type.size} * a[2].type.size;
    return serverCall(name, sqlOf(a), SqlType::varchar(int(std::min<std::int64_t>(longest, SqlType::unlimited))));
}

Scalar character(const QString& name, Arguments& a)
{
    return serverCall(name, sqlOf(a), SqlType::varchar(1));
}

Scalar numberText(const QString& name, Arguments& a)
{
    // Without a width, `str(x)` is a varchar(10).
    const Scalar width = a.size() > 1 ? a[1] : integerConstant(10);
    return serverCall(name, {a[0].sql, typeArgument(a[0].type), width.sql, a.size() > 2 ? a[2].sql : "0"},
                      SqlType::varchar(lengthOr(width, SqlType::maxLength)));
}

Scalar absolute(const QString& name, Arguments& a)
{
    return serverCall(name, {a[0].sql, typeArgument(a[0].type)}, a[0].type);
}

Scalar rounding(const QString& name, Arguments& a)
{
    const auto mode = [](Rounding rounding) { return QString::number(int(rounding)); };
    const SqlType from = a[0].type;
    // FLOOR and CEILING use the same server function as ROUND but drop the scale, so numeric(10,
    // 2) becomes numeric(10, 0). ROUND keeps the type of its argument.
    if (name != "round") {
        const SqlType whole = from.kind == SqlType::Numeric ? SqlType::numeric(from.size, 0) : from;
        const QString direction = mode(name == "floor" ? Rounding::Down : Rounding::Up);
        return serverCall("round", {a[0].sql, typeArgument(from), typeArgument(whole), "0", direction}, whole);
    }
    // The third argument may vary by row, so the SQL itself makes the choice: nonzero cuts the
    // digits off, zero or null rounds half up.
    const QString direction =
        a.size() == 2 ? mode(Rounding::HalfUp)
                      : "iif(" + a[2].sql + ", " + mode(Rounding::TowardsZero) + ", " + mode(Rounding::HalfUp) + ")";
    return serverCall("round", {a[0].sql, typeArgument(from), typeArgument(from), a[1].sql, direction}, from);
}

Scalar namedDatePart(const QString& name, Arguments& a)
{
    return serverCall("datepart", {QString::number(int(datePartNamed(name))), a[0].sql}, SqlType::of(SqlType::Int));
}

Scalar firstNotNull(const QString& name, Arguments& a)
{
    // ISNULL keeps the type of its first argument, even where that cuts the second.
    if (name == "isnull" && a[0].type.kind != SqlType::Null)
        a[1] = converted(a[1], a[0].type);
    // A bare NULL has no type to keep, so `isnull(null, x)` gets its type here, as COALESCE does.
    const SqlType type = unify(a);
    return computed("coalesce(" + sqlOf(a).join(", ") + ")", type);
}

Scalar nullIf(const QString&, Arguments& a)
{
    // With a null on either side the comparison is not true, so the first argument comes back.
    return computed("iif(" + comparison(a[0], "=", a[1]) + ", null, " + a[0].sql + ")", a[0].type);
}

struct BuiltIn {
    const char* name;
    /// A letter for each argument: text, integer, number, date, date part or any; a capital may be left out.
    /// A final + takes any number more.
    std::string_view arguments;
    Scalar (*translate)(const QString& name, Arguments&);
};

// For example, `niI` requires two arguments and allows a third, while `aa+` takes two or more.
constexpr BuiltIn builtIns[] = {
    {"abs", "n", absolute},
    {"ceiling", "n", rounding},
    {"char", "i", character},
    {"charindex", "ttI", integerResult},
    {"coalesce", "aa+", firstNotNull},
    {"dateadd", "pid", dateResult},
    {"datediff", "pdd", integerResult},
    {"datepart", "pd", integerResult},
    {"day", "d", namedDatePart},
    {"floor", "n", rounding},
    {"getdate", "", dateResult},
    {"isnull", "aa", firstNotNull},
    {"left", "ti", portion},
    {"len", "t", integerResult},
    {"lower", "t", sameLength},
    {"ltrim", "t", sameLength},
    {"month", "d", namedDatePart},
    {"nullif", "aa", nullIf},
    {"replace", "ttt", replacement},
    {"replicate", "ti", repetition},
    {"right", "ti", portion},
    {"round", "niI", rounding},
    {"rtrim", "t", sameLength},
    {"space", "i", repetition},
    {"str", "nII", numberText},
    {"substring", "tii", portion},
    {"upper", "t", sameLength},
    {"year", "d", namedDatePart},
};

const BuiltIn& builtIn(const QString& function)
{
    for (const BuiltIn& known : builtIns) {
        if (function == QLatin1String{known.name})
            return known;
    }
    refuse(ServerError::UnknownFunction, "'" + function + "' is not a recognized built-in function name.");
}

Scalar asArgument(const Scalar& value, char letter)
{
    switch (std::tolower(letter)) {
    case 't': return asText(value);
    case 'i': return converted(value, SqlType::of(SqlType::Int));
    case 'd': return converted(value, SqlType::of(SqlType::DateTime));
    // Numbers keep their own type, so `abs` of an int stays an int.
    case 'n': return value.type.isNumber() ? value : converted(value, SqlType::numeric(SqlType::maxPrecision, 10));
    default: return value;
    }
}

} // namespace

bool takesDatePart(const QString& function)
{
    return builtIn(function).arguments.starts_with('p');
}

Scalar scalarFunction(const QString& function, std::vector<Scalar> arguments)
{
    const BuiltIn& known = builtIn(function);
    const std::string_view letters = known.arguments;
    const std::size_t required = std::ranges::count_if(letters, [](char letter) { return std::islower(letter) != 0; });
    if (arguments.size() < required || (arguments.size() > letters.size() && !letters.ends_with('+')))
        refuse(ServerError::ArgumentCount,
               QString{"The %1 function requires %2 argument(s)."}.arg(function).arg(required));
    // Optional arguments may be missing, and a + allows more arguments than letters, so the
    // shorter list sets the bound. Arguments at or after the + stay unconverted.
    for (std::size_t i = 0; i < std::min(arguments.size(), letters.size()); ++i)
        arguments[i] = asArgument(arguments[i], letters[i]);
    return known.translate(function, arguments);
}

bool isAggregate(const QString& function)
{
    return function == "count" || function == "sum" || function == "min" || function == "max" || function == "avg";
}

Scalar aggregateFunction(const QString& function, const Scalar& argument, bool distinct)
{
    const QString operand = (distinct ? "(distinct " : "(") + argument.sql + ")";
    const SqlType type = argument.type;
    const Scalar count = computed("count" + operand, SqlType::of(SqlType::Int));
    // COUNT returns before the type check, since it takes bits and texts as well.
    if (function == "count")
        return count;

    const bool adds = function == "sum" || function == "avg";
    if (type.kind == SqlType::Bit || type.kind == SqlType::Text || (adds && !type.isNumber()))
        refuse(ServerError::BadOperand,
               "Operand data type " + type.name() + " is invalid for " + function + " operator.");
    if (!adds)
        return computed(function + operand, type);

    // std::max compares kinds by their declared order: a kind before Int gives an Int sum, and a
    // later one is kept.
    const Scalar sum = type.kind == SqlType::Numeric
                           ? computed("tsql_sum" + operand, SqlType::numeric(SqlType::maxPrecision, type.scale))
                           : computed("sum" + operand, SqlType::of(std::max(type.kind, SqlType::Int)));
    // AVG divides by the count of the same operand, so nulls and, with DISTINCT, repeats are left
    // out of both sum and count.
    return function == "sum" ? sum : arithmetic('/', sum, count);
}

} // namespace korvel::embedded
