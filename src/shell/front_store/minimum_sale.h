#pragma once

#include "platform/value/decimal.h"

namespace korvel {

/// Whether the quantity is a multiple of the product's minimum sale quantity. A minimum of 0 allows any.
inline bool VerificaVendaMinima(Decimal quantity, Decimal minimum)
{
    return minimum.isZero() || (quantity % minimum).isZero();
}

} // namespace korvel
