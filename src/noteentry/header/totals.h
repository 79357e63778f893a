#pragma once

// The fields of a note's totals part: freight, insurance, the carrier's vehicle, commission, discount and the ICMS
// slots. One check serves them all; most only steer the focus past a field whose value follows from its neighbour.

#include "noteentry/lines/note_screen.h"

namespace korvel {

enum class Leaving { Forwards, Backwards };

/// The steps that the screen takes after the field is left, beyond the one it takes itself.
struct FocusSteps {
    bool skipNext = false; ///< forwards: over the next field too
    int back = 0;          ///< backwards: one or two fields further
};

/// Checks the totals field of that variable name (`mpercomven`, `malqicm2`, `bicm1int`...), works out the value
/// that follows from it, and says how the focus goes on. False keeps the focus: a vehicle state that is not
/// registered, or a cost centre that the note may not take, which is blanked. With `porigem` 1, leaving an accepted
/// cost centre backwards steps over an insurance rate too.
bool vpercval(Workstation& ws, NoteScreen& note, const QString& field, Leaving leaving, FocusSteps& steps,
              int porigem = 0);

} // namespace korvel
