#pragma once

// A report may print its amounts without cents or without thousands marks. It then changes the run's masks.

#include "datalayer/workstation.h"

namespace korvel {

enum class MaskSwap { Save = 1, Restore = 2 };

/// Saves the currency and quantity masks, or puts the saved ones back.
void trocamoe(Workstation& ws, MaskSwap swap);

/// Saves and adapts the masks when `mimpcent` or `mimpmasc` is "N". Otherwise the currencies get the masks of the
/// start-up back, whatever an earlier report left.
void prepareReportMasks(Workstation& ws);

} // namespace korvel
