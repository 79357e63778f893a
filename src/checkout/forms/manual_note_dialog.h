#pragma once

#include "checkout/start/preparation.h"

namespace korvel {

/// Asks for a budget and for the number, series and date of the note that was written for it by hand, and takes the
/// budget (see `takeBudgetOnManualNote`). Gives its number, or `noBudget`.
std::int64_t ckoPedNF(Workstation& ws, const Checkout& checkout, Customer& customer);

} // namespace korvel
