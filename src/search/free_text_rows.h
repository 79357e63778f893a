#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// Adds a text, trimmed and cut into rows of `width` characters, to an invoice's free-text rows, up to `lines` rows
/// in all. A blank piece takes its line but writes no row; what does not fit is left out.
void fInserirTextoLivre(Workstation& ws, const QString& text, std::int64_t numord, int lines, int width);

} // namespace korvel
