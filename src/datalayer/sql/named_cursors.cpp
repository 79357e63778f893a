/*
 * Runs statements whose rows live on in named cursors of ws.areas, and writes rows back to their
 * tables. DoSql is the core of the reading side: sqlseek and SqlSkip build a select and let it
 * replace and select the cursor. SqlReplace writes through writeRow, at once or after gathering
 * the values of several calls in a Batch that the workstation keeps between them. SqlInsertUpdate
 * writes from a cursor row by row, and GeraChave works out the next code without touching any
 * named cursor.
 */
#include "datalayer/sql/named_cursors.h"

#include "datalayer/format/formatting.h"
#include "datalayer/sql/dialect.h"
#include "datalayer/sql/road.h"
#include "platform/sql/updatable_view.h"
#include "platform/value/text.h"

#include <QRegularExpression>

namespace korvel {

namespace {

// Only the first word counts. DoSql asks this so that a failed write leaves the named cursor
// alone.
bool isWrite(const Statement& statement)
{
    static const QRegularExpression write{R"(^\s*(insert|update|delete)\b)", QRegularExpression::CaseInsensitiveOption};
    return statement.text().contains(write);
}

Statement selectFrom(const QString& columns, const QString& table, const Statement& where)
{
    Statement statement{"select " + columns + " from " + table + " where "};
    return statement += where;
}

/// A view's edit must not vanish with the cursor that a new result replaces.
void commitPendingRow(Workstation& ws, const QString& alias)
{
    Cursor* view = ws.areas.find(alias);
    if (const std::optional<SqlError> error = view ? commitRow(*view) : std::nullopt)
        reportFailure(ws, viewDefinition(*view)->table, *error);
}

/// The calls of `SqlReplace` that have not been sent yet.
struct Batch {
    enum class State { None, Open, Dropped };

