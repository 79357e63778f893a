#include "platform/embedded/translation/translator.h"

#include <QScopedValueRollback>

namespace korvel::embedded {

using ast::Expression;

namespace {

QString clause(const QString& keywords, const QStringList& items)
{
    return items.isEmpty() ? QString{} : " " + keywords + " " + items.join(", ");
}

QString direction(const ast::Order& key)
{
    return key.descending ? " desc" : "";
}

} // namespace

QString Translator::Rows::sql(bool withKeys) const
{
    QStringList columns;
    for (std::size_t i = 0; i < fields.size(); ++i)
        columns += fields[i].value.sql + " as c" + QString::number(i);
    for (std::size_t i = 0; withKeys && i < keys.size(); ++i)
        columns += keys[i].sql + " as r" + QString::number(i);
    return (distinct ? "select distinct " : "select ") + columns.join(", ") + clauses;
}

Plan Translator::translate(const ast::Query& statement)
{
    const Rows rows = query(statement, Order::Matters, nullptr);
    for (const Field& field : rows.fields)
        plan_.result.push_back({field.name, field.value.type});
    return finish(rows.sql());
}

Translator::Rows Translator::query(const ast::Query& query, Order order, Scope* outer)
{
    if (order == Order::Ignored && !query.orderBy.empty() && !query.selects.back().top)
        refuse(ServerError::OrderWithoutTop,
               "The ORDER BY clause is invalid in views, derived tables and subqueries, unless TOP is also specified.");
    if (query.selects.size() > 1)
        return compound(query, order, outer);
    return select(query.selects.front(), query.orderBy, order, outer);
}

Translator::Rows Translator::select(const ast::Select& select, std::span<const ast::Order> orderKeys, Order order,
                                    Scope* outer)
{
    Scope scope{outer};
    const QScopedValueRollback entered{scope_, &scope};
    const QString top = limit(select.top);

    Rows rows{.distinct = select.distinct};
    rows.clauses = from(select.from);
    rows.clauses += where(select.where);
    const bool hasRangeCondition = scope.hasRangeCondition;
    rows.clauses += groupBy(select.groupBy);

    scope.allowsAggregates = true;
    rows.fields = selectList(select.items);
    if (select.having)
        rows.clauses += " having " + condition(*select.having);
    rows.clauses += orderBy(orderKeys, rows);

    const bool isGrouped = scope.hasAggregate || !select.groupBy.empty() || select.having;
    if (isGrouped && !scope.ungrouped.isEmpty())
        refuse(ServerError::UngroupedColumn,
               "Column '" + scope.ungrouped.first() +
                   "' is invalid because it is not contained in either an aggregate function or the GROUP BY clause.");
    if (!isGrouped && !select.distinct) {
        for (const Relation& relation : scope.relations)
            rows.keys.insert(rows.keys.end(), relation.keys.begin(), relation.keys.end());
    }
    if (orderKeys.empty() && (order == Order::Matters || select.top))
        rows.clauses += insertionOrder(rows, hasRangeCondition);
    rows.clauses += top;

    if (!scope.keysAreComplete || select.top)
        rows.keys.clear();
    rows.atMostOne = select.from.empty() || (isGrouped && select.groupBy.empty()) || top == " limit 1";
    return rows;
}

Translator::Rows Translator::compound(const ast::Query& query, Order order, Scope* outer)
{
    std::vector<Rows> branches;
    for (const ast::Select& part : query.selects) {
        const bool keepsOrder = order == Order::Matters && query.orderBy.empty();
        Rows rows = select(part, {}, keepsOrder ? Order::Matters : Order::Ignored, outer);
        // SQLite takes ORDER BY and LIMIT only inside a subquery, and there heeds no order without a limit.
        if (keepsOrder && !part.top)
            rows.clauses += " limit -1";
        branches.push_back(keepsOrder || part.top || part.distinct ? wrapped(rows) : rows);
        if (rows.fields.size() != branches.front().fields.size())
            refuse(ServerError::UnevenUnion,
                   "All queries combined using a UNION must have an equal number of columns.");
    }
    for (std::size_t i = 0; i < branches.front().fields.size(); ++i) {
        SqlType type;
        for (const Rows& branch : branches)
            type = commonType(type, branch.fields[i].value.type);
        for (Rows& branch : branches)
            branch.fields[i].value = converted(branch.fields[i].value, type);
    }

    Rows all{.fields = branches.front().fields, .clauses = branches.front().clauses};
    for (std::size_t i = 1; i < branches.size(); ++i)
        all.clauses += " " + query.selects[i].setOperation + " " + branches[i].sql();
    Rows result = wrapped(all);

    QStringList keys;
    for (const ast::Order& key : query.orderBy) {
        Expression unqualified = key.value;
        unqualified.qualifier.clear();
        const std::optional<int> position = selectedPosition(unqualified, result.fields);
        if (!position)
            refuse(ServerError::OrderNotSelected, "ORDER BY items must appear in the select list of a UNION.");
        keys += QString::number(*position + 1) + direction(key);
    }
    result.clauses += clause("order by", keys);
    return result;
}

/// The same rows, as a plain select from a subquery.
Translator::Rows Translator::wrapped(const Rows& rows)
{
    const QString alias = newAlias();
    Rows result{.clauses = " from (" + rows.sql() + ") as " + alias};
    for (const Field& field : rows.fields)
        result.fields.push_back({field.name, {alias + ".c" + QString::number(result.fields.size()), field.value.type}});
    return result;
}

QString Translator::where(const std::optional<Expression>& expression)
{
    return expression ? " where " + condition(*expression) : QString{};
}

QString Translator::groupBy(const std::vector<Expression>& keys)
{
    QStringList list;
    for (const Expression& key : keys) {
        const Scalar translated = value(key);
        if (translated.constant)
            refuse(ServerError::ConstantGroup, "Each GROUP BY expression must contain at least one column.");
        list += translated.sql;
        scope_->groupKeys += translated.sql;
    }
    return clause("group by", list);
}

std::vector<Translator::Field> Translator::selectList(const std::vector<ast::SelectItem>& items)
{
    std::vector<Field> fields;
    for (const ast::SelectItem& item : items) {
        const Expression& expression = item.value;
        if (expression.kind != Expression::Star) {
            const bool namesItself = item.alias.isEmpty() && expression.kind == Expression::Column;
            fields.push_back({namesItself ? expression.text : item.alias, value(expression)});
            continue;
        }
        const std::size_t countBefore = fields.size();
        for (const Relation& relation : scope_->relations) {
            if (!expression.qualifier.isEmpty() && !sameName(expression.qualifier, relation.name))
                continue;
            for (const Field& field : relation.fields)
                fields.push_back({field.name, use(field, *scope_)});
        }
        if (fields.size() == countBefore)
            refuse(ServerError::UnknownQualifier, "There is no table '" + expression.qualifier + "' to select * from.");
    }
    return fields;
}

/// The column of the result that an ORDER BY key gives by its number or by its name.
std::optional<int> Translator::selectedPosition(const Expression& key, const std::vector<Field>& fields)
{
    if (key.kind == Expression::Number) {
        const int number = key.text.toInt();
        if (number < 1 || number > int(fields.size()))
            refuse(ServerError::OrderNotSelected, "The ORDER BY position number " + key.text + " is out of range.");
        return number - 1;
    }
    std::optional<int> position;
    for (int i = 0; key.kind == Expression::Column && key.qualifier.isEmpty() && i < int(fields.size()); ++i) {
        if (!sameName(fields[i].name, key.text))
            continue;
        if (position)
            refuse(ServerError::AmbiguousColumn, "Ambiguous column name '" + key.text + "'.");
        position = i;
    }
    return position;
}

QString Translator::orderBy(std::span<const ast::Order> keys, const Rows& rows)
{
    QStringList list;
    for (const ast::Order& key : keys) {
        const std::optional<int> position = selectedPosition(key.value, rows.fields);
        const Scalar translated = position ? rows.fields[*position].value : value(key.value);
        if (rows.distinct &&
            std::ranges::none_of(rows.fields, [&](const Field& field) { return field.value.sql == translated.sql; }))
            refuse(ServerError::OrderNotSelected,
                   "ORDER BY items must appear in the select list if SELECT DISTINCT is specified.");
        // SQLite would take a constant for the number of a column.
        if (!translated.constant)
            list += translated.sql + direction(key);
    }
    return clause("order by", list);
}

QString Translator::insertionOrder(const Rows& rows, bool hasRangeCondition) const
{
    // To save the sort, SQLite would sooner read a whole table than a range of an index. A plus sign rules that out.
    QStringList keys;
    for (const RowKey& key : rows.keys)
        keys += hasRangeCondition ? "+" + key.sql : key.sql;
    return clause("order by", keys);
}

QString Translator::limit(const std::optional<Expression>& top, int rowLimit)
{
    if (!top)
        return rowLimit > 0 ? " limit " + QString::number(rowLimit) : QString{};
    const Scalar count = converted(value(*top), SqlType::of(SqlType::BigInt));
    // To SQLite, a negative limit is none.
    return " limit " + (count.constant && !count.sql.startsWith('-') ? count.sql : "max(" + count.sql + ", 0)");
}

} // namespace korvel::embedded
