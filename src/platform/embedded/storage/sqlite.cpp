/*
 * Wraps one SQLite connection and the statements prepared on it. Values go in through `bind`, or
 * as text through `literal`, and come back as Datum from `column`, which `rows` gathers for a
 * whole query. What SQLite refuses in `run`, in preparing or in `step` becomes a ServerError
 * through `lastError`, which reads the connection's latest error and so must come before any other
 * call on it.
 */
#include "platform/embedded/storage/sqlite.h"

#include "platform/embedded/runtime/functions.h"

#include <sqlite3.h>

#include <mutex>

namespace korvel::embedded {
namespace {

/// Tries again every millisecond, for half a minute. SQLite's own handler backs off, and so starves behind a busy peer.
int waitForLock(void*, int attempts)
{
    sqlite3_sleep(1);
    // Zero makes SQLite give up with SQLITE_BUSY, which `lastError` reports as LockTimeout. SQLite
    // skips this handler where waiting could end in a deadlock.
    return attempts < 30'000;
}

} // namespace

QString quotedName(QString name)
{
    return '"' + name.replace('"', "\"\"") + '"';
}

QString literal(const Datum& datum)
{
    if (const auto* integer = std::get_if<std::int64_t>(&datum))
        return QString::number(*integer);
    if (const auto* text = std::get_if<QString>(&datum))
        return "'" + QString{*text}.replace('\'', "''") + "'";
    if (const auto* wide = std::get_if<Wide>(&datum))
        return "x'" + QByteArrayView{wide->toBytes()}.toByteArray().toHex() + "'";
    // The decimal makes it a real to SQLite, not an integer: 3 is written 3.0.
    if (const auto* boundary = std::get_if<Boundary>(&datum))
        return QString::number(boundary->position, 'f', 1);
    return "null";
}

Sqlite::Sqlite(const QString& file, bool create, const Clock& clock) : handle_{nullptr, sqlite3_close_v2}
{
    // Counting its memory takes a lock of the whole process, which connections opened side by side wait for. This can
    // only be switched off before SQLite is first used, and does nothing after.
    static std::once_flag unmeasured;
    std::call_once(unmeasured, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
    sqlite3* opened = nullptr;
    // Without a mutex, one thread at a time may use the connection. Without `create`, a missing
    // file is an error.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    const int status = sqlite3_open_v2(qUtf8Printable(file), &opened, flags, nullptr);
    // SQLite can hand back a connection even when opening fails, so it is owned before the check
    // that may throw.
    handle_.reset(opened);
    if (status != SQLITE_OK)
        refuse(ServerError::CannotOpen, "Cannot open the database file " + file + ".");
    sqlite3_busy_handler(opened, waitForLock, nullptr);
    // A double-quoted name that matches no column is now an error, where SQLite could otherwise
    // take it for a string.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(opened, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    installFunctions(opened, clock);
}

void Sqlite::run(const QString& sql)
{
    // Several statements may be given, split by semicolons. A failure stops the rest but does not
    // by itself undo those already done.
    if (sqlite3_exec(handle(), qUtf8Printable(sql), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw lastError();
}

void Sqlite::abandon(const char* sql) noexcept
{
    sqlite3_exec(handle(), sql, nullptr, nullptr, nullptr);
}

std::vector<std::vector<Datum>> Sqlite::rows(const QString& sql)
{
    std::vector<std::vector<Datum>> result;
    for (Prepared query{*this, sql, Prepared::OnSchemaChange::Follow}; query.step();) {
        std::vector<Datum>& row = result.emplace_back();
        for (int i = 0; i < query.columnCount(); ++i)
            row.push_back(query.column(i));
    }
    return result;
}

bool Sqlite::inTransaction() const
{
    return !sqlite3_get_autocommit(handle());
}

std::int64_t Sqlite::changes() const
{
    return sqlite3_changes64(handle());
}

std::int64_t Sqlite::lastRowId() const
{
    return sqlite3_last_insert_rowid(handle());
}

ServerError Sqlite::lastError() const
{
    const QString message = sqlite3_errmsg(handle());
    // "UNIQUE constraint failed: t.a" gives "t.a".
    const QString subject = message.section(": ", 1);
    const int code = sqlite3_extended_errcode(handle());
    if (code == SQLITE_CONSTRAINT_NOTNULL)
        return {ServerError::NullRefused, "Cannot insert the value NULL into column " + subject + "."};
    if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY)
        return {ServerError::DuplicateKey,
                "Violation of a unique key. Cannot insert duplicate key in " + subject + "."};
    if (message == "parser stack overflow")
        return {ServerError::NestedTooDeeply, "Some part of the SQL statement is nested too deeply."};
    // The low byte is the primary code, so variants of a failure share a case:
    // SQLITE_BUSY_SNAPSHOT, 517, gives 5, SQLITE_BUSY.
    switch (code & 0xff) {
    case SQLITE_BUSY: return {ServerError::LockTimeout, "Lock request time out period exceeded."};
    case SQLITE_CANTOPEN: return {ServerError::CannotOpen, "Cannot open a database file: " + message + "."};
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return {ServerError::Corrupt, "The database file is damaged: " + message + "."};
    default: return functionError(message).value_or(ServerError{ServerError::Other, message});
    }
}

Prepared::Prepared(Sqlite& database, const QString& sql, OnSchemaChange policy)
    : database_{&database}, handle_{nullptr, sqlite3_finalize}
{
    // The older of SQLite's two interfaces is the one that does not prepare again behind our back.
    const auto prepare = policy == OnSchemaChange::Expire ? sqlite3_prepare : sqlite3_prepare_v2;
    sqlite3_stmt* statement = nullptr;
    if (prepare(database.handle(), qUtf8Printable(sql), -1, &statement, nullptr) != SQLITE_OK)
        throw database.lastError();
    handle_.reset(statement);
    texts_.resize(parameterCount());
}

int Prepared::parameterCount() const
{
    return sqlite3_bind_parameter_count(handle_.get());
}

void Prepared::bind(int parameter, const Datum& datum)
{
    sqlite3_stmt* statement = handle_.get();
    if (const auto* integer = std::get_if<std::int64_t>(&datum)) {
        sqlite3_bind_int64(statement, parameter, *integer);
    } else if (const auto* text = std::get_if<QString>(&datum)) {
        // SQLITE_STATIC makes SQLite keep the pointer, not a copy, so the bytes must stay in
        // `texts_` while they are bound. Parameters count from 1, the vector from 0.
        const QByteArray& utf8 = texts_[parameter - 1] = text->toUtf8();
        sqlite3_bind_text(statement, parameter, utf8.constData(), int(utf8.size()), SQLITE_STATIC);
    } else if (const auto* wide = std::get_if<Wide>(&datum)) {
        // These bytes end with this block, so SQLITE_TRANSIENT has SQLite copy them.
        const auto bytes = wide->toBytes();
        sqlite3_bind_blob(statement, parameter, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_null(statement, parameter);
    }
}

bool Prepared::step()
{
    const int stepped = sqlite3_step(handle_.get());
    if (stepped == SQLITE_ROW)
        return true;
    // A statement from the older interface gives its specific error only on reset, so this comes
    // before the checks. It also readies the statement to run again with the same values.
    const int status = sqlite3_reset(handle_.get());
    if (status == SQLITE_SCHEMA)
        throw SchemaChanged{};
    if (stepped != SQLITE_DONE || status != SQLITE_OK)
        throw database_->lastError();
    return false;
}

void Prepared::reset()
{
    // Needed when a caller stops before `step` returns false, since a statement left on a row
    // keeps its read open. Bound values stay.
    sqlite3_reset(handle_.get());
}

int Prepared::columnCount() const
{
    return sqlite3_column_count(handle_.get());
}

Datum Prepared::column(int position) const
{
    // The connection has no mutex, so its values need no protection.
    return datumOf(sqlite3_column_value(handle_.get(), position));
}

std::optional<std::string_view> Prepared::utf8(int position) const
{
    // The view points into SQLite's memory and ends with the next `step` or `reset`.
    sqlite3_stmt* statement = handle_.get();
    if (sqlite3_column_type(statement, position) != SQLITE_TEXT)
        return std::nullopt;
    // The text is asked for before its size, since this call may convert it to UTF-8 and so change
    // the count.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, position));
    return std::string_view{text, std::size_t(sqlite3_column_bytes(statement, position))};
}

} // namespace korvel::embedded
