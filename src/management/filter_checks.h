#pragma once

// The checks of report filter rows that take a chart of accounts, a management chart, an account of the chart in
// the row above, a fixed-asset currency or an approval type. Each takes the number of its row first; a wrong number
// is told to the developer and the row is accepted, so that a faulty definition does not hold the user there.

#include "search/validators/registry.h"

namespace korvel {

std::span<const FilterValidatorRow> managementChecks();

} // namespace korvel
