#pragma once

#include "shell/program/outside_programs.h"

namespace korvel {

/// The fixed-asset module's selection of assets: the user ticks assets of the allowed branch (all branches when it
/// is empty), and OK leaves them in `ResPatrimFilt` (`Filial`, `CodPatri`); Cancel leaves no such cursor. It offers
/// every asset for each of the letters "T", "I" and "E".
void assetSelection(Workstation& ws, const OutsidePrograms::Arguments& arguments);

} // namespace korvel
