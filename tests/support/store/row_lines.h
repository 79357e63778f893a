#pragma once

#include "platform/cursor/cursor.h"

#include <QStringList>

namespace korvel::test {

/// A value without padding or trailing zeros, a date as "10/03/25", and nothing for an empty date or NULL.
inline QString cellText(const Value& value)
{
    switch (value.type()) {
    case Value::Type::Null: return {};
    case Value::Type::Text: return value.text().trimmed();
    case Value::Type::Date:
    case Value::Type::DateTime: return value.isEmpty() ? QString{} : value.date().toShortText();
    default: return value.number().toString();
    }
}

/// One line for each row, with "|" between the chosen columns, or between all of them.
inline std::vector<std::string> lines(const Cursor& rows, const QString& columns = {})
{
    QStringList names = columns.split(' ', Qt::SkipEmptyParts);
    if (names.isEmpty())
        for (const Column& column : rows.columns())
            names << column.name;

    std::vector<std::string> result;
    for (const Row& row : rows) {
        QStringList cells;
        for (const QString& name : names)
            cells << cellText(row[name]);
        result.push_back(cells.join('|').toStdString());
    }
    return result;
}

} // namespace korvel::test
