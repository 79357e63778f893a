#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// Opens, anew and without rows, the cursors that the sale screens fill for one customer. The confirmation reads the
/// goods of a counter sale from `ItensConf`, and its payments from `ItensaVista`.
void createWorkCursors(Workstation& ws);

} // namespace korvel
