/*
 * Lets a cursor over one table be edited and written back row by row. The View kept as the
 * cursor's origin remembers the cells that the server last showed, and whatever differs from them
 * is a pending change. commitRow turns such a row into an insert, update or delete, and then
 * remembers what it reads back. Before an update or delete it looks whether the server still holds
 * the remembered cells. Cursor rows and remembered rows are matched by number, so both must change
 * together.
 */
#include "platform/sql/updatable_view.h"

#include "platform/value/text.h"

#include <QRegularExpression>

#include <algorithm>

namespace korvel {

namespace {

using Outcome = std::optional<SqlError>;
using Cells = std::vector<Value>;
using Positions = std::vector<int>;

struct View final : CursorOrigin {
    Handle handle;
    ViewDefinition definition;
    /// Reads the rows; without it they are the whole table.
    std::function<SqlResult()> search;
    /// The table's columns. Any that the cursor gets later are its own, and never sent.
    Columns columns;
    /// The columns that find a row.
    Positions keys;
    /// Each row as the server last showed it, NULLs included; empty for a row that is not on the server.
    std::vector<Cells> stored;

    // Row numbers start at 1. A row appended since the last load may lie past the end of `stored`,
    // and then counts as one that is not on the server.
    Cells storedRow(int number) const { return number <= std::ssize(stored) ? stored[number - 1] : Cells{}; }
};

View* viewOf(const Cursor& cursor)
{
    // Null when the cursor has no origin or one of another type, which the callers take as "not a
    // view".
    return dynamic_cast<View*>(cursor.origin());
}

SqlError conflict()
{
    return {ErrorCode::UpdateConflict, "Conflito de atualização."};
}

SqlError refusal(const QString& message)
{
    return {ErrorCode::InvalidArgument, message};
}

// Takes the leading cells, which are the table's: columns that a search or the cursor adds stand
// behind them.
Cells cellsOf(const Record& row, int count)
{
    Cells cells;
    cells.reserve(count);
    for (int position = 0; position < count; ++position)
        cells.push_back(row.at(position));
    return cells;
}

Positions columnsWhere(const View& view, const std::function<bool(int position)>& wanted)
{
    Positions positions;
    for (int position = 0; position < view.columns.size(); ++position) {
        if (wanted(position))
            positions.push_back(position);
    }
    return positions;
}

/// Whether `=` on the server finds the value as it was read: long texts cannot be compared, and the server's times
/// may have fractions of a second.
bool isComparable(const Column& column)
{
    return column.type != ColumnType::Memo && column.type != ColumnType::DateTime;
}

Value asShown(const Column& column, const Value& stored)
{
    // Must agree with what clearNulls() leaves in the cursor on loading, or untouched NULLs would
    // count as changes.
    return stored.isNull() && column.type != ColumnType::Logical ? column.emptyValue() : stored;
}

/// The padding is the cursor's own, and does not belong in a column of varying length.
Value asSent(const Column& column, const Value& value)
{
    return column.type == ColumnType::Text && !value.isNull() ? trimRight(value.text()) : value;
}

// An unedited NULL is no change, and neither is the column's empty value entered over it, except
// in a logical column.
Positions changedColumns(const View& view, const Cells& stored, const Record& row)
{
    return columnsWhere(view, [&](int at) { return row.at(at) != asShown(view.columns[at], stored[at]); });
}

bool isPending(const View& view, const Row& row)
{
    const Cells stored = view.storedRow(row.rowNumber());
    // A row that was appended and deleted again before a commit needs no statement.
    if (stored.empty())
        return !row.isDeleted();
    return row.isDeleted() || !changedColumns(view, stored, row).empty();
}

// Statements

Statement whereEqual(const View& view, const Positions& positions, const Cells& cells)
{
    Statement condition;
    for (const int at : positions) {
        const Column& column = view.columns[at];
        condition += Statement{(condition.text().isEmpty() ? " where " : " and ") + column.name};
        // In SQL nothing equals NULL, and Statement binds an empty date as NULL, so both need `is
        // null`. A key of A = 5 and B = NULL gives ` where A = ? and B is null`.
        const bool isNull = cells[at].isNull() || cells[at] == Value{Date{}} || cells[at] == Value{DateTime{}};
        condition += isNull ? Statement{" is null"} : Statement{" = ?", asSent(column, cells[at])};
    }
    return condition;
}

/// Finds the row only while it is still as it was read.
Statement whereUnchanged(const View& view, const Cells& stored)
{
    // A key column takes part even if it is a memo or holds a time. Changes in the columns left
    // out here are noticed by sendChange, which compares all the cells it has read.
    const auto guards = [&](int at) { return isComparable(view.columns[at]) || std::ranges::count(view.keys, at) > 0; };
    return whereEqual(view, columnsWhere(view, guards), stored);
}

Statement insertion(const View& view, const Record& row)
{
    // Empty cells are left out so that the server can fill in its defaults. Keys are sent even
    // when empty.
    const auto isSent = [&](int at) { return !row.at(at).isEmpty() || std::ranges::count(view.keys, at) > 0; };
    QStringList names;
    Cells values;
    for (const int at : columnsWhere(view, isSent)) {
        names += view.columns[at].name;
        values.push_back(asSent(view.columns[at], row.at(at)));
    }
    // The list widens the single `?` to one for each value: three names give `values (?, ?, ?)`.
    return {"insert into " + view.definition.table + " (" + names.join(", ") + ") values (?)", ValueList(values)};
}

Statement amendment(const View& view, const Cells& stored, const Record& row)
{
    Statement update{"update " + view.definition.table};
    // At least one column differs here, because commitRow passes on pending rows only. The first
    // assignment is the one that finds no value bound yet: two changes give ` set A = ?, B = ?`.
    for (const int at : changedColumns(view, stored, row)) {
        const Column& column = view.columns[at];
        update += {(update.values().empty() ? " set " : ", ") + column.name + " = ?", asSent(column, row.at(at))};
    }
    return update += whereUnchanged(view, stored);
}

Statement deletion(const View& view, const Cells& stored)
{
    return Statement{"delete from " + view.definition.table} += whereUnchanged(view, stored);
}

// Reading

SqlResult select(const View& view, const Statement& clauses)
{
    SqlResult result = view.handle->execute(Statement{"select * from " + view.definition.table} += clauses);
    if (!result.error && !result.rows)
        result.error = refusal("A consulta da tabela " + view.definition.table + " não trouxe resultado.");
    return result;
}

/// Reads the row that has the key of the given cells into `found`, which stays empty when there is none.
Outcome fetchRow(const View& view, const Cells& cells, Cells& found)
{
    const SqlResult result = select(view, whereEqual(view, view.keys, cells));
    if (result.error)
        return result.error;
    // With two rows under one key, a write could change both. Without key columns the comparable
    // columns serve as the key, so rows that agree in all of them are refused too.
    if (result.rows->rowCount() > 1)
        return refusal("A chave não identifica um único registro de " + view.definition.table + ".");
    // Cells are compared by position, which means nothing once the table's columns differ from
    // those loaded.
    if (result.rows->columns().list() != view.columns.list())
        return conflict();
    if (result.rows->rowCount() == 1)
        found = cellsOf(*result.rows, view.columns.size());
    return {};
}

SqlResult readRows(const View& view)
{
    const QStringList& keyColumns = view.definition.keyColumns;
    if (!view.search)
        return select(view, keyColumns.isEmpty() ? QString{} : " order by " + keyColumns.join(", "));

    SqlResult result = view.search();
    // The table's columns must come first, in the same order and under the same names. Others may
    // follow them.
    const auto beginsWithTable = [&](const Columns& found) {
        return std::ranges::mismatch(view.columns, found, {}, &Column::name, &Column::name).in1 == view.columns.end();
    };
    if (!result.error && !(result.rows && beginsWithTable(result.rows->columns())))
        result.error = refusal("A consulta não trouxe as colunas da tabela " + view.definition.table + ".");
    return result;
}

// Reads before it changes anything, so that an error leaves the view and the cursor as they were.
Outcome load(View& view, Cursor& cursor)
{
    const QStringList& keyColumns = view.definition.keyColumns;
    SqlResult result = readRows(view);
    if (result.error)
        return result.error;
    Cursor& rows = *result.rows;
    const std::vector<Column>& shown = cursor.columns().list();
    // Columns that stand behind the table's survive a reload, unless the new rows bring one of the
    // same name. The old count of view.columns tells where they start, so this must come before
    // that is replaced.
    std::vector<Column> ownColumns(shown.begin() + view.columns.size(), shown.end());
    std::erase_if(ownColumns, [&](const Column& column) { return rows.has(column.name); });

    // A search may bring more than the table's columns, so with one the view keeps those it
    // already knows.
    if (!view.search)
        view.columns = rows.columns();
    view.keys = columnsWhere(view, [&](int at) {
        const Column& column = view.columns[at];
        // Without key columns, all those that can be compared find the row together.
        return keyColumns.isEmpty() ? isComparable(column) : keyColumns.contains(column.name, Qt::CaseInsensitive);
    });
    view.stored.clear();
    for (const Row& row : rows)
        view.stored.push_back(cellsOf(row, view.columns.size()));

    // Only after the copy into `stored`, which has to keep the NULLs to tell them from empty
    // values.
    rows.clearNulls();
    if (!ownColumns.empty())
        rows.addColumns(ownColumns);
    cursor.replaceRows(std::move(rows));
    return {};
}

/// Makes the current row, and what is remembered of it, what the server holds.
void adopt(View& view, Cursor& cursor, const Cells& stored)
{
    // Appended rows get an empty entry. With 3 rows remembered and 5 in the cursor, committing row
    // 5 leaves the entry of row 4 empty, so that row is still to be inserted.
    view.stored.resize(cursor.rowCount());
    view.stored[cursor.rowNumber() - 1] = stored;
    // No cells mean that the row is gone: it is marked, and its values stay in the cursor.
    // Otherwise an earlier mark is lifted.
    cursor.markDeleted(stored.empty());
    for (int at = 0; at < std::ssize(stored); ++at)
        cursor.set(cursor.columns()[at].name, asShown(view.columns[at], stored[at]));
}

// Writing

Outcome sendChange(const View& view, const Cells& stored, const Row& row)
{
    // The statement's own condition closes the gap between this look and the write, but cannot see every change.
    Cells present;
    // Looks by the remembered cells, since the key itself may have been edited in the row.
    if (const Outcome error = fetchRow(view, stored, present))
        return error;
    // The row is already gone, which is what the deletion wanted.
    if (present.empty() && row.isDeleted())
        return {};
    // This also catches a row that vanished while it was being edited: `present` is then empty,
    // and `stored` is not.
    if (present != stored)
        return conflict();

    const SqlResult result =
        view.handle->execute(row.isDeleted() ? deletion(view, stored) : amendment(view, stored, row));
    // Without an error, no changed row means that the condition found nothing any more.
    return result.error || result.rowsChanged > 0 ? result.error : conflict();
}

/// The server may have added defaults to the row just written. Where it cannot be read back, what was sent will do.
Cells readBack(const View& view, const Cells& before, const Record& row)
{
    Cells written = cellsOf(row, view.columns.size());
    // Cells that still show what they did before take back their remembered value, so that a NULL
    // in the key is looked for with `is null` and not as an empty value. After an insert `before`
    // is empty, and the cells stay as they were sent.
    for (int at = 0; at < std::ssize(before); ++at) {
        if (written[at] == asShown(view.columns[at], before[at]))
            written[at] = before[at];
    }
    Cells found;
    fetchRow(view, written, found);
    return found.empty() ? written : found;
}

// Builds the rows anew without this one, keeping the deletion marks of the others. Its entry in
// `stored` goes too, or the rows behind it would be matched with their neighbours' cells. The
// cursor ends up past its last row.
void removeCurrentRow(View& view, Cursor& cursor)
{
    const int removed = cursor.rowNumber();
    Cursor rest{cursor.columns()};
    for (int number = 1; number <= cursor.rowCount(); ++number) {
        if (number != removed) {
            rest.appendFrom(cursor.row(number));
            rest.markDeleted(cursor.row(number).isDeleted());
        }
    }
    if (removed <= std::ssize(view.stored))
        view.stored.erase(view.stored.begin() + removed - 1);
    cursor.replaceRows(std::move(rest));
    cursor.goTo(cursor.rowCount() + 1);
}

} // namespace

SqlResult openView(Handle handle, ViewDefinition definition)
{
    // These names become part of the statements, and may come from a settings file.
    static const QRegularExpression plainName{R"(\A#?\w+(\.\w+){0,2}\z)"};
    // `ITEM`, `#ITEM` and `a.b.ITEM` pass; a name of four parts, or one with a space or a quote,
    // does not.
    for (const QString& name : definition.keyColumns + QStringList{definition.table}) {
        if (!plainName.match(name).hasMatch())
            return {.error = refusal("Nome inválido na definição da visão: " + name)};
    }
    if (!handle)
        return {.error = refusal("Não há conexão com o banco de dados.")};

    auto view = std::make_unique<View>();
    view->handle = std::move(handle);
    view->definition = std::move(definition);
    Cursor cursor;
    // There is no search yet, so the view learns its columns from the whole table. Later searches
    // are checked against them.
    if (const Outcome error = load(*view, cursor))
        return {.error = error};
    cursor.setOrigin(std::move(view));
    return {.rows = std::move(cursor)};
}

const ViewDefinition* viewDefinition(const Cursor& cursor)
{
    const View* view = viewOf(cursor);
    return view ? &view->definition : nullptr;
}

bool hasPendingChanges(const Cursor& cursor)
{
    const View* view = viewOf(cursor);
    for (int number = 1; view && number <= cursor.rowCount(); ++number) {
        if (isPending(*view, cursor.row(number)))
            return true;
    }
    return false;
}

bool locateByKey(Cursor& view, const Record& wanted)
{
    const ViewDefinition* definition = viewDefinition(view);
    // Without key columns no row can be told by its key, and the cursor goes to where a failed
    // search would be noticed: past the last row.
    if (!definition || definition->keyColumns.isEmpty()) {
        view.goTo(view.rowCount() + 1);
        return false;
    }
    return view.locate([&](const Record& row) {
        return std::ranges::all_of(definition->keyColumns, [&](const QString& key) { return row[key] == wanted[key]; });
    });
}

Outcome commitRow(Cursor& cursor)
{
    View* view = viewOf(cursor);
    if (!view || cursor.atEnd() || !isPending(*view, cursor.current()))
        return {};
    const Row row = cursor.current();
    const Cells stored = view->storedRow(row.rowNumber());
    const Outcome error =
        stored.empty() ? view->handle->execute(insertion(*view, row)).error : sendChange(*view, stored, row);
    // After an error the row stays pending and can be committed again. A deleted row is remembered
    // as empty, which ends its pending state.
    if (!error)
        adopt(*view, cursor, row.isDeleted() ? Cells{} : readBack(*view, stored, row));
    return error;
}

Outcome commitAllRows(Cursor& cursor)
{
    const View* view = viewOf(cursor);
    for (int number = 1; view && number <= cursor.rowCount(); ++number) {
        if (!isPending(*view, cursor.row(number)))
            continue;
        // commitRow works on the current row, so the cursor goes there and back. On an error it
        // stays on the row that failed, and the rows after that one are not sent.
        const int current = cursor.rowNumber();
        cursor.goTo(number);
        if (const Outcome error = commitRow(cursor))
            return error;
        cursor.goTo(current);
    }
    return {};
}

void revertRow(Cursor& cursor)
{
    View* view = viewOf(cursor);
    if (!view || cursor.atEnd())
        return;
    // A row that is not on the server is dropped. Any other gets its remembered cells back and
    // loses its deletion mark.
    if (const Cells stored = view->storedRow(cursor.rowNumber()); stored.empty())
        removeCurrentRow(*view, cursor);
    else
        adopt(*view, cursor, stored);
}

Outcome refreshRow(Cursor& cursor)
{
    View* view = viewOf(cursor);
    if (!view || cursor.atEnd())
        return {};
    Cells present;
    // Looks by the remembered key, not by an edited one, and edits not yet committed are
    // overwritten. If the row is gone or was never sent, `present` stays empty and adopt() marks
    // the row as deleted.
    if (const Cells stored = view->storedRow(cursor.rowNumber()); !stored.empty()) {
        if (const Outcome error = fetchRow(*view, stored, present))
            return error;
    }
    adopt(*view, cursor, present);
    return {};
}

Outcome requery(Cursor& cursor)
{
    View* view = viewOf(cursor);
    if (!view)
        return {};
    // Loading replaces the rows, and the edits in them would be lost.
    if (hasPendingChanges(cursor))
        return refusal("A visão de " + view->definition.table + " tem alterações não gravadas.");
    return load(*view, cursor);
}

Outcome requery(Cursor& cursor, std::function<SqlResult()> search)
{
    View* view = viewOf(cursor);
    if (!view)
        return {};
    // After the swap `search` holds the former one, which is put back when pending changes or a
    // failed load prevent the new one. An empty function returns the view to the whole table.
    std::swap(view->search, search);
    const Outcome error = requery(cursor);
    if (error)
        view->search = std::move(search);
    return error;
}

} // namespace korvel
