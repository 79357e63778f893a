/*
 * Settles the columns of a result before a cursor takes them: text or memo by width, and names
 * that differ even without regard to case.
 */
#include "platform/sql/result_columns.h"

#include <QSet>

namespace korvel {

Column textColumn(const QString& name, qint64 size)
{
    constexpr int longestText = 254;
    return size <= longestText ? Column::text(name, static_cast<int>(size)) : Column::memo(name);
}

Columns withDistinctNames(std::vector<Column> columns)
{
    QSet<QString> taken;
    for (Column& column : columns) {
        const QString stem = column.name.isEmpty() ? "EXP" : column.name;
        column.name = stem;
        // Columns "A", "a" and "A" become "A", "a1" and "A2".
        for (int number = 1; taken.contains(column.name.toUpper()); ++number)
            column.name = stem + QString::number(number);
        taken += column.name.toUpper();
    }
    return columns;
}

} // namespace korvel
