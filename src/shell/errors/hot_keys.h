#pragma once

// The aids of the support desk, at hand on every form.

#include "datalayer/workstation.h"

namespace korvel {

/// Ctrl+F10 writes an occurrence, Ctrl+F11 runs `ActiveDebug` and Ctrl+F12 opens `KorwIden`.
/// Esc needs no binding: it never interrupts a running routine.
void bindHotKeys(Workstation& ws);

/// Shows who is in charge of the form in front, its file, and the routines that are running.
void KorwIden(Workstation& ws);

} // namespace korvel
