#pragma once

// A look inside the embedded server, for tests and benchmarks. Each function wants an embedded connection.

#include "platform/embedded/runtime/datum.h"
#include "platform/sql/connection.h"

#include <functional>

namespace korvel::embedded {

/// A statement as SQLite got it. `Prepared`, in storage/sqlite.h, can run it again.
struct Executed {
    QString sql;
    /// For ?1, ?2...
    std::vector<Datum> values;
};

using Observer = std::function<void(const Executed&)>;

/// Shows an observer every query and write that the connection runs from now on, and its "begin", "commit" and
/// "rollback". An empty observer ends that.
void observe(Connection& connection, Observer observer);

class Sqlite;

/// The SQLite connection underneath, with the server's functions and the files attached so far.
Sqlite& sqliteOf(Connection& connection);

/// Runs a statement and tells how SQLite went about it, a step on each line: "SEARCH t1 USING INDEX
/// ITEM.ITEM_NOME (NOME>? AND NOME<?)", or "SCAN t1" for a table that is read whole. A failure gives its message.
QString queryPlan(Connection& connection, const Statement& statement);

} // namespace korvel::embedded
