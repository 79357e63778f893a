/*
 * Computes and compares the check digits of slip numbers, typeable lines and barcodes. Two
 * weighted sums, modulo 10 and modulo 11, do the arithmetic; the public functions choose the
 * digits to feed them and turn a remainder into the expected character.
 */
#include "fiscal/slips/check_digits.h"

#include <ranges>

namespace korvel {
namespace {

constexpr int lineLength = 47;
constexpr int barcodeLength = 44;

int valueOf(QChar digit)
{
    // The range test keeps out digits of other scripts, which `digitValue` would accept.
    return digit >= '0' && digit <= '9' ? digit.digitValue() : 0;
}

/// From the right with the weights 2, 1, 2...; a product above 9 counts as the sum of its digits.
int modulo10(const QString& digits)
{
    // For "18", 8 * 2 = 16 adds 1 + 6 and 1 * 1 adds 1; the sum 8 gives the digit 2.
    int sum = 0;
    int weight = 2;
    for (const QChar digit : digits | std::views::reverse) {
        const int product = valueOf(digit) * weight;
        sum += product / 10 + product % 10;
        weight = 3 - weight;
    }
    // The outer modulo turns 10 into 0 when the sum ends in 0.
    return (10 - sum % 10) % 10;
}

/// From the right with the weights 2, 3... up to the highest, and round again.
int remainderBy11(const QString& digits, int highestWeight)
{
    int sum = 0;
    int weight = 2;
    for (const QChar digit : digits | std::views::reverse) {
        sum += valueOf(digit) * weight;
        weight = weight == highestWeight ? 2 : weight + 1;
    }
    return sum % 11;
}

QString without(QString digits, int index)
{
    return digits.remove(index, 1);
}

} // namespace

std::optional<QChar> fCalcularDigitoNossoNumero(const QString& number)
{
    const QString digits = number.size() == 11 ? "03" + number : number;
    if (digits.size() != 13)
        return std::nullopt;
    const QString digitOfRemainder = "0P987654321";
    // The remainder is the index: 0 gives "0", 1 gives "P", 2 gives "9" and 10 gives "1".
    return digitOfRemainder[remainderBy11(digits, 7)];
}

bool fCalcularDigitoNossoNumero(const QString& number, QChar digit)
{
    return fCalcularDigitoNossoNumero(number) == digit.toUpper();
}

bool fCalcularDV10_Cobranca(const QString& line)
{
    const auto isRight = [&](int start, int length) {
        return modulo10(line.sliced(start, length)) == valueOf(line[start + length]);
    };
    // The length is tested first, so the slices stay within the text.
    return line.size() == lineLength && isRight(0, 9) && isRight(10, 10) && isRight(21, 10);
}

bool fCalcularDV11_Cobranca(const QString& barcode)
{
    constexpr int place = 4;
    if (barcode.size() != barcodeLength)
        return false;
    // Lies between 1 and 11; 10 and 11 become 1.
    const int digit = 11 - remainderBy11(without(barcode, place), 9);
    return valueOf(barcode[place]) == (digit > 9 ? 1 : digit);
}

bool fCalcularDV10_GeralArrecadacao(const QString& barcode)
{
    constexpr int place = 3;
    return barcode.size() == barcodeLength && modulo10(without(barcode, place)) == valueOf(barcode[place]);
}

} // namespace korvel
