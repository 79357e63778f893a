#pragma once

#include "shell/program/outside_programs.h"

namespace korvel {

/// Stands for the note, order and register screens that place the lookups, until those screens come: the lookups of
/// an operation, a sale, a payment, places, products, accounts and the front store, one page each. It records
/// nothing.
void lookupHost(Workstation& ws, const OutsidePrograms::Arguments& arguments);

} // namespace korvel
