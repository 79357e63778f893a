#pragma once

// Helpers from the days of two-digit years and eight-letter file names, which the older screens still call.

#include "datalayer/workstation.h"

namespace korvel {

/// Makes sure that the open `paramet` has a year tolerance, and leaves it in `mAnoTol`. A store that has none yet is
/// told so once, and gets 10. The window in force does not move.
void CriaAnoTol(Workstation& ws);

/// The date in the 2000s when its two-digit year is below `mAnoTol`; otherwise as it is.
Date Bug2000(const Workstation& ws, Date date);
/// The same, in place, for the current field of the form in front. It always accepts, as a validation.
bool Bug2000(Workstation& ws);

/// The name, trimmed, when no file has it; otherwise a free one with another eight characters before the extension.
QString FileTmp(const Workstation& ws, const QString& name);

} // namespace korvel
