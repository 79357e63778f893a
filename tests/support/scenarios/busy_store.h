#pragma once

#include "support/store/store_test.h"

namespace korvel::test {

/// Eight desks, each in a process of its own, make that many sales each over the same three products and budgets, which
/// they all go for in the same order; then the audit checks the store. Call it once in a test.
void sellAtEightDesks(Store& store, int sales);

} // namespace korvel::test
