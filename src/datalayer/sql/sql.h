#pragma once

// The one road to the databases. A statement is rewritten for Oracle when that is the server; a failed one is shown,
// logged and counted on the workstation, and the program goes on.

#include "datalayer/workstation.h"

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

// The writers store an empty text as one blank, and an empty date as NULL.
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

/// `nh` for a legacy table of the general database, `nhEmpresa` for any other.
const Handle& handleOf(const Workstation& ws, const QString& table);

/// A table's columns and no row: `emptyCursorOf(...).has("ITEMPEDIDO")` tells whether an optional column is there.
Cursor emptyCursorOf(Workstation& ws, const Handle& handle, const QString& table);
bool tableExists(Workstation& ws, const Handle& handle, const QString& table);

/// Holds the statements of one connection together, and rolls them back unless they are committed.
/// One that begins inside another on the same connection joins it.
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
