#pragma once

// The least of the quote form that its item-grid hooks need: a quote's item lines, with the keys that add and
// delete lines and the product query on F3.

#include "datalayer/workstation.h"

namespace korvel {

/// Shows the item lines of a quote of the user's branch, stored or new, until the form is closed.
void openQuoteGrid(Workstation& ws);

} // namespace korvel
