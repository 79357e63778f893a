#pragma once

#include "platform/cursor/cursor.h"

namespace korvel {

class Workstation;

/// Prints the assembly list of the quotes marked in a `curPedLote` (see assembly_list.h), then reprints any range of
/// them that the user asks for, and stores the copies counted.
void ImprimeOrcMontagem(Workstation& ws, const Cursor& curPedLote);

/// Lets the labels ask where they go through the filter dialog.
void offerLabelOutputDialog(Workstation& ws);

} // namespace korvel
