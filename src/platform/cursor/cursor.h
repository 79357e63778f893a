#pragma once

#include "platform/cursor/column.h"

#include <functional>
#include <iterator>

namespace korvel {

class Cursor;

/// The typed readers of one row. An unknown column is a run-time error, never a silent blank.
class Record {
public:
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;

    virtual const Columns& columns() const = 0;
    virtual const Value& at(int position) const = 0;

    bool has(ColumnName name) const { return columns().find(name) >= 0; }
    const Value& operator[](ColumnName name) const;

    /// As stored, with its padding.
    QString text(ColumnName name) const { return (*this)[name].text(); }
    /// Without the blanks around it.
    QString trimmed(ColumnName name) const { return text(name).trimmed(); }
    Decimal number(ColumnName name) const { return (*this)[name].number(); }
    std::int64_t integer(ColumnName name) const { return (*this)[name].integer(); }
    Date date(ColumnName name) const { return (*this)[name].date(); }
    DateTime dateTime(ColumnName name) const { return (*this)[name].dateTime(); }
    bool flag(ColumnName name) const { return (*this)[name].flag(); }
    /// Whether a text column holds that code, trailing blanks aside: `item.is("TIPOENTR", "C")`.
    bool is(ColumnName name, const QString& code) const;

    /// Every column with its value, ready to be written elsewhere.
    ColumnValues values() const;

protected:
    Record() = default;
    ~Record() = default;

    /// -1 after the error of an unknown column.
    int positionOf(ColumnName name) const;
};

/// One row of a cursor, wherever the cursor stands. It shows later changes, and must not outlive or be kept across
/// a move of its cursor object. Code that only reads "a row" takes `const Record&`, which a `Cursor` also is.
class Row final : public Record {
public:
    Row(const Cursor& cursor, int rowNumber) : cursor_{&cursor}, rowNumber_{rowNumber} {}

    const Columns& columns() const override;
    const Value& at(int position) const override;
    int rowNumber() const { return rowNumber_; }
    bool isDeleted() const;

private:
    const Cursor* cursor_;
    int rowNumber_;
};

using RowPredicate = std::function<bool(const Record&)>;

/// An index of a cursor.
struct IndexTag {
    QString name;
    /// The key as users and search dialogs read it back: "FILIAL+CODPRO", "UPPER(NOME)".
    QString keyText;
    std::function<Value(const Record&)> key;
    bool descending = false;
};

/// What ties a cursor to the place that its changes go back to: a local table's file, a view's server table.
class CursorOrigin {
public:
    virtual ~CursorOrigin() = default;
};

/// A typed table in memory with a current row, which its readers read; past the end they give empty values.
///
/// Rows keep their numbers (from 1) for life. Moving, searching and iterating go in the order of the active index,
/// or of the row numbers without one, and pass over rows that are marked deleted or fail the filter.
/// A copy is independent of its source.
class Cursor final : public Record {
public:
    /// The result of a failed statement: it has no row, and any column reads as NULL, and so as an empty value.
    Cursor();
    explicit Cursor(Columns columns);
    /// For drivers: the cells of all rows, one row after the other, already as their columns store them.
    Cursor(Columns columns, std::vector<Value> cells);
    Cursor(const Cursor& other);
    Cursor(Cursor&& other) noexcept;
    Cursor& operator=(const Cursor& other);
    Cursor& operator=(Cursor&& other) noexcept;
    ~Cursor();

    /// Whether this stands for a failed statement rather than for one that found nothing.
    bool failed() const;
    /// Null for a plain cursor. The origin moves with the cursor, and a copy has none.
    CursorOrigin* origin() const { return origin_.get(); }
    void setOrigin(std::unique_ptr<CursorOrigin> origin) { origin_ = std::move(origin); }

    // Structure
    const Columns& columns() const override;
    const Value& at(int position) const override;
    /// Adds columns at the end, empty in every row.
    void addColumns(const std::vector<Column>& added);
    /// Changes a column's name, width or decimals and fits its values anew.
    void alterColumn(int position, const Column& column);
    /// Replaces each NULL by the empty value of its column; logical columns keep theirs.
    void clearNulls();

