/*
 * Holds the common functions in a fixed table that `pureFunction` searches by exact lower-case
 * name. The entries read their arguments by position without checking how many there are, so a
 * caller must first respect the entry's limits, as the expression parser does. Lengths, positions
 * and decimals pass through `count`, which bounds them.
 */
#include "fiscal/expression/functions.h"

#include "datalayer/format/formatting.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

using Arguments = std::span<const Value>;

/// No printed line is longer, and so no stored text can make the program run out of memory.
constexpr int longestText = 1000;

/// A length, a position or a number of decimals. A negative one counts as 0.
int count(const Value& value)
{
    const Decimal number = numberOperand(value);
    // Tested before `toInt`, so that a huge number is refused while it is still a `Decimal`.
    if (number > longestText)
        throw ExpressionError{"tamanho grande demais: " + number.toString()};
    return std::max(number, Decimal{}).toInt();
}

int countOr(Arguments arguments, std::size_t position, int fallback)
{
    // The fallback is for an absent argument only; one that is there but NULL counts as 0.
    return position < arguments.size() ? count(arguments[position]) : fallback;
}

Value character(Arguments a)
{
    const Decimal code = numberOperand(a[0]);
    if (code < 0 || code > 255)
        throw ExpressionError{"não há caractere de código " + code.toString()};
    return fromWindows1252(QByteArray{1, static_cast<char>(code.toInt())});
}

Value middle(Arguments a)
{
    // Positions start at 1, and 0 counts as 1: `substr("ABCDE", 2, 3)` becomes `mid(1, 3)`, "BCD".
    // Without a length, -1 takes the rest.
    return textOperand(a[0]).mid(std::max(count(a[1]) - 1, 0), countOr(a, 2, -1));
}

Value repeated(Arguments a)
{
    // The first cut limits what is built to 1000 * 1000 characters, the second limits the result
    // to 1000.
    return textOperand(a[0]).left(longestText).repeated(count(a[1])).left(longestText);
}

Value withZeros(Arguments a)
{
    return a[0].type() == Value::Type::Text ? StrZero(a[0].text(), count(a[1]))
                                            : StrZero(numberOperand(a[0]), count(a[1]));
}

constexpr PureFunction functions[]{
    {"alltrim", 1, 1, [](Arguments a) -> Value { return textOperand(a[0]).trimmed(); }},
    {"chr", 1, 1, character},
    {"left", 2, 2, [](Arguments a) -> Value { return textOperand(a[0]).left(count(a[1])); }},
    {"pontvirg", 2, 2, [](Arguments a) -> Value { return PontVirg(numberOperand(a[0]), textOperand(a[1])); }},
    {"replicate", 2, 2, repeated},
    {"right", 2, 2, [](Arguments a) -> Value { return textOperand(a[0]).right(count(a[1])); }},
    {"space", 1, 1, [](Arguments a) -> Value { return blanks(count(a[0])); }},
    {"str", 1, 3,
     [](Arguments a) -> Value { return numberText(numberOperand(a[0]), countOr(a, 1, 10), countOr(a, 2, 0)); }},
    {"strzero", 2, 2, withZeros},
    {"substr", 2, 3, middle},
    {"trim", 1, 1, [](Arguments a) -> Value { return trimRight(textOperand(a[0])); }},
    {"trunca", 2, 2, [](Arguments a) -> Value { return TRUNCA(numberOperand(a[0]), count(a[1])); }},
    {"upper", 1, 1, [](Arguments a) -> Value { return textOperand(a[0]).toUpper(); }},
    {"val", 1, 1, [](Arguments a) -> Value { return leadingNumber(textOperand(a[0])); }},
};

} // namespace

const PureFunction* pureFunction(const QString& name)
{
    const auto found = std::ranges::find_if(functions, [&](const PureFunction& f) { return name == f.name; });
    return found == std::end(functions) ? nullptr : found;
}

} // namespace korvel
