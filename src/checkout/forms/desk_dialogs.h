#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// Asks for the working branch, and gives its code; empty when the user cancelled.
QString KorvFili(Workstation& ws);

/// Has the user confirm the cash box `mLocUsua`, which cannot be changed here. 7 when the user cancelled.
Oid KorvCaix(Workstation& ws);

} // namespace korvel
