#include "platform/value/decimal.h"

#include "platform/system/runtime_error.h"

#include <bid_conf.h>
#include <bid_functions.h>

#include <algorithm>
#include <limits>

namespace korvel {

namespace {

using Wide = unsigned __int128;

constexpr int maxDigits = 34;
constexpr int minExponent = -6176;
constexpr int maxExponent = 6111;
constexpr int exponentShift = 49;
constexpr std::uint64_t signBit = 1ULL << 63;
constexpr std::uint64_t highSignificandMask = (1ULL << exponentShift) - 1;
constexpr std::uint64_t notFiniteMask = 0x7800000000000000;

constexpr auto powersOfTen = [] {
    std::array<Wide, maxDigits + 1> powers{1};
    for (std::size_t n = 1; n < powers.size(); ++n)
        powers[n] = powers[n - 1] * 10;
    return powers;
}();

/// A number as significand × 10^exponent.
struct Unpacked {
    bool negative = false;
    Wide significand = 0;
    int exponent = 0;
};

} // namespace

/// Rounding, scaling and texts work on the unpacked number, which is several times quicker than the library, and
/// drivers do that for every cell. The library does the arithmetic.
struct DecimalBits {
    static Unpacked unpack(Decimal number)
    {
        const std::uint64_t high = number.bits_[1];
        return {(high & signBit) != 0, Wide{high & highSignificandMask} << 64 | number.bits_[0],
                static_cast<int>((high & ~signBit) >> exponentShift) + minExponent};
    }

    /// Zero has one form only, so there is no "-0".
    static Decimal pack(Unpacked parts)
    {
        Decimal number;
        if (parts.significand != 0) {
            number.bits_ = {static_cast<std::uint64_t>(parts.significand),
                            (parts.negative ? signBit : 0) |
                                static_cast<std::uint64_t>(parts.exponent - minExponent) << exponentShift |
                                static_cast<std::uint64_t>(parts.significand >> 64)};
        }
        return number;
    }

    static BID_UINT128 toLibrary(Decimal number) { return {{number.bits_[0], number.bits_[1]}}; }

