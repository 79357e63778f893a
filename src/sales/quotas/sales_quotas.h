#pragma once

// A salesperson has a quota and a total of sales for each day in COTASDEVENDA. Without that table nothing is done.

#include "datalayer/workstation.h"

namespace korvel {

/// Adds an exit invoice to its salesperson's day. When what is left of the last 30 days' quota is less than the
/// invoice, the invoice loses its salesperson instead. Without a quota in those days it is neither limited nor counted.
void TratarLimiteCotasVenda(Workstation& ws, std::int64_t numOrd);

/// Takes a cancelled invoice off its salesperson's day.
void ExcluirCotaVenda(Workstation& ws, std::int64_t numOrd);

} // namespace korvel
