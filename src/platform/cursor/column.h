#pragma once

#include "platform/value/value.h"

#include <QAnyStringView>

#include <memory>
#include <vector>

namespace korvel {

/// Column names ignore case.
using ColumnName = QAnyStringView;

enum class ColumnType : char {
    Text = 'C', ///< padded to its width
    Memo = 'M', ///< text of any length
    Number = 'N',
    Integer = 'I',
    Date = 'D',
    DateTime = 'T',
    Logical = 'L',
};

struct Column {
    QString name;
    ColumnType type = ColumnType::Text;
    int width = 0;
    int decimals = 0;

    static Column text(QString name, int width) { return {std::move(name), ColumnType::Text, width}; }
    static Column memo(QString name) { return {std::move(name), ColumnType::Memo}; }
    static Column number(QString name, int width, int decimals = 0)
    {
        return {std::move(name), ColumnType::Number, width, decimals};
    }
    static Column integer(QString name) { return {std::move(name), ColumnType::Integer, 11}; }
    static Column date(QString name) { return {std::move(name), ColumnType::Date, 8}; }
    static Column dateTime(QString name) { return {std::move(name), ColumnType::DateTime, 8}; }
    static Column logical(QString name) { return {std::move(name), ColumnType::Logical, 1}; }

    /// Blanks, 0, the empty date or false.
    Value emptyValue() const;
    /// The value as the column stores it: a text padded or cut, a number rounded, a date-time cut to its date.
    /// NULL stays NULL, and a value of another type is a run-time error.
    Value fitted(const Value& value) const;
    /// The same, taking a text over where it fits as it is.
    Value fitted(Value&& value) const;

    friend bool operator==(const Column&, const Column&) = default;
};

/// A list of columns with a quick search by name. It never changes, so copies share it.
class Columns {
public:
    Columns();
    Columns(std::vector<Column> columns);
    Columns(std::initializer_list<Column> columns);

    /// The position of the first column of that name, or -1.
    int find(ColumnName name) const;
    int size() const { return static_cast<int>(list().size()); }
    const Column& operator[](int position) const { return list()[position]; }
    const std::vector<Column>& list() const;
    auto begin() const { return list().begin(); }
    auto end() const { return list().end(); }

private:
    struct Data;
    std::shared_ptr<const Data> data_;
};

/// A column with the value that it is to get.
struct ColumnValue {
    QString column;
    Value value;
};
using ColumnValues = std::vector<ColumnValue>;

} // namespace korvel
