#include "platform/embedded/translation/translator.h"

namespace korvel::embedded {

using ast::Expression;

namespace {

[[noreturn]] void notUpdatable()
{
    refuse(ServerError::NotUpdatable, "A view is updatable only in the plain columns of one of its base tables.");
}

/// The sources of an UPDATE or a DELETE, and which of them is its target. One that FROM lacks joins them.
std::pair<std::vector<ast::Source>, std::size_t> sourcesOf(const ast::Change& change)
{
    std::vector<ast::Source> sources = change.from;
    const QString& name = change.target.name;
    auto target =
        std::ranges::find_if(sources, [&](const auto& source) { return sameName(source.exposedName(), name); });
    if (target == sources.end())
        target = std::ranges::find_if(sources, [&](const auto& source) { return sameName(source.object.name, name); });
    if (target == sources.end())
        target = sources.insert(sources.begin(), {.object = change.target});
    const std::size_t position = target - sources.begin();
    return {std::move(sources), position};
}

} // namespace

/// The named columns, which must all belong to the same row of one table.
std::vector<Scalar> Translator::writtenColumns(const Relation& target, const QStringList& names)
{
    std::vector<Scalar> columns;
    for (const QString& name : names) {
        const auto field = std::ranges::find_if(target.fields, [&](const Field& f) { return sameName(f.name, name); });
        if (field == target.fields.end())
            refuse(ServerError::UnknownColumn, "Invalid column name '" + name + "'.");
        if (!field->value.column || (!columns.empty() && field->value.row.sql != columns.front().row.sql))
            notUpdatable();
        if (std::ranges::count(columns, field->value.column, &Scalar::column) > 0)
            refuse(ServerError::ColumnAssignedTwice, "The column name '" + name + "' is specified more than once.");
        columns.push_back(field->value);
    }
    if (columns.empty())
        notUpdatable();
    return columns;
}

QString Translator::storedValue(const Expression& expression, const TableColumn& column)
{
    if (expression.kind == Expression::Default)
        return column.defaultValue;
    // A value that goes straight into a column is converted as it is bound, so its own type does not matter.
    if (expression.kind == Expression::Parameter)
        return bind({Binding::Parameter, expression.index, column.type, column.name});
    return stored(value(expression), column).sql;
}

Plan Translator::translate(const ast::Insert& insert)
{
    const Relation target = named(insert.target);
    QStringList names = insert.columns;
    for (const Field& field : target.fields) {
        if (insert.columns.isEmpty() && !(field.value.column && field.value.column->isIdentity))
            names += field.name;
    }
    const std::vector<Scalar> columns = writtenColumns(target, names);

    QStringList list;
    for (const Scalar& written : columns) {
        if (written.column->isIdentity && !surroundings_.identityInsert)
            refuse(ServerError::ExplicitIdentity,
                   "Cannot insert explicit value for identity column '" + written.column->name + "'.");
        list += quotedName(written.column->name);
    }
    plan_.target = columns.front().row.table;
    return finish("insert into " + plan_.target->sql() + " (" + list.join(", ") + ") " +
                  insertedValues(insert, columns));
}

QString Translator::insertedValues(const ast::Insert& insert, const std::vector<Scalar>& columns)
{
    const auto checkCount = [&](std::size_t count) {
        if (count != columns.size())
            refuse(ServerError::ValueCount,
                   QString{"The INSERT statement into %1 has %2 columns but %3 values."}.arg(
                       insert.target.name, QString::number(columns.size()), QString::number(count)));
    };
    if (insert.query) {
        Rows rows = wrapped(query(*insert.query, Order::Matters, nullptr));
        checkCount(rows.fields.size());
        for (std::size_t i = 0; i < columns.size(); ++i)
            rows.fields[i].value = stored(rows.fields[i].value, *columns[i].column);
        return rows.sql() + limit({}, surroundings_.rowLimit);
    }
    QStringList rows;
    for (const std::vector<Expression>& row : insert.rows) {
        checkCount(row.size());
        QStringList values;
        for (std::size_t i = 0; i < row.size(); ++i)
            values += storedValue(row[i], *columns[i].column);
        rows += "(" + values.join(", ") + ")";
    }
    return "values " + rows.join(", ");
}

Plan Translator::translate(const ast::Change& change)
{
    const QString top = limit(change.top, surroundings_.rowLimit);
    const auto [sources, position] = sourcesOf(change);
    const QString fromClause = from(sources);
    const QString whereClause = where(change.where);
    const Relation& target = scope_->relations[position];
    const bool isPlain = sources.size() == 1 && top.isEmpty() && !target.sql.startsWith('(');

    if (!change.assignments.empty())
        return update(change, target, fromClause, whereClause + top, isPlain);
    if (target.keys.size() != 1)
        notUpdatable();
    if (isPlain)
        return finish("delete" + fromClause + whereClause);
    const RowKey& key = target.keys.front();
    return finish("delete from " + key.table->sql() + " where _rowid_ in (select " + key.sql + fromClause +
                  whereClause + top + ")");
}

Plan Translator::update(const ast::Change& change, const Relation& target, const QString& fromClause,
                        const QString& filter, bool isPlain)
{
    QStringList names;
    for (const ast::Assignment& assignment : change.assignments)
        names += assignment.column;
    const std::vector<Scalar> columns = writtenColumns(target, names);

    const int tablesBefore = aliasCount_;
    Rows changes{.keys = {columns.front().row}, .clauses = fromClause + filter};
    QStringList direct;
    QStringList indirect;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const TableColumn& column = *columns[i].column;
        if (column.isIdentity)
            refuse(ServerError::ExplicitIdentity, "Cannot update identity column '" + column.name + "'.");
        const QString newValue = storedValue(change.assignments[i].value, column);
        changes.fields.push_back({{}, {newValue, column.type}});
        direct += quotedName(column.name) + " = " + newValue;
        indirect += quotedName(column.name) + " = changes.c" + QString::number(i);
    }

    // In the direct form, a subquery in SET would see the rows that the statement has already changed.
    if (isPlain && aliasCount_ == tablesBefore)
        return finish("update " + target.sql + " set " + direct.join(", ") + filter);
    return finish("update " + changes.keys[0].table->sql() + " as target set " + indirect.join(", ") + " from (" +
                  changes.sql(true) + ") as changes where target._rowid_ = changes.r0");
}

} // namespace korvel::embedded
