/*
 * Builds statements from tables, columns and values, sends them through `run` or `runAll`, and
 * turns the results into cursors or write outcomes. Failures are reported on that road, so the
 * functions here only pass them on as a failed cursor or an empty `Written`. The overloads without
 * a connection first work out the table's server name and the connection it lives on, then call
 * the ones that take both. `Reads` gathers several queries, some answered from kept rows, and
 * sends the rest together.
 */
#include "datalayer/sql/sql.h"

#include "datalayer/sql/dialect.h"
#include "datalayer/sql/road.h"

namespace korvel {

namespace {

/// Oracle would store an empty text as NULL.
Value storable(const Value& value)
{
    // This is done whatever the server is, so an empty text is written as one blank everywhere.
    // Values of other types pass unchanged.
    return value.type() == Value::Type::Text && value.text().isEmpty() ? Value{" "} : value;
}

// Binds in the order of `values`, which must be the order of the markers in `text`; `namesOf`
// lists the columns in that same order.
Statement withValues(const QString& text, const ColumnValues& values)
{
    Statement statement{text};
    for (const ColumnValue& pair : values)
        statement.bind(storable(pair.value));
    return statement;
}

QStringList namesOf(const ColumnValues& values)
{
    QStringList names;
    for (const ColumnValue& pair : values)
        names << pair.column;
    return names;
}

// A name matches when an entry begins with it, so the short form of a listed table is found too.
bool isListed(const QStringList& tables, const QString& name)
{
    return std::ranges::any_of(tables,
                               [&](const QString& entry) { return entry.startsWith(name, Qt::CaseInsensitive); });
}

} // namespace

Cursor query(Workstation& ws, const Handle& handle, const Statement& statement)
{
    return rowsOf(ws, statement, run(ws, handle, statement));
}

// Runs the statement once for each part of the list: 2,500 values make three queries, of 1,000,
// 1,000 and 500. The list is bound after the statement's own values, so its marker must be the
// last one. The rows come part after part, so an order asked for in the statement holds only
// within a part.
Cursor queryByList(Workstation& ws, const Handle& handle, const Statement& statement, const std::vector<Value>& list)
{
    // SQL Server takes at most 2,100 parameters in one statement.
    constexpr std::ptrdiff_t partSize = 1000;
    Cursor rows;
    // An empty list still makes one pass, so that the caller gets the outcome of a real query.
    for (std::ptrdiff_t start = 0; start == 0 || start < std::ssize(list); start += partSize) {
        const auto part =
            std::ranges::subrange(list.begin() + start, list.begin() + std::min(start + partSize, std::ssize(list)));
        Statement withPart = statement;
        withPart.bind(ValueList{part});
        Cursor found = query(ws, handle, withPart);
        // One failed part fails the whole; the rows of earlier parts are dropped rather than given
        // as if complete.
        if (found.failed())
            return found;
        if (start == 0)
            rows = std::move(found);
        else
            for (const Row& row : found)
                rows.appendFrom(row);
    }
    rows.goTop();
    return rows;
}

// Only the address of `rows` is stored, so the cursor must stay alive and in place until `run`.
void Reads::add(Statement statement, Cursor& rows)
{
    reads_.push_back({std::move(statement), &rows, false});
}

// The cursor is filled at once when the rows are kept, otherwise not before `run`.
void Reads::addOnce(Statement statement, Cursor& rows)
{
    if (std::optional<Cursor> kept = keptRead(ws_, handle_, statement))
        rows = *std::move(kept);
    else
        reads_.push_back({std::move(statement), &rows, true});
}

// Has no cursor to fill: the read only puts rows in store for a later `queryOnce`, so without a
// living `ReadOnce` it is not sent at all.
void Reads::addAhead(Statement statement)
{
    if (isKeepingReads(ws_) && !keptRead(ws_, handle_, statement))
        reads_.push_back({std::move(statement), nullptr, true});
}

void Reads::run()
{
    std::vector<Statement> statements;
    for (const Read& read : reads_)
        statements.push_back(read.statement);
    std::vector<SqlResult> results = runAll(ws_, handle_, statements);
    // `runAll` gives one result for each statement in the same order, so an index pairs a result
    // with its read.
    for (std::size_t index = 0; index < reads_.size(); ++index) {
        const Read& read = reads_[index];
        Cursor rows = rowsOf(ws_, read.statement, std::move(results[index]));
        // Keeping comes first, because the next step moves the rows away.
        if (read.isKept)
            keepRead(ws_, handle_, read.statement, rows);
        if (read.rows)
            *read.rows = std::move(rows);
    }
    reads_.clear();
}

Written execute(Workstation& ws, const Handle& handle, const Statement& statement)
{
    const SqlResult result = run(ws, handle, statement);
    // A duplicate key that the caller expects gives an empty `Written` too, though it is not
    // reported. Success can still mean that no row was changed.
    return result.error ? Written{} : Written{true, result.rowsChanged};
}

std::vector<Written> executeAll(Workstation& ws, const Handle& handle, std::span<const Statement> statements)
{
    std::vector<Written> outcomes;
    for (const SqlResult& result : runAll(ws, handle, statements))
        outcomes.push_back(result.error ? Written{} : Written{true, result.rowsChanged});
    return outcomes;
}

Statement insertStatement(const QString& table, const ColumnValues& values)
{
    // Columns A and B give "(A, B) Values(?, ?)".
    const QString markers = QStringList(std::ssize(values), "?").join(", ");
    return withValues("Insert Into " + table + " (" + namesOf(values).join(", ") + ") Values(" + markers + ")", values);
}

Statement updateStatement(const QString& table, const ColumnValues& values, const Statement& where)
{
    // Columns A and B give "set A = ?, B = ? Where ". At least one column is needed, since the
    // last " = ?" is added in any case, and `where` must hold a condition, since the word "Where"
    // is already there.
    Statement statement =
        withValues("Update " + table + " set " + namesOf(values).join(" = ?, ") + " = ? Where ", values);
    statement += where;
    return statement;
}

Written insert(Workstation& ws, const Handle& handle, const QString& table, const ColumnValues& values)
{
    return execute(ws, handle, insertStatement(table, values));
}

Written update(Workstation& ws, const Handle& handle, const QString& table, const ColumnValues& values,
               const Statement& where)
{
    return execute(ws, handle, updateStatement(table, values, where));
}

// The insert does not use `where`, so `values` must itself hold the key columns of the new row.
Written updateOrInsert(Workstation& ws, const Handle& handle, const QString& table, const ColumnValues& values,
                       const Statement& where)
{
    Statement probe{"select 1 as FOUND from " + table + " where "};
    probe += where;
    const Cursor found = query(ws, handle, probe);
    // A failed probe does not tell whether the row exists, so nothing is written.
    if (found.failed())
        return {};
    return found.isEmpty() ? insert(ws, handle, table, values) : update(ws, handle, table, values, where);
}

Written insert(Workstation& ws, const QString& table, const ColumnValues& values)
{
    return insert(ws, handleOf(ws, table), serverNameOf(ws, table), values);
}

Written update(Workstation& ws, const QString& table, const ColumnValues& values, const Statement& where)
{
    return update(ws, handleOf(ws, table), serverNameOf(ws, table), values, where);
}

Written updateOrInsert(Workstation& ws, const QString& table, const ColumnValues& values, const Statement& where)
{
    return updateOrInsert(ws, handleOf(ws, table), serverNameOf(ws, table), values, where);
}

QString serverNameOf(const Workstation& ws, const QString& table)
{
    const QString name = table.trimmed();
    // Only a listed name of exactly seven letters is short: a listed "Cliente" becomes
    // "ClienteCad", while a longer or unlisted name is just trimmed.
    const bool isShortName =
        name.size() == 7 && (isListed(ws.server.aTabComuns, name) || isListed(ws.server.aTabelasSPT, name));
    return isShortName ? name + "Cad" : name;
}

// Only `aTabComuns` decides the connection; a table listed in `aTabelasSPT` alone goes to
// `nhEmpresa`, as does an unlisted one.
const Handle& handleOf(const Workstation& ws, const QString& table)
{
    return isListed(ws.server.aTabComuns, serverNameOf(ws, table)) ? ws.nh : ws.nhEmpresa;
}

// While a `ReadOnce` lives, later calls for the same table are answered from the kept rows.
Cursor emptyCursorOf(Workstation& ws, const Handle& handle, const QString& table)
{
    return queryOnce(ws, handle, SqlSintaxeNRegistros(ws, table, 0));
}

// Both catalogues list other objects besides tables, so a view of that name counts as well. Within
// a `ReadOnce` the answer is kept, also when nothing was found, so a table created meanwhile is
// seen only after that read is forgotten.
bool tableExists(Workstation& ws, const Handle& handle, const QString& table)
{
    const QString lookup = ws.server.isOracle() ? "select OBJECT_NAME from USER_OBJECTS where OBJECT_NAME = ?"
                                                : "select NAME from SYSOBJECTS where NAME = ?";
    return !queryOnce(ws, handle, {lookup, table.trimmed().toUpper()}).isEmpty();
}

} // namespace korvel
