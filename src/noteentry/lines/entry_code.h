#pragma once

#include "noteentry/lines/entry_line.h"

namespace korvel {

/// The product code of an entry line: a product, an internal code or reference, a standard text or the start of one
/// to search. It loads `produto`, warns when the note holds the product already and, when the company prints the
/// note, checks that the item and its messages fit, counting its lines into `mqtdeitem`.
bool vproden(Workstation& ws, EntryNote& note, const QString& pcodpro);

} // namespace korvel
