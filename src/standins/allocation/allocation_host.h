#pragma once

#include "shell/program/outside_programs.h"

namespace korvel {

/// Stands for a note screen once its note is recorded: the user names a recorded exit or entry note, and allocates
/// it over the management charts, shows its allocation, or undoes it.
void allocationHost(Workstation& ws, const OutsidePrograms::Arguments& arguments);

} // namespace korvel