    // Position
    /// All rows, hidden ones included.
    int rowCount() const;
    int visibleCount() const;
    /// Whether no row is visible.
    bool isEmpty() const;
    /// `rowCount() + 1` past the end.
    int rowNumber() const;
    bool atEnd() const;
    /// Whether the last move tried to pass the first row.
    bool atStart() const;
    // Each move returns whether it reached a row.
    bool goTop();
    bool goBottom();
    bool skip(int rows = 1);
    /// Also reaches a hidden row; `rowCount() + 1` goes past the end.
    bool goTo(int rowNumber);
    Row row(int rowNumber) const { return {*this, rowNumber}; }
    Row current() const { return row(rowNumber()); }

    // Searching; a miss leaves the cursor past the end.
    bool locate(const RowPredicate& matches);
    /// The first row whose column equals the value, trailing blanks aside.
    bool locate(ColumnName name, const Value& value);
    bool locateNext(const RowPredicate& matches);
    /// The first row whose key in the active index equals the value or, for a text, begins with it.
    bool seek(const Value& key);
    /// As `seek`, but a miss stops on the row that would follow the key.
    bool softSeek(const Value& key);

    // Changing; values are fitted to their columns, and past the end nothing is changed.
    void set(ColumnName name, const Value& value);
    void set(const ColumnValues& values);
    void setAt(int rowNumber, ColumnName name, const Value& value);
    void setAt(int rowNumber, int position, const Value& value);
    /// Adds a row, empty but for the given values, and goes to it.
    void append(const ColumnValues& values = {});
    /// Adds a row with the source's values in the columns that both have, and goes to it.
    void appendFrom(const Record& source);
    /// Adds every visible row of the source as `appendFrom` does, and goes to the last.
    void appendRows(const Cursor& source);
    /// The same, taking the values out of the source, which is left without rows.
    void appendRows(Cursor&& source);
    /// Empties every column of the current row.
    void blank();
    void markDeleted(bool deleted = true);
    bool isDeleted() const;
    /// Removes all rows.
    void clear();
    /// Takes the other cursor's columns and rows and goes to the top. Indexes, filter and origin stay.
    void replaceRows(Cursor other);

    // Order and filter
    /// Adds or replaces a tag, makes it the active one and goes to the top. Its order is worked out on first use.
    void addIndex(IndexTag tag);
    /// An index on columns. With several, the key is their fixed-width texts joined.
    void addIndex(const QString& name, const QStringList& keyColumns);
    /// Leaves the rows in the order of their numbers, and goes to the top.
    void removeIndexes();
    /// Tag number n is element n - 1.
    const std::vector<IndexTag>& indexes() const;
    /// The number of the active tag; 0 is row order. Changing it keeps the current row.
    int order() const;
    void setOrder(int tagNumber);
    void setOrder(const QString& tagName);
    /// An empty predicate shows all rows.
    void setFilter(RowPredicate filter);
    const RowPredicate& filter() const;
    /// The numbers of the visible rows, in order.
    std::vector<int> visibleRows() const;

    /// `for (const Row& row : cursor)` walks the visible rows and leaves the current row alone.
    class Iterator {
    public:
        using value_type = Row;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const Cursor& cursor, int rowNumber) : cursor_{&cursor}, rowNumber_{rowNumber} {}
        Row operator*() const { return {*cursor_, rowNumber_}; }
        Iterator& operator++();
        Iterator operator++(int);
        friend bool operator==(const Iterator&, const Iterator&) = default;

    private:
        const Cursor* cursor_ = nullptr;
        int rowNumber_ = 0; ///< 0 at the end
    };
    Iterator begin() const;
    Iterator end() const { return {*this, 0}; }

private:
    friend class Row;
    struct Data;
    std::unique_ptr<Data> data_;
    std::unique_ptr<CursorOrigin> origin_;
};

/// Puts a cursor back on the row where it stands now when the scope ends.
class KeepRow {
public:
    explicit KeepRow(Cursor& cursor) : cursor_{cursor}, rowNumber_{cursor.rowNumber()} {}
    ~KeepRow() { cursor_.goTo(std::min(rowNumber_, cursor_.rowCount() + 1)); }
    Q_DISABLE_COPY_MOVE(KeepRow)

private:
    Cursor& cursor_;
    int rowNumber_;
};

} // namespace korvel
