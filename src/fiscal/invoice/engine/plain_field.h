#pragma once

#include "fiscal/invoice/engine/print_run.h"

namespace korvel::invoice {

/// The calculation code 0: the value of the field's text. Some texts have a meaning of their own.
Value plainField(PrintRun& run, Field& field);

} // namespace korvel::invoice
