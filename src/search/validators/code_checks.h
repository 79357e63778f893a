#pragma once

// Checks of codes, branches, ranges and obligatory rows. Codes that do not begin with a letter are filled with zeros
// to the length typed, and branch codes to the width of branch codes.

#include "search/validators/registry.h"

namespace korvel {

std::span<const FilterValidatorRow> codeChecks();

} // namespace korvel
