/*
 * Looks values up in a record by column name. positionOf turns the name into a position or raises
 * an error, and operator[] reads the value there, or gives null when no position was found.
 */
#include "platform/cursor/cursor.h"
#include "platform/system/runtime_error.h"
#include "platform/value/text.h"

namespace korvel {

int Record::positionOf(ColumnName name) const
{
    const Columns& all = columns();
    const int position = all.find(name);
    // Only a failed result has no columns, and its failure has been reported already.
    if (position < 0 && all.size() > 0)
        raiseError(ErrorCode::UnknownColumn, "Coluna '" + name.toString() + "' não encontrada.");
    return position;
}

const Value& Record::operator[](ColumnName name) const
{
    // The result is a reference, so the null must outlive the call.
    static const Value null;
    const int position = positionOf(name);
    return position < 0 ? null : at(position);
}

bool Record::is(ColumnName name, const QString& code) const
{
    return sameText(text(name), code);
}

ColumnValues Record::values() const
{
    ColumnValues all;
    all.reserve(columns().size());
    for (int position = 0; position < columns().size(); ++position)
        all.push_back({columns()[position].name, at(position)});
    return all;
}

} // namespace korvel