    // With None each call is written by itself, Open gathers, and Dropped lasts until a closing
    // call fails or an opening call starts anew.
    State state = State::None;
    QString table;
    ColumnValues values;
    // SqlReplace compares this at each later call: one more run-time error since the opening call
    // drops the batch.
    int errorsAtStart = 0;
};

/// A failed statement lets its procedure go on; a run-time error may have left it for good.
int runTimeErrors(Workstation& ws)
{
    // With 5 failures of which 3 were statements, 2 are run-time errors.
    return ws.failures - failedStatements(ws);
}

Written writeRow(Workstation& ws, const QString& table, QString flags, const Statement& where,
                 const ColumnValues& values)
{
    // Must come before the look-up below, which strips the @ from the flags.
    const Handle& handle = flags.contains('@') ? ws.nhHv : handleOf(ws, table);
    bool inserts = flags.contains('+');
    if (!inserts && !flags.contains('*')) {
        // What is left of the flags names the columns to look up: @CODIGO selects CODIGO on nhHv,
        // and nothing left selects them all.
        const QString columns = flags.remove('{').remove('}').remove('@');
        const Cursor found = query(ws, handle, selectFrom(isBlank(columns) ? "*" : columns, table, where));
        if (found.failed())
            return {};
        // A failed look-up has already returned: taken for a missing row, it could insert one that
        // exists.
        inserts = found.isEmpty();
    }
    return inserts ? insert(ws, handle, table, values) : update(ws, handle, table, values, where);
}

} // namespace

int DoSql(Workstation& ws, const Statement& statement, const QString& alias, const Handle& handle, SqlMode mode)
{
    const QString name = isBlank(alias) ? defaultAlias : alias;
    const Handle& connection = handle ? handle : ws.nh;
    // Done before the statement runs, so that a read of the same table already finds the edit.
    commitPendingRow(ws, name);

    bool succeeded = false;
    if (mode == SqlMode::Prepare) {
        succeeded = prepare(ws, connection, statement);
    } else {
        SqlResult result = run(ws, connection, statement);
        succeeded = !result.error;
        // A failed read replaces the old rows, so that nobody takes them for its answer. A failed
        // write, or one that gives no rows, leaves them in place.
        if (result.rows || (!succeeded && !isWrite(statement)))
            ws.areas.open(name, rowsOf(ws, statement, std::move(result)));
    }
    if (ws.areas.isOpen(name))
        ws.areas.select(name);
    return succeeded ? 1 : -1;
}

bool sqlseek(Workstation& ws, const QString& table, const Statement& where, const QString& alias, const Handle& handle)
{
    const QString name = serverNameOf(ws, table);
    const QString area = isBlank(alias) ? name.left(7) : alias;
    DoSql(ws, selectFrom("*", name, where), area, handle ? handle : handleOf(ws, name));
    return !ws.areas[area].isEmpty();
}

bool sqlseek(Workstation& ws, const Statement& where)
{
    // The alias itself goes as the table's name, so this form does not suit a cursor opened under
    // a freely chosen alias.
    return sqlseek(ws, ws.areas.selectedAlias(), where);
}

Value SqlSkip(Workstation& ws, const QString& table, const QString& keyColumn, int steps)
{
    const QString name = serverNameOf(ws, table);
    // Taken now, because DoSql may replace the selected cursor.
    const Value start = ws.areas[ws.areas.selectedAlias()][keyColumn];
    // From key 10, with 12 and 15 after it, 2 steps read 12 and then 15. The comparison is strict,
    // so rows that share a key count as one step.
    const QString beyond =
        steps > 0 ? keyColumn + " > ? order by " + keyColumn : keyColumn + " < ? order by " + keyColumn + " desc";
    Value key = start;
    for (int step = 0; step < std::abs(steps); ++step) {
        const Statement next = firstRowsInOrder(ws, selectFrom("*", name, {beyond, key}), 1);
        DoSql(ws, next, name.left(7), handleOf(ws, name));
        const Cursor& row = ws.areas[name.left(7)];
        // Running out of rows gives back the first key, even if earlier steps succeeded, and
        // leaves the cursor empty.
        if (row.isEmpty())
            return start;
        key = row[keyColumn];
    }
    return key;
}

Written SqlReplace(Workstation& ws, const QString& table, const QString& flags, const Statement& where,
                   const ColumnValues& values)
{
    using enum Batch::State;
    const QString name = serverNameOf(ws, table);
    const bool closes = flags.contains('}');

    Batch& batch = ws.component<Batch>();
    // An opening call starts afresh and forgets a batch that was never closed.
    if (flags.contains('{'))
        batch = {Open, name.toLower(), {}, runTimeErrors(ws)};
    else if (batch.state == Open && (batch.table != name.toLower() || batch.errorsAtStart != runTimeErrors(ws)))
        batch.state = Dropped;

    // The gathered values are given up, so the closing call must not write its own share alone.
    if (batch.state == Dropped && closes) {
        batch = {};
        raiseError(ErrorCode::InvalidArgument, "A gravação em " + name + " foi interrompida e não foi feita.");
        return {};
    }
    // This is also the way of a call for another table that has just dropped the batch: it is
    // written on its own.
    if (batch.state != Open)
        return writeRow(ws, name, flags, where, values);

    // Until the closing call nothing is sent, and success only means that the values were
    // gathered.
    batch.values.insert(batch.values.end(), values.begin(), values.end());
    // The flags and the condition that count are those of the closing call. The exchange empties
    // the batch before the write, so none stays open if that fails.
    return closes ? writeRow(ws, name, flags, where, std::exchange(batch, {}).values) : Written{true};
}

Written SqlInsertUpdate(Workstation& ws, const QString& table, Cursor& cursor, const Handle& handle, RowScope scope,
                        const KeyClause& keyClause)
{
    const KeepRow keep{cursor};
    Written all{true};
    for (bool more = !cursor.atEnd(); more; more = scope == RowScope::Rest && cursor.skip()) {
        const Written row = keyClause ? update(ws, handle, table, cursor.values(), keyClause(cursor))
                                      : insert(ws, handle, table, cursor.values());
        // A failed row does not stop the rest, but makes ok false for good, while the row counts
        // add up. A cursor already at its end writes nothing and counts as a success.
        all = {all.ok && row.ok, all.rows + row.rows};
    }
    return all;
}

QString GeraChave(Workstation& ws, const QString& column, const QString& table)
{
    // tabrote becomes tabroteCad; a name of another length is taken as it is.
    const QString name = table.trimmed().size() == 7 ? table.trimmed() + "Cad" : table.trimmed();
    // The greatest code, as max() would give it: not every server takes max() over a char(n) column. With no code
    // there is no row, which reads as an empty value.
    const SqlResult result = send(ws, handleOf(ws, name),
                                  firstRowsInOrder(ws,
                                                   "select " + column + " as Codigo from " + name + " where " + column +
                                                       " is not null order by " + column + " desc",
                                                   1));
    // send does not report a failure itself, so the caller learns of it only by the empty code.
    if (result.error || !result.rows)
        return {};

    const Value& greatest = result.rows->at(0);
    // A text column sorts by characters, so the first row has the greatest number only when codes
    // are filled with zeros: 000041 in a width of six gives 000042.
    const Decimal number = greatest.type() == Value::Type::Text ? leadingInteger(greatest.text()) : greatest.number();
    const QString code = StrZero(number + 1, result.rows->columns()[0].width);
    // Asterisks mean that the number outgrew the column, as 999 + 1 does in a width of three.
    return code.contains('*') ? QString{} : code;
}

} // namespace korvel
