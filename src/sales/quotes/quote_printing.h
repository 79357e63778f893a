#pragma once

// A quote is printed by the quote module's `OrcRorc`, one of the `OutsidePrograms`. Its arguments are the report
// kind, the number of copies and `limprimeitens`, which is always true; it finds the order's header in `PediCli`.

#include "datalayer/workstation.h"

namespace korvel {

/// Counts the print on the order, unless that is still being quoted. A `PediCli` of the caller's is put back as it
/// was; without one, the printed order's stays open.
void ImprimeOrcammento(Workstation& ws, std::int64_t numPed, int reportKind, int copies);

/// Three copies of report 2, with the carriers open. False, after a warning, when those cannot be opened.
bool OrcamentoGerador(Workstation& ws, std::int64_t numPed);

} // namespace korvel
