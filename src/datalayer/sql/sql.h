#pragma once

// The one road to the databases. A statement is rewritten for Oracle when that is the server; a failed one is shown,
// logged and counted on the workstation, and the program goes on.

#include "datalayer/workstation.h"

#include <functional>

namespace korvel {

/// The outcome of a write. It tests true when the statement succeeded, whether or not it changed a row.
struct Written {
    bool ok = false;
    std::int64_t rows = 0;

    explicit operator bool() const { return ok; }
};

/// The rows, on the first one, with empty values in place of NULLs. After a failure the cursor is `failed()`.
Cursor query(Workstation& ws, const Handle& handle, const Statement& statement);
Written execute(Workstation& ws, const Handle& handle, const Statement& statement);
/// Sends the statements as `execute` would one after another, in one exchange where the server takes a batch: a
/// failure is shown, logged and counted, and those after it are still sent. One that runs only after a change reads
/// as a success that changed nothing when the one before it changed no row, or failed.
std::vector<Written> executeAll(Workstation& ws, const Handle& handle, std::span<const Statement> statements);

/// For writes whose outcome nobody reads: while a `WritesWithNextExchange` lives, on a server that takes a batch,
/// they wait for the next exchange of their connection and go ahead of it in one batch, in order. Elsewhere they go at
/// once, as `executeAll` sends them. A failure is shown, logged and counted when it comes back, naming its
/// statement, and what follows it still runs; a `FailureWatch` begun meanwhile does not count it.
void executeWithNextExchange(Workstation& ws, const Handle& handle, std::span<const Statement> statements);

/// `query` of rows named by a list that may be long: `queryByList(ws, nh, {"... where AREA = ? and CODPRO in (?)",
/// area}, codes)`. The list, for the last `?`, is sent in parts of a size that every server takes, and the rows of
/// all parts come back in one cursor. It has failed when any part did.
Cursor queryByList(Workstation& ws, const Handle& handle, const Statement& statement, const std::vector<Value>& list);

/// Reads of one connection that go to its server together, in one exchange where the server takes a batch, each into
/// a cursor of the caller's. Each is as `query` would make it: a failed one is shown, logged and counted, and its
/// cursor is `failed()`; the others are read all the same. A read that needs what another one finds goes in a later
/// batch.
///
///     Reads reads{ws, ws.nhEmpresa};
///     reads.add({"select * from COMPLNFFAT where NUMORD = ?", numOrd}, complement);
///     reads.add({"select * from CARVOLUFAT where NUMORD = ? order by ITEM", numOrd}, volumes);
///     reads.run();
class Reads {
public:
    Reads(Workstation& ws, Handle handle) : ws_{ws}, handle_{std::move(handle)} {}
    Q_DISABLE_COPY_MOVE(Reads)

    /// The cursor must outlive `run`.
    void add(Statement statement, Cursor& rows);
    /// As `queryOnce`: what a `ReadOnce` has kept fills the cursor at once, and what is read is kept.
    void addOnce(Statement statement, Cursor& rows);
    /// A read ahead of a later `queryOnce` of the same text and values, elsewhere in the same piece of work, which
    /// then finds its rows kept. Nothing is sent when nothing is kept, or when the rows are kept already.
    void addAhead(Statement statement);
    /// Sends those added since the last run, and fills their cursors.
    void run();

private:
    struct Read {
        Statement statement;
        Cursor* rows; ///< Null for a read ahead.
        bool isKept;
    };

