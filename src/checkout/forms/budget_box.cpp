/*
 * Lets a budget number be typed or searched for, by double click or F3.
 */
#include "checkout/forms/budget_box.h"

#include "checkout/budgets.h"
#include "framework/protocol/form.h"

namespace korvel {

BudgetBox::BudgetBox(Workstation& ws) : Editor{ws, 0, "999999999"}
{
    onDoubleClick = [this] {
        if (search())
            form()->moveOn();
    };
    onKey = [this](QKeyCombination key) {
        if (key != Qt::Key_F3)
            return false;
        onDoubleClick();
        return true;
    };
}

bool BudgetBox::search()
{
    // A search that finds nothing leaves the field's value alone and the form where it is.
    const std::optional<std::int64_t> found = searchBudget(ws);
    if (found)
        setValue(*found);
    return found.has_value();
}

} // namespace korvel
