#pragma once

#include "framework/controls/editor.h"

namespace korvel {

/// A budget's number. F3 or a double click opens the budget search, and a pick moves on to the next field.
class BudgetBox : public Editor {
public:
    explicit BudgetBox(Workstation& ws);

    std::int64_t number() const { return value().integer(); }
    /// Tells whether a budget was picked.
    bool search();
};

} // namespace korvel