    static Decimal fromLibrary(BID_UINT128 result)
    {
        Decimal number;
        if ((result.w[1] & notFiniteMask) == notFiniteMask)
            raiseError(ErrorCode::NumericOverflow, "Estouro numérico.");
        else if (result.w[0] != 0 || (result.w[1] & highSignificandMask) != 0)
            number.bits_ = {result.w[0], result.w[1]};
        return number;
    }
};

namespace {

Decimal calculate(auto operation, Decimal left, Decimal right)
{
    _IDEC_flags flags = 0;
    return DecimalBits::fromLibrary(
        operation(DecimalBits::toLibrary(left), DecimalBits::toLibrary(right), BID_ROUNDING_TIES_AWAY, &flags));
}

bool canDivideBy(Decimal divisor)
{
    if (divisor.isZero())
        raiseError(ErrorCode::DivisionByZero, "Divisão por zero.");
    return !divisor.isZero();
}

enum class Rounding { HalfAway, TowardsZero };

Unpacked cutTo(Unpacked number, int decimals, Rounding rounding)
{
    decimals = std::clamp(decimals, -maxExponent, -minExponent);
    const int dropped = -decimals - number.exponent;
    if (dropped <= 0)
        return number;
    if (dropped > maxDigits)
        return {};
    const Wide unit = powersOfTen[dropped];
    const Wide bias = rounding == Rounding::HalfAway ? unit / 2 : 0;
    return {number.negative, (number.significand + bias) / unit, -decimals};
}

QString digitsOf(Wide significand)
{
    constexpr int lowDigits = 18;
    if (significand < powersOfTen[lowDigits])
        return QString::number(static_cast<qulonglong>(significand));
    return digitsOf(significand / powersOfTen[lowDigits]) +
           digitsOf(significand % powersOfTen[lowDigits]).rightJustified(lowDigits, '0');
}

/// Takes a leading sign off the text and tells whether it was a minus.
bool takeSign(QStringView& text)
{
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.mid(1);
    return negative;
}

bool isDigit(QChar character)
{
    return character.unicode() >= u'0' && character.unicode() <= u'9';
}

std::optional<int> parseExponent(QStringView text)
{
    const bool negative = takeSign(text);
    if (text.isEmpty() || text.size() > 5 || !std::ranges::all_of(text, isDigit))
        return {};
    return negative ? -text.toInt() : text.toInt();
}

/// Digits with at most one point, rounded to the digits that a number holds.
std::optional<Unpacked> parseDigits(QStringView text)
{
    Unpacked number;
    bool afterPoint = false;
    std::optional<bool> roundsUp;
    for (const QChar character : text) {
        if (character == u'.' && !afterPoint) {
            afterPoint = true;
        } else if (!isDigit(character)) {
            return {};
        } else if (number.significand < powersOfTen[maxDigits - 1]) {
            number.significand = number.significand * 10 + (character.unicode() - u'0');
            number.exponent -= afterPoint ? 1 : 0;
        } else {
            roundsUp = roundsUp.value_or(character >= u'5');
            number.exponent += afterPoint ? 0 : 1;
        }
    }
    if (text.size() == (afterPoint ? 1 : 0))
        return {};
    if (roundsUp == true && ++number.significand == powersOfTen[maxDigits]) {
        number.significand /= 10;
        ++number.exponent;
    }
    return number;
}

} // namespace

Decimal Decimal::fromScaled(std::int64_t units, int decimals)
{
    if (decimals < -maxExponent || decimals > -minExponent) {
        raiseError(ErrorCode::NumericOverflow, "Estouro numérico.");
        return {};
    }
    const auto bits = static_cast<std::uint64_t>(units);
    return DecimalBits::pack({units < 0, units < 0 ? 0 - bits : bits, -decimals});
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    const bool negative = takeSign(text);
    const auto mark = std::ranges::find_if(text, [](QChar letter) { return letter == u'E' || letter == u'e'; });
    const auto digits = parseDigits({text.begin(), mark});
    const auto shift = mark == text.end() ? 0 : parseExponent({mark + 1, text.end()});
    if (!digits || !shift)
        return {};
    const int exponent = digits->exponent + *shift;
    if (exponent < minExponent || exponent > maxExponent)
        return {};
    return DecimalBits::pack({negative, digits->significand, exponent});
}

Decimal Decimal::rounded(int decimals) const
{
    return DecimalBits::pack(cutTo(DecimalBits::unpack(*this), decimals, Rounding::HalfAway));
}

Decimal Decimal::truncated(int decimals) const
{
    return DecimalBits::pack(cutTo(DecimalBits::unpack(*this), decimals, Rounding::TowardsZero));
}

Decimal Decimal::dividedBy(Decimal divisor, int decimals) const
{
    if (!canDivideBy(divisor))
        return {};
    decimals = std::clamp(decimals, -maxExponent, -minExponent);
    const Unpacked dividend = DecimalBits::unpack(*this);
    const Unpacked by = DecimalBits::unpack(divisor);
    // The quotient in units of the last decimal is the significands' quotient with this many more zeros.
    const int zeros = dividend.exponent - by.exponent + decimals;
    Wide numerator = dividend.significand;
    Wide denominator = by.significand;
    Wide& scaled = zeros >= 0 ? numerator : denominator;
    const int shift = std::abs(zeros);
    if (shift > maxDigits || scaled > std::numeric_limits<Wide>::max() / powersOfTen[shift])
        return (*this / divisor).rounded(decimals);
    scaled *= powersOfTen[shift];
    const Wide rest = numerator % denominator;
    const Wide units = numerator / denominator + (rest >= denominator - rest ? 1 : 0);
    if (units >= powersOfTen[maxDigits])
        return (*this / divisor).rounded(decimals);
    return DecimalBits::pack({dividend.negative != by.negative, units, -decimals});
}

Decimal Decimal::floor() const
{
    const Decimal whole = truncated();
    return whole > *this ? whole - 1 : whole;
}

Decimal Decimal::ceiling() const
{
    return -(-*this).floor();
}

Decimal Decimal::abs() const
{
    return DecimalBits::unpack(*this).negative ? -*this : *this;
}

bool Decimal::isZero() const
{
    return bits_[0] == 0 && (bits_[1] & highSignificandMask) == 0;
}

int Decimal::decimals() const
{
    Unpacked number = DecimalBits::unpack(*this);
    for (; number.exponent < 0 && number.significand % 10 == 0; ++number.exponent)
        number.significand /= 10;
    return std::max(0, -number.exponent);
}

std::int64_t Decimal::toInteger() const
{
    const auto whole = truncated().toScaled(0);
    if (!whole)
        raiseError(ErrorCode::NumericOverflow, "Estouro numérico: " + toString());
    return whole.value_or(0);
}

int Decimal::toInt() const
{
    const std::int64_t whole = toInteger();
    if (whole == static_cast<int>(whole))
        return static_cast<int>(whole);
    raiseError(ErrorCode::NumericOverflow, "Estouro numérico: " + toString());
    return 0;
}

std::optional<std::int64_t> Decimal::toScaled(int decimals) const
{
    const Unpacked number = cutTo(DecimalBits::unpack(*this), decimals, Rounding::HalfAway);
    if (number.significand == 0)
        return 0;
    const Wide limit = Wide{std::numeric_limits<std::int64_t>::max()} + (number.negative ? 1 : 0);
    const std::int64_t zeros = std::int64_t{number.exponent} + decimals;
    if (zeros < 0 || zeros > 18 || number.significand > limit || number.significand * powersOfTen[zeros] > limit)
        return {};
    const auto units = static_cast<std::uint64_t>(number.significand * powersOfTen[zeros]);
    return static_cast<std::int64_t>(number.negative ? 0 - units : units);
}

QString Decimal::toString() const
{
    return toString(decimals());
}

QString Decimal::toString(int decimals) const
{
    const Unpacked number = DecimalBits::unpack(rounded(decimals));
    decimals = std::clamp(decimals, 0, -minExponent);
    QString text = digitsOf(number.significand);
    text.resize(text.size() + number.exponent + decimals, '0');
    if (decimals > 0) {
        text = text.rightJustified(decimals + 1, '0');
        text.insert(text.size() - decimals, '.');
    }
    return number.negative ? '-' + text : text;
}

Decimal Decimal::operator-() const
{
    Unpacked number = DecimalBits::unpack(*this);
    number.negative = !number.negative;
    return DecimalBits::pack(number);
}

Decimal operator+(Decimal left, Decimal right)
{
    return calculate(bid128_add, left, right);
}

Decimal operator-(Decimal left, Decimal right)
{
    return calculate(bid128_sub, left, right);
}

Decimal operator*(Decimal left, Decimal right)
{
    return calculate(bid128_mul, left, right);
}

Decimal operator/(Decimal left, Decimal right)
{
    return canDivideBy(right) ? calculate(bid128_div, left, right) : Decimal{};
}

Decimal operator%(Decimal left, Decimal right)
{
    if (!canDivideBy(right))
        return {};
    _IDEC_flags flags = 0;
    return DecimalBits::fromLibrary(bid128_fmod(DecimalBits::toLibrary(left), DecimalBits::toLibrary(right), &flags));
}

bool operator==(Decimal left, Decimal right)
{
    return (left <=> right) == 0;
}

std::weak_ordering operator<=>(Decimal left, Decimal right)
{
    // Equal high words mean one sign and one scale, as the values of a column mostly have.
    if (left.bits_[1] == right.bits_[1])
        return left.bits_[1] & signBit ? right.bits_[0] <=> left.bits_[0] : left.bits_[0] <=> right.bits_[0];
    _IDEC_flags flags = 0;
    const BID_UINT128 first = DecimalBits::toLibrary(left);
    const BID_UINT128 second = DecimalBits::toLibrary(right);
    if (bid128_quiet_less(first, second, &flags))
        return std::weak_ordering::less;
    return bid128_quiet_equal(first, second, &flags) ? std::weak_ordering::equivalent : std::weak_ordering::greater;
}

Decimal operator""_d(const char* digits)
{
    const auto number = Decimal::parse(QString::fromLatin1(digits).remove('\''));
    if (!number)
        throw RuntimeError{ErrorCode::InvalidArgument, QString{"Número inválido: "} + digits};
    return *number;
}

Decimal ratioOrZero(Decimal part, Decimal whole)
{
    return whole.isZero() ? Decimal{} : part / whole;
}

} // namespace korvel
