#pragma once

#include "fiscal/invoice/engine/print_run.h"

namespace korvel::invoice {

/// Runs the row's `CodInst`. A code without a meaning does nothing.
void runInstruction(PrintRun& run, Field& field);

} // namespace korvel::invoice
