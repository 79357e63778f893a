/*
 * Tests whether a finished translation fits another set of parameter values, and turns a plan's
 * result types into cursor columns.
 */
#include "platform/embedded/translation/plan.h"

#include "platform/sql/result_columns.h"

namespace korvel::embedded {
namespace {

Column cursorColumn(const QString& name, SqlType type)
{
    if (type.isText())
        return textColumn(name, type.size);
    switch (type.kind) {
    case SqlType::Bit: return Column::logical(name);
    case SqlType::Date: return Column::date(name);
    case SqlType::DateTime: return Column::dateTime(name);
    // For example, a numeric of 10 digits with scale 2 gets a width of 12, enough for
    // -12345678.90.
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
    // Positions index the span unchecked, so it must hold every parameter that the plan assumes
    // something about. A plan made for LIKE 'a%' does not suit '%a'.
    for (const auto& [position, shape] : assumptions) {
        if (ParameterShape::of(parameters[position]) != shape)
            return false;
    }
    return true;
}

Columns cursorColumns(const std::vector<ResultColumn>& result)
{
    std::vector<Column> columns;
    for (const ResultColumn& column : result)
        columns.push_back(cursorColumn(column.name, column.type));
    return withDistinctNames(std::move(columns));
}

} // namespace korvel::embedded
