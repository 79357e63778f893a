#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// "Evento do Orçamento": logs an event of a quote or credit sale of the branch, named by its order number, as the
/// quote and credit-sale programs do.
void openQuoteEventLog(Workstation& ws);

} // namespace korvel
