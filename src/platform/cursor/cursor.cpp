/*
 * Keeps a typed table as one flat vector of values, with rows numbered from 1, and moves, searches
 * and changes a current row in it. The state sits in Data, which Cursor and Row both read through.
 * Moves find their target with neighbour(), which steps along a sorted index or the row numbers
 * and passes over hidden rows, and then settle there through moveTo(). An index is sorted only
 * when its order is needed, and a new one leaves its first row pending in topOfTag. Code that
 * changes stored keys must therefore settle that row with currentRow() first, and report the
 * change with touch() or resetOrders().
 */
#include "platform/cursor/cursor.h"

#include "platform/cursor/row_order.h"
#include "platform/system/runtime_error.h"
#include "platform/value/text.h"

#include <QScopeGuard>

#include <algorithm>

namespace korvel {

namespace {

/// A column's share of a key that is joined from several.
QString keyPart(const Column& column, const Value& value)
{
    // Parts are padded so that each starts at the same place in every key: with width 3, "A" and
    // "BC" join as "A  BC" and stay apart from "AB" and "C".
    constexpr int memoKeyWidth = 254;
    switch (column.type) {
    case ColumnType::Text: return padRight(value.text(), column.width);
    case ColumnType::Memo: return padRight(value.text(), memoKeyWidth);
    case ColumnType::Number:
    case ColumnType::Integer: return numberText(value.number(), column.width, column.decimals);
    case ColumnType::Date: return value.date().toDigits();
    case ColumnType::DateTime: return value.date().toDigits() + value.dateTime().timeText().remove(':');
    case ColumnType::Logical: return value.flag() ? "T" : "F";
    }
    // Each case above returns, so a new column type needs its own case; reaching this line is
    // undefined behaviour.
    Q_UNREACHABLE();
}

} // namespace

/// In here row 0 is the place past the end.
struct Cursor::Data {
    // Leaves `cells` alone. A caller that changes the number of columns must lay the cells out
    // anew, as addColumns() does.
    void setColumns(Columns newColumns)
    {
        columns = std::move(newColumns);
        width = columns.size();
        emptyRow.clear();
        emptyRow.reserve(width);
        for (const Column& column : columns)
            emptyRow.push_back(column.emptyValue());
    }

    // False for 0 and for rowCount + 1, the two ways in which the place past the end is written.
    bool holds(int row) const { return row >= 1 && row <= rowCount; }
    // Unchecked: the row must pass holds() and the position must be below width. With width 3, row
    // 2 and position 1 give cells[4].
    Value& cell(int row, int position) { return cells[static_cast<std::size_t>(row - 1) * width + position]; }

    // The reference points into `cells` or `emptyRow`, so adding rows or changing columns can
    // leave it dangling.
    const Value& read(int row, int position)
    {
        static const Value null;
        if (position >= 0 && position < width)
            return holds(row) ? cell(row, position) : emptyRow[position];
        // A failed cursor has no columns, so any position ends up here and reads as NULL without a
        // further error. The message counts columns from 1.
        if (!failed)
            raiseError(ErrorCode::UnknownColumn, QString{"Coluna %1 não encontrada."}.arg(position + 1));
        return null;
    }

    // Goes to the inactive orders too, since any of them may be made active later.
    void touch(int row)
    {
        for (RowOrder& order : orders)
            order.touch(row);
    }

    void resetOrders()
    {
        for (RowOrder& order : orders)
            order.reset();
    }

    // Sorts on demand. Tag numbers start at 1, so 0 must not come in here. The key function is
    // given a Row, which lets it read any row without moving the cursor.
    const RowOrder& orderOf(const Cursor& cursor, int tagNumber)
    {
        RowOrder& order = orders[tagNumber - 1];
        if (order.isStale())
            order.update(rowCount, [&](int row) { return tags[tagNumber - 1].key(cursor.row(row)); });
        return order;
    }

    // The row must exist. The filter is not asked about deleted rows.
    bool isVisible(const Cursor& cursor, int row) const
    {
        return !deleted[row - 1] && (!filter || filter(cursor.row(row)));
    }

