#pragma once

// All workstations stamp their records with one clock, the database server's.

#include "datalayer/workstation.h"

namespace korvel {

/// Empty when the server did not answer.
DateTime fObterDataHora(Workstation& ws);
/// "14:05:09"
QString fObterHora(Workstation& ws);
/// The processing date with the server's time of day.
DateTime processingMoment(Workstation& ws);

} // namespace korvel
