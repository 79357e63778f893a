#pragma once

// The faces of `query`, `insert` and `update` for callers that work with named cursors and historical table names.

#include "datalayer/sql/sql.h"

namespace korvel {

inline constexpr auto defaultAlias = "SQLResult";

enum class SqlMode { Run, Prepare };

/// Runs a statement and leaves its rows selected under the alias; a failed query leaves no row there.
/// The defaults are "SQLResult" and `nh`. Gives 1, or -1 after a failure.
int DoSql(Workstation& ws, const Statement& statement, const QString& alias = {}, const Handle& handle = {},
          SqlMode mode = SqlMode::Run);

/// Selects the matching rows of a legacy table, by default under the first seven letters of its name and on the
/// connection where it lives, and tells whether there is any.
bool sqlseek(Workstation& ws, const QString& table, const Statement& where, const QString& alias = {},
             const Handle& handle = {});
/// The same for the table that the selected cursor is named after.
bool sqlseek(Workstation& ws, const Statement& where);

/// Steps by key from the selected cursor's row, backwards for a negative count, and gives the key reached. Its row
/// is left under the first seven letters of the table's name. A walk off the table leaves no row and gives the start
/// key.
Value SqlSkip(Workstation& ws, const QString& table, const QString& keyColumn, int steps = 1);

/// Writes one row of a legacy table. `flags` holds "+" to insert or "*" to update, or else the columns of a probe
/// that decides between the two; "@" chooses `nhHv`.
///
/// "{" opens a batch and "}" closes it: the values of all its calls go out as one statement, as the closing call
/// says. A call that only adds to a batch gives success and no rows. A batch is dropped when a run-time error or a
/// call on another table comes between its calls, and closing it then is a run-time error.
Written SqlReplace(Workstation& ws, const QString& table, const QString& flags, const Statement& where,
                   const ColumnValues& values);

enum class RowScope { Current, Rest };
/// Gives the condition that finds a cursor row's own row on the server.
using KeyClause = std::function<Statement(const Record& row)>;

/// Writes every column of the cursor's current row, or of it and all rows after it: inserts without a key clause,
/// updates with one. A failed row does not stop the others. The cursor stays where it is.
Written SqlInsertUpdate(Workstation& ws, const QString& table, Cursor& cursor, const Handle& handle,
                        RowScope scope = RowScope::Current, const KeyClause& keyClause = {});

/// The next free code of a one-column key, filled with zeros to the column's width; empty, and silent, when the
/// query fails or the codes have run out.
QString GeraChave(Workstation& ws, const QString& column, const QString& table);

} // namespace korvel
