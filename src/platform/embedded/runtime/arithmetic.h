#pragma once

// Exact arithmetic on numbers of up to 38 digits, held as units of their last decimal place.

#include "platform/embedded/runtime/datum.h"

namespace korvel::embedded {

enum class Rounding { HalfUp, TowardsZero, Down, Up };

[[noreturn]] void overflow();

Int128 powerOfTen(int exponent);
Int128 checkedProduct(Int128 left, Int128 right);
/// The divisor is positive; halves go away from zero.
Int128 divide(Int128 dividend, Int128 divisor, Rounding rounding);
Int128 rescale(Int128 units, int fromScale, int toScale, Rounding rounding = Rounding::HalfUp);
QString formatNumber(Int128 units, int scale);

/// `left operation right`, in the type that `arithmeticType` gives. Quotients are cut, not rounded.
Datum calculate(char operation, Int128 left, SqlType leftType, Int128 right, SqlType rightType);

} // namespace korvel::embedded
