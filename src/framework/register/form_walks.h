#pragma once

// The walks of the record navigator over the controls of its form, always in the order of the layout.

#include "framework/protocol/field.h"
#include "framework/register/query_by_form.h"

namespace korvel {

/// The boxes, check boxes, combos and spinners, at any depth and on every page.
std::vector<Field*> inputsOf(const QWidget& parent);
/// Only those that stand on the form, on one of its pages, or in a container on either. What lies deeper is the
/// inner work of a lookup, which a save does not validate and the sort-order dialog does not offer.
std::vector<Field*> nearInputsOf(const QWidget& form);
/// Whether the mode opens and closes it: an input, an option group, a memo or a list.
bool followsMode(const Field& field);
bool isOnDisabledPage(const Field& field);

/// Null for a control that has none.
QueryProperties* queryPropertiesOf(Field& field);
/// A control without query properties reads as one without a column.
FilledControl filledIn(Field& field);

} // namespace korvel
