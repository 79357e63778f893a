#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// What becomes of the change that the server refused.
enum class OnRefusal { Keep, Revert };

/// Commits the buffered changes of a register form's view, and tells whether the form may leave edit mode.
///  - A row that another user has changed gets back the values that were read, with a warning: true.
///  - A duplicate key sets `violouchave` and, for a key of one column, puts a free code into `keyVariable`: false.
///  - Any other refusal is shown: false.
bool FetchSql(Workstation& ws, Cursor& view, const QString& keyColumn, const QString& table, Value& keyVariable,
              OnRefusal onRefusal = OnRefusal::Revert);

} // namespace korvel
