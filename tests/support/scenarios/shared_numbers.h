#pragma once

#include "support/store/store_test.h"

namespace korvel::test {

/// The checkout of the head office and a desk of its back office number the exit notes of branch 01 in one series,
/// the blank one, as the back office's exit note screen does: the screen refuses the number of the checkout's invoice,
/// saying so, and the checkout passes over the number of the screen's note. On a new store in that place.
void shareTheExitNoteNumbers(Place place);

} // namespace korvel::test
