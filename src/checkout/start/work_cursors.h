#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// Opens, anew and without rows, the cursors that the sale screens fill for one customer. The confirmation reads the
/// goods of a counter sale from `ItensConf`, and its payments from `ItensaVista`.
void createWorkCursors(Workstation& ws);

/// "CODPRO" or "CODINTERNO": the column of PRODUTOCAD by which `ItensConf.codinterno` names a product.
QString productKey(const Workstation& ws);

} // namespace korvel