    /// The visible row after (step 1) or before (step -1) the given one; from row 0, the first or the last.
    int neighbour(const Cursor& cursor, int row, int step, int tagNumber)
    {
        // Steps before it tests, so the starting row may itself be hidden, and the walk ends at
        // row 0 when nothing visible is left.
        do {
            // Without a tag, the rows and place 0 form a ring. With 3 rows, a step on from 3 gives
            // (3 + 1 + 4) % 4 = 0, and a step back from 0 gives (0 - 1 + 4) % 4 = 3.
            if (tagNumber > 0)
                row = orderOf(cursor, tagNumber).neighbour(row, step);
            else
                row = (row + step + rowCount + 1) % (rowCount + 1);
        } while (row != 0 && !isVisible(cursor, row));
        return row;
    }

    int next(const Cursor& cursor, int row) { return neighbour(cursor, row, 1, activeTag); }

    int currentRow(const Cursor& cursor)
    {
        // topOfTag is zeroed before the search starts, so a key or filter that reads this same
        // cursor does not start the search again. The search uses the tag it was set for, as
        // another may be active by now.
        if (topOfTag > 0)
            current = neighbour(cursor, 0, 1, std::exchange(topOfTag, 0));
        return current;
    }

    // Takes the row unchecked, either 0 or an existing one. A pending top is dropped, or it would
    // later override this move.
    bool moveTo(int row)
    {
        current = row;
        topOfTag = 0;
        passedStart = false;
        return row != 0;
    }

    bool moveToMatchAfter(const Cursor& cursor, int row, const RowPredicate& matches)
    {
        // The cursor stays where it is until the search is over. The starting row itself is not
        // tested; starting from 0 covers all visible rows.
        do
            row = next(cursor, row);
        while (row != 0 && !matches(cursor.row(row)));
        return moveTo(row);
    }

    /// Adds a row of fitted values and goes to it.
    void add(std::vector<Value> row)
    {
        // The row must have exactly `width` values, or all later rows would be read out of step.
        cells.insert(cells.end(), std::make_move_iterator(row.begin()), std::make_move_iterator(row.end()));
        deleted.push_back(false);
        // The count goes up first, so that the orders hear of the new row's own number.
        touch(++rowCount);
        moveTo(rowCount);
    }

    /// Adds the source's visible rows, each value as `fit(column, source row, source position, takes)` gives it. A
    /// value may be taken from the source where no other column reads it.
    void addRows(const Cursor& source, const auto& fit)
    {
        if (failed)
            return;
        // For each column here, the position of its namesake in the source, or a negative number
        // if there is none.
        std::vector<int> from(width);
        for (int position = 0; position < width; ++position)
            from[position] = source.columns().find(columns[position].name);
        // With `from` {0, 2, 2}, only the first column may take its value. Moving source column 2
        // out for the second would leave nothing for the third.
        std::vector<bool> takes(width);
        for (int position = 0; position < width; ++position)
            takes[position] = std::ranges::count(from, from[position]) == 1;

        // A text that is cut or padded here and that the source's rows share, as a result's units or names may, is
        // fitted once, and the rows share the fitted one in turn.
        std::vector<bool> refits(width);
        for (int position = 0; position < width; ++position)
            refits[position] = from[position] >= 0 && columns[position].type == ColumnType::Text &&
                               source.columns()[from[position]].width != columns[position].width;
        std::vector<Value> lastSource(width);
        std::vector<Value> lastFitted(width);
        const auto fitShared = [&](int row, int position) {
            const Value& original = source.data_->cell(row, from[position]);
            if (!lastSource[position].sharesTextWith(original)) {
                // Kept before the fit may take it over; a fit that fails leaves the last one as it was.
                Value kept = original;
                lastFitted[position] = fit(columns[position], row, from[position], takes[position]);
                lastSource[position] = std::move(kept);
            }
            return lastFitted[position];
        };

        // A value that cannot be fitted leaves no part of its row.
        const auto wholeRows = qScopeGuard([this] { cells.resize(static_cast<std::size_t>(rowCount) * width); });
        // Hidden rows are counted too, so this may reserve more than is needed but not less.
        cells.reserve(cells.size() + static_cast<std::size_t>(source.rowCount()) * width);
        // Walks the source in its active order, so the new rows are numbered in that order and not
        // by their numbers in the source.
        for (const Row& each : source) {
            for (int position = 0; position < width; ++position) {
                if (from[position] < 0)
                    cells.push_back(emptyRow[position]);
                else if (refits[position])
                    cells.push_back(fitShared(each.rowNumber(), position));
                else
                    cells.push_back(fit(columns[position], each.rowNumber(), from[position], takes[position]));
            }
            // The row counts only from here on, when all its cells are in. If a fit throws
            // earlier, the guard cuts back to the last whole row, and the rows before it stay.
            deleted.push_back(false);
            touch(++rowCount);
            moveTo(rowCount);
        }
    }

