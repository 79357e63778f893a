#pragma once

#include "shell/program/outside_programs.h"

namespace korvel {

/// The items of a customer order, as the order screens of the sales module type them: the order's branch, number
/// and route, each product checked as it is typed, and the list of the order's items, to which F5 adds the product
/// in hand. It records nothing.
void orderItems(Workstation& ws, const OutsidePrograms::Arguments& arguments);

} // namespace korvel