    Workstation& ws_;
    Handle handle_;
    std::vector<Read> reads_;
};

/// `query` for settings that do not change during a piece of work: while a `ReadOnce` lives, the server is asked
/// only the first time.
Cursor queryOnce(Workstation& ws, const Handle& handle, const Statement& statement);
/// The same without a copy of the rows, which stay as they were read for as long as the caller holds them, whatever
/// is forgotten meanwhile.
std::shared_ptr<const Cursor> sharedQueryOnce(Workstation& ws, const Handle& handle, const Statement& statement);
/// Whether a `ReadOnce` lives, so that what `queryOnce` reads is kept.
bool isKeepingReads(Workstation& ws);
/// After a write: forgets what `queryOnce` has kept of the statements that have this value bound.
void forgetReads(Workstation& ws, const Value& bound);
/// The same for this statement with its values, and for every statement of this text, whatever its values.
void forgetRead(Workstation& ws, const Statement& statement);
void forgetReadsOf(Workstation& ws, const QString& text);
/// After a write whose outcome the desk knows: each statement of this text that `queryOnce` has kept, whatever its
/// values, is kept with what `revise` makes of a copy of its rows. Whoever holds the rows already keeps them as read.
void reviseReadsOf(Workstation& ws, const QString& text, const std::function<void(Cursor&)>& revise);

// The writers store an empty text as one blank, and an empty date as NULL.
/// The statements that `insert` and `update` send, to go with others to `executeAll`.
Statement insertStatement(const QString& table, const ColumnValues& values);
Statement updateStatement(const QString& table, const ColumnValues& values, const Statement& where);
Written insert(Workstation& ws, const Handle& handle, const QString& table, const ColumnValues& values);
Written update(Workstation& ws, const Handle& handle, const QString& table, const ColumnValues& values,
               const Statement& where);
/// Updates the rows that match, or inserts one when there is none. Nothing is written when the probe fails.
Written updateOrInsert(Workstation& ws, const Handle& handle, const QString& table, const ColumnValues& values,
                       const Statement& where);

// The same for a legacy table, on the connection where it lives.
Written insert(Workstation& ws, const QString& table, const ColumnValues& values);
Written update(Workstation& ws, const QString& table, const ColumnValues& values, const Statement& where);
Written updateOrInsert(Workstation& ws, const QString& table, const ColumnValues& values, const Statement& where);

/// The server's name of a legacy table: seven letters that either table list knows get "Cad".
QString serverNameOf(const Workstation& ws, const QString& table);
/// `nh` for a legacy table of the general database, `nhEmpresa` for any other.
const Handle& handleOf(const Workstation& ws, const QString& table);

/// A table's columns and no row: `emptyCursorOf(...).has("ITEMPEDIDO")` tells whether an optional column is there.
Cursor emptyCursorOf(Workstation& ws, const Handle& handle, const QString& table);
bool tableExists(Workstation& ws, const Handle& handle, const QString& table);

/// While one lives, named parameters, additional data, operation-type attributes, quotations, column probes and every
/// other `queryOnce` are read from the server only once. A sale holds one. They nest.
class ReadOnce {
public:
    explicit ReadOnce(Workstation& ws);
    ~ReadOnce();
    Q_DISABLE_COPY_MOVE(ReadOnce)

private:
    Workstation& ws_;
};

/// While one lives, a write that meets a duplicate key fails without being shown, logged or counted, and sets
/// `ws.server.violouchave` until the next statement.
class ExpectDuplicateKey {
public:
    explicit ExpectDuplicateKey(Workstation& ws);
    ~ExpectDuplicateKey();
    Q_DISABLE_COPY_MOVE(ExpectDuplicateKey)

private:
    Workstation& ws_;
};

/// While one lives, `executeWithNextExchange` may hold writes back. What is held goes before any exchange of another
/// connection, before a transaction begins or ends, and at the latest when the scope ends: so one lives only around
/// work that waits for no person between such a write and the exchange after it.
class WritesWithNextExchange {
public:
    explicit WritesWithNextExchange(Workstation& ws);
    ~WritesWithNextExchange();
    Q_DISABLE_COPY_MOVE(WritesWithNextExchange)

private:
    Workstation& ws_;
};

/// While one lives, the box of a failed statement begins with what the work in hand has not done: "A nota não foi
/// gravada.", and the statement and the server's words below it. The innermost one speaks.
class FailureHeading {
public:
    FailureHeading(Workstation& ws, QString heading);
    ~FailureHeading();
    Q_DISABLE_COPY_MOVE(FailureHeading)

private:
    Workstation& ws_;
};

/// Holds the statements of one connection together, and rolls them back unless they are committed.
/// One that begins inside another on the same connection joins it. A failed statement undoes the work at once, so
/// that no lock is held while its message waits for the user; what is sent after it is undone too.
class Transaction {
public:
    Transaction(Workstation& ws, Handle handle);
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    /// Commits unless anything has failed on the workstation since the start, and tells whether it did.
    bool commit();

private:
    struct Data;
    std::unique_ptr<Data> data_;
};

} // namespace korvel
