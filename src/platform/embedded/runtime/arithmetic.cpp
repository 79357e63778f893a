/*
 * Decimal numbers travel through this code as 128-bit counts of their last decimal place, with the
 * scale kept beside them. `calculate` asks `arithmeticType` for the result type, brings the
 * operands or the result to its scale, and lets `numberDatum` check the range. The helpers below
 * it test products and sums for overflow and refuse them instead of wrapping.
 */
#include "platform/embedded/runtime/arithmetic.h"

#include "platform/embedded/runtime/server_error.h"

namespace korvel::embedded {
namespace {

constexpr auto powersOfTen = [] {
    std::array<Int128, SqlType::maxPrecision + 1> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

Int128 checkedSum(Int128 left, Int128 right)
{
    Int128 sum = 0;
    if (__builtin_add_overflow(left, right, &sum))
        overflow();
    return sum;
}

/// The product without its last `dropped` digits. It may fit although the whole product does not.
Int128 shortenedProduct(Int128 left, Int128 right, int dropped)
{
    // Splitting both factors at `unit` keeps the intermediate products small. 12345 * 678 without
    // 2 digits: 123 * 678 = 83394, 45 * 6 = 270, and 45 * 78 = 3510 gives 35, in total 83699. Only
    // the last term is rounded, so rounding happens once.
    const Int128 unit = powerOfTen(dropped);
    const Int128 upper = checkedSum(checkedProduct(left / unit, right), checkedProduct(left % unit, right / unit));
    return checkedSum(upper, divide(checkedProduct(left % unit, right % unit), unit, Rounding::HalfUp));
}

/// Long division: the quotient of the dividend with `zeros` more digits.
Int128 extendedQuotient(Int128 dividend, Int128 divisor, int zeros)
{
    if (zeros < 0)
        return dividend / divisor / powerOfTen(-zeros);
    Int128 quotient = dividend / divisor;
    for (; zeros > 0; --zeros) {
        // The remainder keeps the dividend's sign, so negative quotients are cut towards zero too.
        // 10 / 3 with two zeros goes 3, 33, 333.
        dividend = checkedProduct(dividend % divisor, 10);
        quotient = checkedSum(checkedProduct(quotient, 10), dividend / divisor);
    }
    return quotient;
}

} // namespace

void overflow()
{
    refuse(ServerError::Overflow, "Arithmetic overflow error.");
}

Int128 powerOfTen(int exponent)
{
    if (exponent < 0 || exponent > SqlType::maxPrecision)
        overflow();
    return powersOfTen[exponent];
}

Int128 checkedProduct(Int128 left, Int128 right)
{
    Int128 product = 0;
    if (__builtin_mul_overflow(left, right, &product))
        overflow();
    return product;
}

Int128 divide(Int128 dividend, Int128 divisor, Rounding rounding)
{
    const Int128 quotient = dividend / divisor;
    const Int128 rest = dividend % divisor;
    switch (rounding) {
    case Rounding::TowardsZero: return quotient;
    // C++ division cuts towards zero and leaves a rest with the dividend's sign: -7 / 2 gives -3
    // rest -1, which Down turns into -4.
    case Rounding::Down: return quotient - (rest < 0);
    case Rounding::Up: return quotient + (rest > 0);
    // Comparing the rest with what is missing to the divisor avoids doubling it, which could
    // overflow.
    default: return rest < 0 ? quotient - (-rest >= divisor + rest) : quotient + (rest >= divisor - rest);
    }
}

Int128 rescale(Int128 units, int fromScale, int toScale, Rounding rounding)
{
    if (toScale >= fromScale)
        return checkedProduct(units, powerOfTen(toScale - fromScale));
    return divide(units, powerOfTen(fromScale - toScale), rounding);
}

QString formatNumber(Int128 units, int scale)
{
    QString text;
    Int128 rest = units < 0 ? -units : units;
    // Zeros are added until one digit stands before the point: 5 units at scale 2 become "005",
    // then "0.05".
    for (; rest != 0 || text.size() <= scale; rest /= 10)
        text.prepend(QChar{'0' + int(rest % 10)});
    if (scale > 0)
        text.insert(text.size() - scale, '.');
    return units < 0 ? "-" + text : text;
}

Datum calculate(char operation, Int128 left, SqlType leftType, Int128 right, SqlType rightType)
{
    const SqlType type = arithmeticType(operation, leftType, rightType);
    if ((operation == '/' || operation == '%') && right == 0)
        refuse(ServerError::DivisionByZero, "Divide by zero error encountered.");
    if (operation == '*')
        return numberDatum(shortenedProduct(left, right, leftType.scale + rightType.scale - type.scale), type);
    // Dividing units leaves a scale of left minus right, and the added digits make up the
    // difference. 1.00 / 3 at result scale 6 needs 6 + 0 - 2 = 4 more: 100 / 3 becomes 333333.
    if (operation == '/')
        return numberDatum(extendedQuotient(left, right, type.scale + rightType.scale - leftType.scale), type);

    // Sums, differences and remainders mean something only between units of the same size, so both
    // sides take the finer scale first.
    const int scale = std::max(leftType.scale, rightType.scale);
    left = rescale(left, leftType.scale, scale);
    right = rescale(right, rightType.scale, scale);
    const Int128 result = operation == '%' ? left % right : checkedSum(left, operation == '+' ? right : -right);
    return numberDatum(rescale(result, scale, type.scale), type);
}

} // namespace korvel::embedded
