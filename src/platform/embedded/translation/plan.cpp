#include "platform/embedded/translation/plan.h"

#include <QSet>

namespace korvel::embedded {
namespace {

Column cursorColumn(const QString& name, SqlType type)
{
    constexpr int longestText = 254;
    if (type.isText())
        return type.size <= longestText ? Column::text(name, type.size) : Column::memo(name);
    switch (type.kind) {
    case SqlType::Bit: return Column::logical(name);
    case SqlType::Date: return Column::date(name);
    case SqlType::DateTime: return Column::dateTime(name);
    case SqlType::BigInt:
    case SqlType::Money:
    // With room for the sign and the point.
    case SqlType::Numeric: return Column::number(name, type.size + 2, type.scale);
    default: return Column::integer(name);
    }
}

} // namespace

ParameterShape ParameterShape::of(const Value& value)
{
    return {parameterType(value), value.type() == Value::Type::Text && value.text().startsWith(u'%')};
}

bool Plan::suits(std::span<const Value> parameters) const
{
    for (const auto& [position, shape] : assumptions) {
        if (ParameterShape::of(parameters[position]) != shape)
            return false;
    }
    return true;
}

Columns cursorColumns(const std::vector<ResultColumn>& result)
{
    std::vector<Column> columns;
    QSet<QString> taken;
    for (const ResultColumn& column : result) {
        const QString stem = column.name.isEmpty() ? "EXP" : column.name;
        QString name = stem;
        for (int number = 1; taken.contains(name.toUpper()); ++number)
            name = stem + QString::number(number);
        taken += name.toUpper();
        columns.push_back(cursorColumn(name, column.type));
    }
    return columns;
}

} // namespace korvel::embedded
