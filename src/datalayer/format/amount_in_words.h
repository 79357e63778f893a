#pragma once

#include "platform/value/decimal.h"

#include <array>

namespace korvel {

/// "UM MIL E DUZENTOS REAIS E CINCO CENTAVOS"; empty for zero. An amount that is negative or has more than twelve
/// integer digits is a run-time error.
QString amountInWords(Decimal amount);

/// The words cut at blanks into the lines `exten1` to `exten5`: five of them up to a width of 50, four up to 64,
/// otherwise three. A line may pass the width by its final blank, and the last one takes all that is left.
std::array<QString, 5> Extenso(Decimal amount, int width);

} // namespace korvel
