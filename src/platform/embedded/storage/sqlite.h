#pragma once

// SQLite's handles with owners. Failures are thrown as ServerError.

#include "platform/embedded/runtime/datum.h"
#include "platform/embedded/runtime/server_error.h"
#include "platform/system/clock.h"

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace korvel::embedded {

/// Thrown, before it has done anything, by a statement that was prepared for a schema which has changed since.
struct SchemaChanged {};

QString quotedName(QString name);
/// The datum as a constant in SQLite's dialect.
QString literal(const Datum& datum);

class Sqlite {
public:
    Sqlite(const QString& file, bool create, const Clock& clock);

    sqlite3* handle() const { return handle_.get(); }
    /// Runs statements that have no parameters.
    void run(const QString& sql);
    /// Runs a rollback while another failure is on its way to the client, and so reports none of its own.
    void abandon(const char* sql) noexcept;
    /// The rows of a query on the catalogue.
    std::vector<std::vector<Datum>> rows(const QString& sql);
    std::int64_t integer(const QString& sql) { return std::get<std::int64_t>(rows(sql).at(0).at(0)); }

    bool inTransaction() const;
    std::int64_t changes() const;
    std::int64_t lastRowId() const;
    ServerError lastError() const;

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

class Prepared {
public:
    /// What a statement does when the schema changes. A translation has the old schema built in, so it must expire.
    enum class OnSchemaChange { Expire, Follow };

    Prepared(Sqlite& database, const QString& sql, OnSchemaChange policy = OnSchemaChange::Expire);

    int parameterCount() const;
    /// Parameters count from 1.
    void bind(int parameter, const Datum& datum);
    /// Whether there is a row. After the last one, and after a failure, the statement is ready to run again.
    bool step();
    /// Abandons the remaining rows.
    void reset();
    int columnCount() const;
    Datum column(int position) const;
    /// The column's text as SQLite holds it, in UTF-8, good until the next step; none when its value is no text.
    std::optional<std::string_view> utf8(int position) const;

private:
    Sqlite* database_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
    /// The bound texts, which SQLite reads in place.
    std::vector<QByteArray> texts_;
};

} // namespace korvel::embedded
