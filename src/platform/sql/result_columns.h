#pragma once

// What both drivers do alike with the columns of a result.

#include "platform/cursor/column.h"

namespace korvel {

/// Padded text up to 254 characters; a memo when it is longer.
Column textColumn(const QString& name, qint64 size);

/// Calls unnamed columns "EXP", and puts a number behind a name that is repeated.
Columns withDistinctNames(std::vector<Column> columns);

} // namespace korvel
