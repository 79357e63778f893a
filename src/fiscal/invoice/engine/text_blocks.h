#pragma once

// The calculation codes that give more than one line.

#include "fiscal/invoice/engine/print_run.h"

namespace korvel::invoice {

/// The item's description, or its text lines. All but the last are printed here, and push the rest of the body down.
/// Those that do not fit wait for the next page.
Value description(PrintRun& run, Field& field);
/// The same, with the lots that the item took in place of its text lines.
Value descriptionWithLots(PrintRun& run, Field& field);

/// Lays out the invoice's free text and the branch's messages, which are printed between the fields that follow.
Value freeText(PrintRun& run, Field& field);

/// Prints the services apart, in the columns of this row and of those right after it that have the same code.
Value serviceBlock(PrintRun& run, Field& field);

} // namespace korvel::invoice
