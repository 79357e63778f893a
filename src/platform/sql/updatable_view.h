#pragma once

// An updatable view is an ordinary cursor over a server table that remembers what it read. Its changes, added rows
// and delete marks are buffered until they are committed. No lock is held: a row that somebody else has changed
// meanwhile is refused with ErrorCode::UpdateConflict. A view may be moved, as into a work area; a copy is a plain
// cursor. A plain cursor has nothing to commit, revert or requery, and these calls succeed on it.

#include "platform/sql/connection.h"

namespace korvel {

struct ViewDefinition {
    QString table;
    /// The key field list. Without one, a row is known by all its values.
    QStringList keyColumns;
};

/// All rows of the table in key order, with empty values for NULLs, as `rows`; or the error.
SqlResult openView(Handle handle, ViewDefinition definition);

/// Null for a cursor that is not a view.
const ViewDefinition* viewDefinition(const Cursor& cursor);

bool hasPendingChanges(const Cursor& cursor);
/// Goes to the first row whose key columns hold the values of those of `wanted`. A miss, and a cursor that is not a
/// view with a key field list, leave the cursor past the end.
bool locateByKey(Cursor& view, const Record& wanted);

/// Sends the current row's change. An added row leaves its empty columns, keys aside, to the server's defaults.
/// A change that is refused stays pending.
std::optional<SqlError> commitRow(Cursor& cursor);
/// Commits row after row. The first failure ends it and leaves the cursor on the refused row.
std::optional<SqlError> commitAllRows(Cursor& cursor);

/// Gives the current row back what was read. An added row is removed, which leaves the cursor past the end.
void revertRow(Cursor& cursor);

/// Reads the current row again, giving up its change; one that is gone from the server is marked deleted.
std::optional<SqlError> refreshRow(Cursor& cursor);
/// Reads all rows again and goes to the top; indexes and filter stay. Refused while changes are pending.
std::optional<SqlError> requery(Cursor& cursor);
/// The same, but the rows come from `search`, now and at each later requery. Its result begins with the table's
/// columns; any others are only shown. After a failure the view stays as it was.
std::optional<SqlError> requery(Cursor& cursor, std::function<SqlResult()> search);

} // namespace korvel
