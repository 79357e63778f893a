/*
 * Checks that decimal arithmetic, rounding, parsing and conversion are exact up to 34 digits, and
 * that what cannot be held raises an error and gives zero. Tables cover the edges, while random
 * runs compare one way of calculating with another. CaughtErrors collects the errors, which would
 * otherwise be thrown.
 */
#include "platform/value/decimal.h"
#include "support/errors.h"
#include "support/printing.h"

#include <random>

namespace korvel::test {
namespace {

using testing::ElementsAre;

TEST(Decimal, ArithmeticIsExact)
{
    // Ten thousand cents make exactly 100; with binary fractions the error of each addition would
    // pile up.
    Decimal sum;
    for (int n = 0; n < 10'000; ++n)
        sum += 0.01_d;
    EXPECT_EQ(sum.toString(), "100");
    EXPECT_EQ(0.1_d + 0.2_d, 0.3_d);
    EXPECT_EQ((999'999'999'999.99_d * 99'999.999_d).toString(), "99999998999999000.00001");
    EXPECT_EQ((Decimal{2} / 3).toString(), "0." + QString{"6"}.repeated(33) + "7");
    // The remainder takes the sign of the dividend: -7.5 is -3 times 2, less 1.5.
    EXPECT_EQ(-7.5_d % 2, -1.5_d);
}

TEST(Decimal, RoundsHalfAwayFromZeroAndNeverShowsMinusZero)
{
    const struct {
        Decimal number;
        int decimals;
        QString rounded, truncated;
    } cases[]{
        {1.005_d, 2, "1.01", "1.00"},      {-1.005_d, 2, "-1.01", "-1.00"},
        {1.00499999_d, 2, "1.00", "1.00"}, {-2.5_d, 0, "-3", "-2"},
        {-0.004_d, 2, "0.00", "0.00"},     {99.995_d, 2, "100.00", "99.99"},
        {1250, -2, "1300", "1200"},        {7, 3, "7.000", "7.000"},
        {1E-60_d, 2, "0.00", "0.00"},      {Decimal{2} / 3, 2, "0.67", "0.66"},
        {-1_d * 0, 1, "0.0", "0.0"},       {1E3_d, 1, "1000.0", "1000.0"},
    };
    for (const auto& [number, decimals, rounded, truncated] : cases) {
        EXPECT_EQ(number.toString(decimals), rounded);
        // Truncating first leaves toString() nothing to round at the same number of decimals.
        EXPECT_EQ(number.truncated(decimals).toString(decimals), truncated);
    }
    EXPECT_EQ((-2.1_d).floor(), -3);
    EXPECT_EQ((-2.9_d).ceiling(), -2);
    EXPECT_EQ((2.1_d).ceiling(), 3);
    // Trailing zeros do not count as decimals.
    EXPECT_EQ((2.50_d).decimals(), 1);
}

TEST(Decimal, AQuotientRoundedToItsDecimalsIsTheOneOfDivisionAndRounding)
{
    // The quotient is rounded at the requested decimals, half away from zero: 1 / 8 is 0.125 and
    // becomes 0.13. With the dividend 1E30 the result still needs only 32 digits and is exact to
    // the last one.
    const struct {
        Decimal dividend, divisor;
        int decimals;
        QString quotient;
    } cases[]{
        {80, 0.82_d, 2, "97.56"},
        {1, 8, 2, "0.13"},
        {-1, 8, 2, "-0.13"},
        {1, -8, 3, "-0.125"},
        {0.000_d, 7, 2, "0.00"},
        {1E-30_d, 3, 2, "0.00"},
        {2, 3E-20_d, 0, "66666666666666666667"},
        {125, 1000, -1, "0"},
        {1250, 1, -2, "1300"},
        {Decimal::fromScaled(1, -30), 7, 2, "142857142857142857142857142857.14"},
        // Beyond 128 bits, or 34 digits, the quotient is the one of "/".
        {Decimal::fromScaled(1, -37), 7, 2, "1428571428571428571428571428571429000.00"},
        {1, 3, 40, "0.3333333333333333333333333333333333000000"},
    };
    for (const auto& [dividend, divisor, decimals, quotient] : cases)
        EXPECT_EQ(dividend.dividedBy(divisor, decimals).toString(std::max(decimals, 0)), quotient)
            << dividend.toString().toStdString() << " / " << divisor.toString().toStdString();

    // The seed is fixed, so a failing pair comes up again in the next run.
    std::mt19937 random{7};
    std::uniform_int_distribution<std::int64_t> anyUnits{-99'999'999, 99'999'999};
    std::uniform_int_distribution<int> anyScale{0, 6};
    for (int n = 0; n < 5000; ++n) {
        const Decimal dividend = Decimal::fromScaled(anyUnits(random), anyScale(random));
        // Setting the lowest bit makes the units odd, so the divisor is never zero.
        const Decimal divisor = Decimal::fromScaled(anyUnits(random) | 1, anyScale(random));
        const int decimals = anyScale(random);
        ASSERT_EQ(dividend.dividedBy(divisor, decimals).toString(decimals),
                  (dividend / divisor).rounded(decimals).toString(decimals))
            << dividend.toString().toStdString() << " / " << divisor.toString().toStdString();
    }

    CaughtErrors errors;
    EXPECT_EQ(Decimal{1}.dividedBy(0, 2), 0);
    EXPECT_THAT(errors.take(), ElementsAre(ErrorCode::DivisionByZero));
}

TEST(Decimal, ParsesWholeTextsOnly)
{
    EXPECT_EQ(Decimal::parse(u"-12.50"), Decimal::fromScaled(-125, 1));
    EXPECT_EQ(Decimal::parse(u"+.5"), Decimal::fromScaled(5, 1));
    EXPECT_EQ(Decimal::parse(u"1.5e-2"), Decimal::fromScaled(15, 3));
    // Forty nines exceed 34 digits and round up to 1E40.
    EXPECT_EQ(Decimal::parse(QString{"9"}.repeated(40)), Decimal::fromScaled(1, -40));
    // Parsing takes no blanks, no comma and no exponent without digits. 1E99999 is well formed but
    // too large to hold.
    for (const QString text : {"", "-", ".", "1,5", "1.2.3", " 1", "1 ", "E3", "1E", "1E99999", "NaN", "inf", "--1"})
        EXPECT_EQ(Decimal::parse(text), std::nullopt) << text.toStdString();
}

TEST(Decimal, AgreesWithWholeNumberArithmeticAcrossScales)
{
    std::mt19937 random{1};
    std::uniform_int_distribution<std::int64_t> anyUnits{-2000, 2000};
    for (int n = 0; n < 5000; ++n) {
        const std::int64_t cents = anyUnits(random);
        const std::int64_t other = anyUnits(random);
        const Decimal left = Decimal::fromScaled(cents, 2);
        // Every other round writes the same value with three more decimals: 150 cents are 150 at
        // scale 2 and 150000 at scale 5. Comparison and arithmetic must not notice.
        const Decimal right = n % 2 ? Decimal::fromScaled(other, 2) : Decimal::fromScaled(other * 1000, 5);
        ASSERT_TRUE((left <=> right) == (cents <=> other));
        ASSERT_EQ((left - right).toScaled(2), cents - other);
        // Two factors in hundredths give a product in ten-thousandths.
        ASSERT_EQ((left * right).toScaled(4), cents * other);
        ASSERT_EQ(Decimal::parse(right.toString()), right);
    }
}

TEST(Decimal, WhatCannotBeHeldIsAnErrorAndGivesZero)
{
    constexpr auto least = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(Decimal{least}.toInteger(), least);
    // The negated minimum is one more than the largest 64-bit integer, and 10 at scale 18 would be
    // 1E19. Both give no value and raise nothing: no handler is in force yet, so an error would be
    // thrown.
    EXPECT_EQ((-Decimal{least}).toScaled(0), std::nullopt);
    EXPECT_EQ((10_d).toScaled(18), std::nullopt);
    EXPECT_EQ(ratioOrZero(5, 0), 0);

    CaughtErrors errors;
    EXPECT_EQ(1_d / 0, 0);
    EXPECT_EQ(1_d % 0, 0);
    EXPECT_THAT(errors.take(), ElementsAre(ErrorCode::DivisionByZero, ErrorCode::DivisionByZero));
    EXPECT_EQ(1E6000_d * 1E6000_d, 0);
    EXPECT_EQ((1E19_d).toInteger(), 0);
    // Fits 64 bits but not an int.
    EXPECT_EQ((3E9_d).toInt(), 0);
    // The earlier take() emptied the list, so only the last three errors are counted.
    EXPECT_EQ(errors.take(), std::vector(3, ErrorCode::NumericOverflow));
}

} // namespace
} // namespace korvel::test
