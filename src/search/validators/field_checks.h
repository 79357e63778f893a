#pragma once

// The older checks of single fields that filter rows also name: months, dates, bills, price lists, products. Those
// that tell the calling screen more set its variables (`mmes`, `mcodpro`, `mdv`) among the filter's.

#include "search/validators/registry.h"

namespace korvel {

std::span<const FilterValidatorRow> fieldChecks();

} // namespace korvel
