#pragma once

#include "fiscal/invoice/engine/print_run.h"

namespace korvel::invoice {

/// Puts `mcampo` at the field's place, after the free text that comes before it on the form.
void printField(PrintRun& run, const Field& field);

/// At the end of a page: the free text, and the page label, that no field came after.
void finishFreeText(PrintRun& run);

} // namespace korvel::invoice