    // True until the constructor that takes columns clears it, so a default cursor stands for a
    // failed statement.
    bool failed = true;
    Columns columns;
    int width = 0;
    // One empty value per column, read past the end and used as the start of each appended row.
    std::vector<Value> emptyRow;
    int rowCount = 0;
    // Holds rowCount * width values, one row after the other.
    std::vector<Value> cells;
    // One flag per row, at row - 1. Deleted rows keep their cells and their number.
    std::vector<char> deleted;

    // Out of date while topOfTag is above 0, so it is to be read through currentRow() or after
    // atEnd().
    int current = 0;
    /// The cursor stands on the first row of this tag, which is not sorted until somebody asks for the row.
    int topOfTag = 0;
    // Set only by skip(), and cleared by every moveTo().
    bool passedStart = false;

    // Runs parallel to `orders`: tag n is at n - 1 in both, so they must grow and shrink together.
    std::vector<IndexTag> tags;
    std::vector<RowOrder> orders;
    int activeTag = 0;
    RowPredicate filter;
};

const Columns& Row::columns() const
{
    return cursor_->data_->columns;
}

// A number without a row, such as 0, reads as the empty row.
const Value& Row::at(int position) const
{
    return cursor_->data_->read(rowNumber_, position);
}

bool Row::isDeleted() const
{
    // The place past the end has no flag to look up, so it counts as not deleted.
    return cursor_->data_->holds(rowNumber_) && cursor_->data_->deleted[rowNumber_ - 1];
}

Cursor::Cursor() : data_{std::make_unique<Data>()} {}

Cursor::Cursor(Columns columns) : Cursor{std::move(columns), {}} {}

Cursor::Cursor(Columns columns, std::vector<Value> cells) : Cursor{}
{
    data_->failed = false;
    data_->setColumns(std::move(columns));
    // Without columns there can be no rows, and the division is avoided. With 7 cells and width 3
    // this gives 2 rows, and 2 * 3 is not 7, so the check below throws.
    data_->rowCount = data_->width > 0 ? static_cast<int>(cells.size() / data_->width) : 0;
    if (cells.size() != static_cast<std::size_t>(data_->rowCount) * data_->width)
        throw RuntimeError{ErrorCode::InvalidArgument, "Os valores não preenchem as linhas do cursor."};
    data_->cells = std::move(cells);
    data_->deleted.resize(data_->rowCount);
    // The first row, or 0 if there are no rows.
    data_->current = std::min(data_->rowCount, 1);
}

// `origin_` is not copied and stays null, so a copy is no longer tied to a table's file.
Cursor::Cursor(const Cursor& other) : Record{other}, data_{std::make_unique<Data>(*other.data_)} {}

// The source receives the fresh Data made by Cursor{}, so it becomes a failed cursor whose methods
// can still be called.
Cursor::Cursor(Cursor&& other) noexcept : Cursor{}
{
    data_.swap(other.data_);
    origin_.swap(other.origin_);
}

Cursor& Cursor::operator=(const Cursor& other)
{
    // The copy is complete before anything here changes, so a copy that throws leaves this cursor
    // as it was. As copies have no origin, this cursor loses its own.
    return *this = Cursor{other};
}

Cursor& Cursor::operator=(Cursor&& other) noexcept
{
    // What this cursor held, its origin included, is destroyed with `taken`. A move to itself gets
    // its own data back.
    Cursor taken{std::move(other)};
    data_.swap(taken.data_);
    origin_.swap(taken.origin_);
    return *this;
}

// Defined here because Data is an incomplete type in the header.
Cursor::~Cursor() = default;

bool Cursor::failed() const
{
    return data_->failed;
}

// Structure

const Columns& Cursor::columns() const
{
    return data_->columns;
}

const Value& Cursor::at(int position) const
{
    return data_->read(data_->currentRow(*this), position);
}

void Cursor::addColumns(const std::vector<Column>& added)
{
    if (failed())
        return;
    // Needed to cut the old cells into rows, and must be read before setColumns() overwrites it.
    const int oldWidth = data_->width;
    std::vector<Column> all = columns().list();
    all.insert(all.end(), added.begin(), added.end());
    data_->setColumns(std::move(all));

    std::vector<Value> cells;
    cells.reserve(static_cast<std::size_t>(rowCount()) * data_->width);
    auto source = std::make_move_iterator(data_->cells.begin());
    // Going from 2 to 3 columns, the cells a b c d become a b _ c d _. No existing value changes,
    // so the orders stay valid.
    for (int row = 1; row <= rowCount(); ++row, source += oldWidth) {
        cells.insert(cells.end(), source, source + oldWidth);
        cells.insert(cells.end(), data_->emptyRow.begin() + oldWidth, data_->emptyRow.end());
    }
    data_->cells = std::move(cells);
}

void Cursor::alterColumn(int position, const Column& column)
{
    if (position < 0 || position >= data_->width) {
        // Called only for its error about the unknown column.
        data_->read(0, position);
        return;
    }
    // Settles a pending top while the keys still have their old values, since the fitted ones
    // might put another row first.
    data_->currentRow(*this);
    data_->resetOrders();
    for (int row = 1; row <= rowCount(); ++row)
        data_->cell(row, position) = column.fitted(data_->cell(row, position));
    std::vector<Column> all = columns().list();
    all[position] = column;
    data_->setColumns(std::move(all));
}

void Cursor::clearNulls()
{
    data_->currentRow(*this);
    data_->resetOrders();
    int position = 0;
    // `position` runs along with the flat cells and starts again at 0 with each row.
    for (Value& cell : data_->cells) {
        if (cell.isNull() && columns()[position].type != ColumnType::Logical)
            cell = data_->emptyRow[position];
        if (++position == data_->width)
            position = 0;
    }
}

// Position

int Cursor::rowCount() const
{
    return data_->rowCount;
}

int Cursor::visibleCount() const
{
    int count = 0;
    for (int row = 1; row <= rowCount(); ++row)
        count += data_->isVisible(*this, row) ? 1 : 0;
    return count;
}

bool Cursor::isEmpty() const
{
    // Goes by row numbers (tag 0), so that no index is sorted just to find one visible row.
    return data_->neighbour(*this, 0, 1, 0) == 0;
}

int Cursor::rowNumber() const
{
    // atEnd() has to come first, as it settles a pending top and so makes `current` valid.
    return atEnd() ? rowCount() + 1 : data_->current;
}

bool Cursor::atEnd() const
{
    return data_->currentRow(*this) == 0;
}

bool Cursor::atStart() const
{
    return data_->passedStart;
}

bool Cursor::goTop()
{
    return data_->moveTo(data_->next(*this, 0));
}

bool Cursor::goBottom()
{
    return data_->moveTo(data_->neighbour(*this, 0, -1, order()));
}

bool Cursor::skip(int rows)
{
    int row = data_->currentRow(*this);
    // Stops at the end however many steps are left: skip(5) from row 2 of 3 ends past the end and
    // returns false.
    for (; rows > 0 && row != 0; --rows)
        row = data_->next(*this, row);
    // Runs only for a negative count. From past the end, the first step back reaches the last
    // visible row.
    for (; rows < 0; ++rows) {
        row = data_->neighbour(*this, row, -1, order());
        if (row == 0) {
            goTop();
            // Must follow goTop(), whose moveTo() clears the flag.
            data_->passedStart = true;
            return false;
        }
    }
    return data_->moveTo(row);
}

bool Cursor::goTo(int rowNumber)
{
    // If the error handler returns, the cursor ends up past the end.
    if (!data_->holds(rowNumber) && rowNumber != rowCount() + 1 && !failed())
        raiseError(ErrorCode::RecordOutOfRange, QString{"Registro %1 fora da faixa."}.arg(rowNumber));
    return data_->moveTo(data_->holds(rowNumber) ? rowNumber : 0);
}

// Searching

bool Cursor::locate(const RowPredicate& matches)
{
    return data_->moveToMatchAfter(*this, 0, matches);
}

bool Cursor::locate(ColumnName name, const Value& value)
{
    const int position = positionOf(name);
    if (position < 0)
        return data_->moveTo(0);
    return locate([&](const Record& row) { return compare(row.at(position), value) == 0; });
}

bool Cursor::locateNext(const RowPredicate& matches)
{
    // atEnd() also settles a pending top before `current` is read. A cursor already past the end
    // stays there.
    return !atEnd() && data_->moveToMatchAfter(*this, data_->current, matches);
}

bool Cursor::seek(const Value& key)
{
    // softSeek() may have stopped on the row after the key, so a miss moves away from it.
    return softSeek(key) || data_->moveTo(0);
}

bool Cursor::softSeek(const Value& key)
{
    if (order() == 0) {
        if (!failed())
            raiseError(ErrorCode::NoIndexOrder, "A tabela não tem índice ativo.");
        return data_->moveTo(0);
    }
    const RowOrder& sorted = data_->orderOf(*this, order());
    int row = sorted.firstFrom(key);
    // The row found may be hidden, and the next visible one may have another key, so the match is
    // tested on the row finally reached. With B hidden among A, B and C, seeking B stops on C and
    // returns false.
    if (row != 0 && !data_->isVisible(*this, row))
        row = data_->next(*this, row);
    return data_->moveTo(row) && sorted.matches(row, key);
}

// Changing

void Cursor::set(ColumnName name, const Value& value)
{
    // Past the end rowNumber() is rowCount() + 1, which holds no row, so setAt() changes nothing.
    setAt(rowNumber(), name, value);
}

void Cursor::set(const ColumnValues& values)
{
    // Changing a key does not move the cursor off its row, so all the values go to the same one.
    for (const auto& [column, value] : values)
        set(column, value);
}

void Cursor::setAt(int rowNumber, ColumnName name, const Value& value)
{
    setAt(rowNumber, positionOf(name), value);
}

void Cursor::setAt(int rowNumber, int position, const Value& value)
{
    if (position < 0 || position >= data_->width || !data_->holds(rowNumber))
        return;
    // Fitted before it is compared, so that a value that differs from the stored one only until it
    // is fitted counts as no change.
    Value fitted = columns()[position].fitted(value);
    // What does not change leaves the orders as they are.
    if (data_->cell(rowNumber, position) == fitted)
        return;
    // The pending top must be found before the write, which may change the key that it is sorted
    // by.
    data_->currentRow(*this);
    data_->cell(rowNumber, position) = std::move(fitted);
    data_->touch(rowNumber);
}

void Cursor::append(const ColumnValues& values)
{
    if (failed())
        return;
    std::vector<Value> row = data_->emptyRow;
    for (const auto& [column, value] : values) {
        if (const int position = positionOf(column); position >= 0)
            row[position] = columns()[position].fitted(value);
    }
    data_->add(std::move(row));
}

void Cursor::appendFrom(const Record& source)
{
    if (failed())
        return;
    // Built apart from `cells`, so the source may be a row of this same cursor: its values are
    // copied before the cells grow.
    std::vector<Value> row = data_->emptyRow;
    for (int position = 0; position < data_->width; ++position) {
        const Column& column = columns()[position];
        if (const int from = source.columns().find(column.name); from >= 0)
            row[position] = column.fitted(source.at(from));
    }
    data_->add(std::move(row));
}

void Cursor::appendRows(const Cursor& source)
{
    data_->addRows(source, [&source](const Column& column, int row, int position, bool) {
        return column.fitted(source.data_->cell(row, position));
    });
}

void Cursor::appendRows(Cursor&& source)
{
    data_->addRows(source, [&source](const Column& column, int row, int position, bool takes) {
        // Taking values does not touch the source's orders, so they are not sorted again by
        // emptied keys during the walk.
        Value& value = source.data_->cell(row, position);
        return takes ? column.fitted(std::move(value)) : column.fitted(value);
    });
    source.clear();
}

void Cursor::blank()
{
    if (atEnd())
        return;
    for (int position = 0; position < data_->width; ++position)
        data_->cell(data_->current, position) = data_->emptyRow[position];
    data_->touch(data_->current);
}

void Cursor::markDeleted(bool deleted)
{
    // The orders need no word of this, because they keep hidden rows and the walk passes over
    // them. The cursor stays on the row.
    if (!atEnd())
        data_->deleted[data_->current - 1] = deleted;
}

bool Cursor::isDeleted() const
{
    return current().isDeleted();
}

void Cursor::clear()
{
    // Columns, tags and filter stay.
    data_->rowCount = 0;
    data_->cells.clear();
    data_->deleted.clear();
    data_->resetOrders();
    data_->moveTo(0);
}

void Cursor::replaceRows(Cursor other)
{
    // Swaps everything, the failed state included, and then takes back what belongs to this cursor
    // and not to its rows.
    data_.swap(other.data_);
    data_->tags = std::move(other.data_->tags);
    data_->orders = std::move(other.data_->orders);
    data_->activeTag = other.data_->activeTag;
    data_->filter = std::move(other.data_->filter);
    // The orders taken back were sorted for the old rows.
    data_->resetOrders();
    goTop();
}

// Order and filter

void Cursor::addIndex(IndexTag tag)
{
    const auto same = std::ranges::find_if(
        data_->tags, [&](const IndexTag& other) { return other.name.compare(tag.name, Qt::CaseInsensitive) == 0; });
    // Worked out before push_back(), which invalidates `same`. For a new name it is the number the
    // tag is about to get: with 2 tags, 3.
    data_->activeTag = static_cast<int>(same - data_->tags.begin()) + 1;
    if (same == data_->tags.end()) {
        data_->orders.emplace_back(tag.descending);
        data_->tags.push_back(std::move(tag));
    } else {
        data_->orders[order() - 1] = RowOrder{tag.descending};
        *same = std::move(tag);
    }
    // moveTo() clears topOfTag, so it comes first. Row 0 only holds the place until currentRow()
    // sorts the tag.
    data_->moveTo(0);
    data_->topOfTag = order();
}

void Cursor::removeIndexes()
{
    data_->tags.clear();
    data_->orders.clear();
    data_->activeTag = 0;
    goTop();
}

void Cursor::addIndex(const QString& name, const QStringList& keyColumns)
{
    std::vector<int> positions;
    for (const QString& column : keyColumns) {
        if (const int position = positionOf(column); position >= 0)
            positions.push_back(position);
    }
    // Captured by value, as the key outlives this call. The positions stay right when columns are
    // added or altered, since neither moves an existing column.
    const auto key = [positions](const Record& row) -> Value {
        // A single column gives its own typed value, so numbers are not turned into text.
        if (positions.size() == 1)
            return row.at(positions.front());
        QString joined;
        for (const int position : positions)
            joined += keyPart(row.columns()[position], row.at(position));
        return joined;
    };
    addIndex({name, keyColumns.join('+').toUpper(), key});
}

const std::vector<IndexTag>& Cursor::indexes() const
{
    return data_->tags;
}

int Cursor::order() const
{
    return data_->activeTag;
}

void Cursor::setOrder(int tagNumber)
{
    // A pending top needs no settling here, because topOfTag remembers its own tag.
    if (tagNumber >= 0 && tagNumber <= std::ssize(indexes()))
        data_->activeTag = tagNumber;
    else if (!failed())
        raiseError(ErrorCode::UnknownIndex, QString{"Índice %1 não encontrado."}.arg(tagNumber));
}

void Cursor::setOrder(const QString& tagName)
{
    const auto found = std::ranges::find_if(
        indexes(), [&](const IndexTag& tag) { return tag.name.compare(tagName, Qt::CaseInsensitive) == 0; });
    if (found != indexes().end())
        data_->activeTag = static_cast<int>(found - indexes().begin()) + 1;
    else if (!failed())
        raiseError(ErrorCode::UnknownIndex, "Índice '" + tagName + "' não encontrado.");
}

void Cursor::setFilter(RowPredicate filter)
{
    // Settles a pending top under the old filter. The current row stays even if the new filter
    // hides it.
    data_->currentRow(*this);
    data_->filter = std::move(filter);
}

const RowPredicate& Cursor::filter() const
{
    return data_->filter;
}

std::vector<int> Cursor::visibleRows() const
{
    std::vector<int> rows;
    // The numbers are collected up front, so a caller can change keys while going through them
    // without disturbing the walk.
    for (int row = data_->next(*this, 0); row != 0; row = data_->next(*this, row))
        rows.push_back(row);
    return rows;
}

Cursor::Iterator Cursor::begin() const
{
    // Does not go through moveTo(), so the current row stays as it is.
    return {*this, data_->next(*this, 0)};
}

Cursor::Iterator& Cursor::Iterator::operator++()
{
    // The loop's body may have emptied the cursor.
    Data& data = *cursor_->data_;
    // The next row is looked up in the order as it is now, so a loop body that changes active keys
    // can make the walk miss rows or meet them twice.
    rowNumber_ = data.holds(rowNumber_) ? data.next(*cursor_, rowNumber_) : 0;
    return *this;
}

Cursor::Iterator Cursor::Iterator::operator++(int)
{
    const Iterator before = *this;
    ++*this;
    return before;
}

} // namespace korvel
