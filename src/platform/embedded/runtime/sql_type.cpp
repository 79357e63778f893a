/*
 * Builds, names and combines SQL types. A declaration goes through `named`, which checks its
 * arguments, and `name` and `fromName` carry a type through text and back. `commonType` and
 * `arithmeticType` derive the type of an expression from those of its operands, relying on the
 * order of `Kind` to pick a winner. Derived numeric types pass through `numeric`, which brings
 * them within 38 digits.
 */
#include "platform/embedded/runtime/sql_type.h"

#include "platform/embedded/runtime/server_error.h"

#include <QStringList>

#include <algorithm>

namespace korvel::embedded {
namespace {

// Several names may share a kind. `name` searches from the front, so a synonym such as nvarchar is
// written back as varchar.
struct TypeName {
    const char* name;
    SqlType::Kind kind;
};

/// The first name of each kind is the one that is written back.
constexpr TypeName typeNames[] = {
    {"char", SqlType::Char},   {"varchar", SqlType::VarChar},   {"text", SqlType::Text},
    {"bit", SqlType::Bit},     {"tinyint", SqlType::TinyInt},   {"smallint", SqlType::SmallInt},
    {"int", SqlType::Int},     {"integer", SqlType::Int},       {"bigint", SqlType::BigInt},
    {"money", SqlType::Money}, {"numeric", SqlType::Numeric},   {"decimal", SqlType::Numeric},
    {"date", SqlType::Date},   {"datetime", SqlType::DateTime}, {"smalldatetime", SqlType::DateTime},
    {"nchar", SqlType::Char},  {"nvarchar", SqlType::VarChar},
};

} // namespace

SqlType SqlType::of(Kind kind)
{
    // The sizes are the digits of the largest value, such as 3 for the 255 of tinyint. Kinds
    // without a fixed size get 0 here, and `named` fills it in where one is needed.
    switch (kind) {
    case Text: return {kind, unlimited};
    case Bit: return {kind, 1};
    case TinyInt: return {kind, 3};
    case SmallInt: return {kind, 5};
    case Int: return {kind, 10};
    case BigInt: return {kind, 19};
    case Money: return {kind, 19, 4};
    default: return {kind};
    }
}

SqlType SqlType::numeric(int precision, int scale)
{
    if (precision <= maxPrecision)
        return {Numeric, precision, scale};
    // The excess digits come off the scale, but at most down to 6, or to the scale itself if that
    // is smaller. For (48, 20) the scale drops by 10, giving (38, 10). For (60, 20) it would fall
    // to -2, so the result is (38, 6).
    return {Numeric, maxPrecision, std::max(std::min(scale, 6), scale - (precision - maxPrecision))};
}

SqlType SqlType::varchar(int length)
{
    // A length past 8000 becomes varchar(max), and one below 1 becomes 1, so that an empty text
    // still has a valid type.
    return {VarChar, length > maxLength ? unlimited : std::max(length, 1)};
}

SqlType SqlType::named(const QString& name, const std::vector<int>& arguments)
{
    const auto* known = std::ranges::find_if(typeNames, [&](const TypeName& type) {
        return name.compare(QLatin1String{type.name}, Qt::CaseInsensitive) == 0;
    });
    if (known == std::end(typeNames))
        refuse(ServerError::UnknownType, "Cannot find data type " + name + ".");

    SqlType type = of(known->kind);
    // Holds for the kinds that neither branch below handles: they accept no arguments, so int(4)
    // is refused.
    bool valid = arguments.empty();
    if (type.kind == Char || type.kind == VarChar) {
        // Without a length, char and varchar mean one character. Only varchar may be `unlimited`.
        type.size = arguments.empty() ? 1 : arguments[0];
        valid = arguments.size() <= 1 && type.size >= 1 &&
                (type.size <= maxLength || (type.kind == VarChar && type.size == unlimited));
    } else if (type.kind == Numeric) {
        // Without arguments this is numeric(18, 0).
        type.size = arguments.empty() ? 18 : arguments[0];
        type.scale = arguments.size() < 2 ? 0 : arguments[1];
        valid = arguments.size() <= 2 && type.size >= 1 && type.size <= maxPrecision && type.scale <= type.size;
    }
    if (!valid)
        refuse(ServerError::UnknownType, "Invalid length, precision or scale for data type " + name + ".");
    return type;
}

SqlType SqlType::fromName(const QString& declaration)
{
    const QStringView text{declaration};
    const qsizetype open = text.indexOf(u'(');
    std::vector<int> arguments;
    if (open >= 0) {
        // For "numeric(10,2)" the bracket is at 7 and the size is 13, so 4 characters from
        // position 8 are read: "10,2".
        for (const QStringView argument : text.mid(open + 1, text.size() - open - 2).tokenize(u','))
            arguments.push_back(argument.toInt());
    }
    // Without a bracket `open` is -1, and `left` then returns the whole text.
    return named(declaration.left(open), arguments);
}

QString SqlType::name() const
{
    // The type of a bare NULL is written as int. Every other kind has an entry in the table, so
    // the search does find one.
    const QString word = std::ranges::find(typeNames, kind == Null ? Int : kind, &TypeName::kind)->name;
    if (kind == Numeric)
        return QString{"%1(%2,%3)"}.arg(word).arg(size).arg(scale);
    return kind == Char || kind == VarChar ? QString{"%1(%2)"}.arg(word).arg(size) : word;
}

SqlType commonType(SqlType left, SqlType right)
{
    // Relies on the order of `Kind`. Null comes first, so the other side wins over a bare NULL.
    const SqlType winner = left.kind >= right.kind ? left : right;
    if (left.isText() && right.isText())
        return {winner.kind, std::max(left.size, right.size)};
    if (winner.kind == SqlType::Numeric && left.isNumber() && right.isNumber()) {
        // Whole digits and decimals are each taken from the side that has more. numeric(10,2) and
        // numeric(8,4) meet in numeric(12,4).
        const int scale = std::max(left.scale, right.scale);
        return SqlType::numeric(std::max(left.wholeDigits(), right.wholeDigits()) + scale, scale);
    }
    return winner;
}

SqlType arithmeticType(char operation, SqlType left, SqlType right)
{
    // Without a numeric operand the later kind wins, but never one below int: two tinyint operands
    // give int.
    if (const SqlType::Kind kind = std::max(left.kind, right.kind); kind != SqlType::Numeric)
        return SqlType::of(std::max(kind, SqlType::Int));

    // With numeric(10,2) and numeric(5,3), * gives (16,5), / gives (19,8), % gives (5,3), and + or
    // - gives (12,3). `numeric` then reduces whatever exceeds 38 digits.
    const int scale = std::max(left.scale, right.scale);
    switch (operation) {
    case '*': return SqlType::numeric(left.size + right.size + 1, left.scale + right.scale);
    case '/': {
        const int decimals = std::max(6, left.scale + right.size + 1);
        return SqlType::numeric(left.wholeDigits() + right.scale + decimals, decimals);
    }
    case '%': return SqlType::numeric(std::max(1, std::min(left.wholeDigits(), right.wholeDigits()) + scale), scale);
    default: return SqlType::numeric(std::max(left.wholeDigits(), right.wholeDigits()) + scale + 1, scale);
    }
}

} // namespace korvel::embedded
