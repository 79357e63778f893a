#pragma once

#include "fiscal/invoice/engine/print_run.h"

namespace korvel::invoice {

/// The row's value by its `CodCalc`, which may also change its mask. A code without a meaning leaves `mcampo` as it is.
Value calculate(PrintRun& run, Field& field);

} // namespace korvel::invoice
