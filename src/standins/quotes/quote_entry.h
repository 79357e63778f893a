#pragma once

// The least of the quote module that its assembly screens need: an entry window of buttons, each of which opens one
// of them. The module's own lot and kit-item forms stand in quote_forms.h.

#include "datalayer/workstation.h"

namespace korvel {

/// Shows the entry window until it is closed.
void openQuoteEntry(Workstation& ws);

} // namespace korvel
