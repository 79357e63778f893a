#pragma once

// How a host screen binds a field to the variable that its validator reads and to the validator itself, so that a
// host is a list of fields.

#include "framework/protocol/form.h"

namespace korvel {

/// The field shows and writes the variable, and leaving it runs the rule: true accepts the value, false keeps the
/// focus. The form then shows whatever the rule has recalculated.
template<class Variable>
void bindRule(Field& field, Variable& variable, std::function<bool()> rule)
{
    field.bind(variable);
    field.onValid = [&field, rule = std::move(rule)] {
        const bool accepted = rule();
        if (tform* form = field.form())
            form->refresh();
        return acceptIf(accepted);
    };
}

} // namespace korvel
