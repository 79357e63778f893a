#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// Asks for a lot, and prints the assembly list of its quotes that are in assembly.
void openAssemblyListPrint(Workstation& ws);
/// Asks for a note, and prints a label for each lot that it moved.
void openLotLabelPrint(Workstation& ws);

} // namespace korvel
