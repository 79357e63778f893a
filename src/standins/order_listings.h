#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// Adds to the run's `OutsidePrograms` a quote report that prints a plain listing of the order, and data programs
/// that each write this listing as the one data file of a document request.
void addOrderListings(Workstation& ws);

} // namespace korvel
