#pragma once

#include "shell/program/outside_programs.h"

namespace korvel {

/// Stands in for the billing module's summary of exit invoices: it asks for its filter as every report does (branch,
/// seller, dates, a least value, and customers chosen by name or by category), lists the invoices found to the output
/// chosen, and shows a report that went to the screen.
void resumoDeSaidas(Workstation& ws, const OutsidePrograms::Arguments& arguments);

} // namespace korvel
