#pragma once

#include <QString>

#include <array>
#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>

namespace korvel {

/// An exact decimal number of up to 34 digits: every amount, quantity and rate. It never holds NaN or infinity:
/// division by zero and overflow are run-time errors that give 0. Nothing rounds unless asked, apart from a
/// quotient's 35th digit. Whole numbers convert by themselves, fractions are written `14.99_d`, and `double` is
/// refused.
class Decimal {
public:
    constexpr Decimal() = default;
    template<std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>) Decimal(T whole)
        : Decimal{fromScaled(static_cast<std::int64_t>(whole), 0)}
    {
    }
    Decimal(std::floating_point auto) = delete;

    /// `fromScaled(1499, 2)` is 14.99.
    static Decimal fromScaled(std::int64_t units, int decimals);
    /// A whole text such as "-12.50" or "1E3", with a point as its mark; nothing for any other text.
    static std::optional<Decimal> parse(QStringView text);

    /// Half away from zero: 1.005 gives 1.01, and -2.5 gives -3.
    Decimal rounded(int decimals = 0) const;
    /// Towards zero.
    Decimal truncated(int decimals = 0) const;
    /// The quotient rounded half away from zero to that many decimals, as `/` and then `rounded` give it. Where
    /// whole numbers of 128 bits can hold the work, they round the exact quotient at once, several times quicker.
    Decimal dividedBy(Decimal divisor, int decimals) const;
    Decimal floor() const;
    Decimal ceiling() const;
    Decimal abs() const;
    bool isZero() const;
    /// The decimals needed to write the number exactly: 1 for 2.50.
    int decimals() const;

    /// The whole part; a number beyond 64 bits is a run-time error.
    std::int64_t toInteger() const;
    int toInt() const;
    /// The rounded number of units of the given decimal place, or nothing when that is beyond 64 bits.
    std::optional<std::int64_t> toScaled(int decimals) const;
    /// The shortest exact text, with a point and no exponent: "2.5", "100".
    QString toString() const;
    /// Rounded to exactly that many decimals: "2.50".
    QString toString(int decimals) const;

    Decimal operator-() const;
    friend Decimal operator+(Decimal left, Decimal right);
    friend Decimal operator-(Decimal left, Decimal right);
    friend Decimal operator*(Decimal left, Decimal right);
    friend Decimal operator/(Decimal left, Decimal right);
    /// The remainder has the sign of the left side.
    friend Decimal operator%(Decimal left, Decimal right);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    Decimal& operator*=(Decimal other) { return *this = *this * other; }
    Decimal& operator/=(Decimal other) { return *this = *this / other; }

    friend bool operator==(Decimal left, Decimal right);
    friend std::weak_ordering operator<=>(Decimal left, Decimal right);

private:
    friend struct DecimalBits;

    /// IEEE 754 decimal128 with a binary significand, low word first. This pattern is zero.
    std::array<std::uint64_t, 2> bits_{0, 0x3040000000000000};
};

Decimal operator""_d(const char* digits);

/// The quotient, or 0 when there is nothing to divide by: the share of a total that may be zero.
Decimal ratioOrZero(Decimal part, Decimal whole);

} // namespace korvel
