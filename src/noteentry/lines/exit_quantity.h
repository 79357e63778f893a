#pragma once

#include "noteentry/lines/exit_line.h"

namespace korvel {

/// The quantity of an exit line, in its unit, against the stock of the branch or deposit that issues the note and
/// the note's other lines of the product. A shortage blocks it, warns, or is let pass, as the screen's treatment
/// flags say. A changed quantity recalculates the line and the note's weight.
bool vquantsa(Workstation& ws, ExitNote& note, Decimal pquant, bool pimp);

} // namespace korvel
