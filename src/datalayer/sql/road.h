#pragma once

// The steps of the road to the databases, for the few services that must look at a failure before it is reported.

#include "datalayer/workstation.h"

namespace korvel {

/// The statement in the dialect of the workstation's server.
Statement inServerDialect(const Workstation& ws, const Statement& statement);
/// Sends the statement as it stands, and reports nothing.
SqlResult send(Workstation& ws, const Handle& handle, const Statement& statement);
/// Rewrites it, sends it and reports a failure.
SqlResult run(Workstation& ws, const Handle& handle, const Statement& statement);
/// Rewrites them, sends them in one exchange where the server takes a batch, and reports each failure: a result for
/// each, as if each had been run by itself.
std::vector<SqlResult> runAll(Workstation& ws, const Handle& handle, std::span<const Statement> statements);
/// Sends the writes that wait for the next exchange of their connection, and reports each failure. Whatever reaches
/// a database other than through this road sends them first.
void sendHeldWrites(Workstation& ws);
/// Has the server check it without running it, and reports a failure.
bool prepare(Workstation& ws, const Handle& handle, const Statement& statement);
/// What `query` makes of a result.
Cursor rowsOf(const Workstation& ws, const Statement& statement, SqlResult result);

/// Counts a failure and, when anything is known of it, shows and logs it.
void reportFailure(Workstation& ws, const QString& sentText, const SqlError& error);
/// How many of the workstation's failures were counted by `reportFailure`.
int failedStatements(Workstation& ws);
/// The server's number, the messages and the SQL state, as far as they are known.
QString describe(const SqlError& error);

/// Undoes the workstation's open transactions, which can then no longer commit, and keeps statements out of them
/// while it lives. Whoever shows a failure holds one, so that other desks do not wait for this desk's user.
class LocksReleased {
public:
    explicit LocksReleased(Workstation& ws);
    ~LocksReleased();
    Q_DISABLE_COPY_MOVE(LocksReleased)

private:
    Workstation& ws_;
};

/// Begins anew a transaction of that connection which was undone early, so that its later statements do not commit
/// by themselves.
std::optional<SqlError> resumeTransaction(Workstation& ws, Connection& connection);

/// What `queryOnce` has kept of the statement on that connection.
std::optional<Cursor> keptRead(Workstation& ws, const Handle& handle, const Statement& statement);
/// Keeps what a statement found, while a `ReadOnce` lives, for `queryOnce`.
void keepRead(Workstation& ws, const Handle& handle, const Statement& statement, const Cursor& rows);
/// Forgets all that `queryOnce` has kept.
void forgetAllReads(Workstation& ws);

} // namespace korvel
