#include "platform/embedded/translation/translator.h"

#include <QScopedValueRollback>

namespace korvel::embedded {
namespace {

constexpr int maxTables = 1000;
constexpr int maxViewDepth = 32;
/// Stands in for MAXRECURSION 0, so that a cycle in the data ends in an error.
constexpr int deepestRecursion = 32'767;

const char* joinWords(ast::Source::Join join)
{
    switch (join) {
    case ast::Source::Left: return " left join ";
    case ast::Source::Right: return " right join ";
    case ast::Source::Full: return " full join ";
    // SQLite's own CROSS JOIN would fix the order of the tables.
    default: return " join ";
    }
}

bool readsFrom(const ast::Select& select, const QString& name)
{
    return std::ranges::any_of(select.from, [&](const ast::Source& source) {
        return source.object.database.isEmpty() && sameName(source.object.name, name);
    });
}

Scalar tableColumn(const QString& alias, const TablePtr& table, const TableColumn& column)
{
    return {.sql = alias + "." + quotedName(column.name),
            .type = column.type,
            .row = {alias + "._rowid_", table},
            .column = &column};
}

/// -1 when it is none of them.
int positionOf(const RowKey& key, const std::vector<RowKey>& keys)
{
    const auto found = std::ranges::find(keys, key.sql, &RowKey::sql);
    return found == keys.end() ? -1 : int(found - keys.begin());
}

} // namespace

QString Translator::newAlias()
{
    if (++aliasCount_ > maxTables)
        refuse(ServerError::NestedTooDeeply, "Too many table names in the query.");
    return "t" + QString::number(aliasCount_);
}

QString Translator::from(std::span<const ast::Source> sources)
{
    QString sql;
    for (const ast::Source& source : sources) {
        Relation next = relation(source);
        if (std::ranges::any_of(scope_->relations,
                                [&](const Relation& other) { return sameName(other.name, next.name); }))
            refuse(ServerError::RepeatedAlias, "The name '" + next.name + "' is used twice in a FROM clause.");
        if (source.join == ast::Source::Comma)
            scope_->firstVisible = scope_->relations.size();
        if (next.keys.empty() || source.join == ast::Source::Right || source.join == ast::Source::Full)
            scope_->keysAreComplete = false;
        const Relation& added = scope_->relations.emplace_back(std::move(next));

        if (source.join == ast::Source::Left && added.isView && added.keys.size() > 1) {
            sql += outerJoinToView(*source.on);
            continue;
        }
        sql += (sql.isEmpty() ? " from " : joinWords(source.join)) + added.sql;
        if (source.on)
            sql += " on " + condition(*source.on);
    }
    scope_->firstVisible = 0;
    return sql;
}

/// On the right of a LEFT JOIN, SQLite would compute the whole of a view that joins several tables. So each of the
/// view's tables is joined by itself, to the rows that a search of the view finds; such a search does use the indexes.
QString Translator::outerJoinToView(const ast::Expression& on)
{
    const QString test = condition(on);
    Relation& view = scope_->relations.back();

    QString sql;
    QStringList aliases;
    QString sameRows;
    std::vector<RowKey> joinedKeys;
    for (const RowKey& key : view.keys) {
        aliases += newAlias();
        const QString rowId = aliases.last() + "._rowid_";
        sql += " left join " + key.table->sql() + " as " + aliases.last() + " on " + rowId + " in (select " + key.sql +
               " from " + view.sql + " where " + test + sameRows + ")";
        sameRows += " and " + key.sql + (joinedKeys.empty() ? " = " : " is ") + rowId;
        joinedKeys.push_back({rowId, key.table});
    }
    for (Field& field : view.fields) {
        Scalar& value = field.value;
        if (value.column)
            value = tableColumn(aliases[positionOf(value.row, view.keys)], value.row.table, *value.column);
        else
            value = computed("(select " + value.sql + " from " + view.sql + " where 1" + sameRows + ")", value.type);
    }
    view.keys = joinedKeys;
    return sql;
}

Translator::Relation Translator::relation(const ast::Source& source)
{
    Relation result = source.derived
                          ? derived(query(*source.derived, Order::Ignored, scope_->outer), source.columnNames)
                          : named(source.object);
    result.name = source.exposedName();
    return result;
}

Translator::Relation Translator::named(const ast::ObjectName& object)
{
    if (object.database.isEmpty()) {
        if (names_.recursion && sameName(names_.recursion->name, object.name))
            return *names_.recursion;
        for (std::size_t i = 0; i < names_.commonTables.size(); ++i) {
            if (sameName(names_.commonTables[i].name, object.name))
                return commonTable(i);
        }
        if (surroundings_.triggerTable && sameName(object.name, "inserted"))
            return insertedRows();
    }
    const QString schema = catalog_.schemaOf(object, names_.schema);
    if (sameName(object.name, "sysobjects"))
        return systemObjects(schema);
    if (const TablePtr table = catalog_.table(schema, object.name))
        return tableRelation(table);
    const ModulePtr module = catalog_.module(schema, object.name);
    if (!module || module->kind != ast::ObjectKind::View)
        refuse(ServerError::UnknownObject, "Invalid object name '" + object.toString() + "'.");
    return view(module->view, schema);
}

Translator::Relation Translator::tableRelation(const TablePtr& table)
{
    const QString alias = newAlias();
    Relation result{.sql = table->sql() + " as " + alias, .keys = {{alias + "._rowid_", table}}};
    result.fields.reserve(table->columns.size());
    for (const TableColumn& column : table->columns)
        result.fields.push_back({column.name, tableColumn(alias, table, column)});
    return result;
}

Translator::Relation Translator::derived(const Rows& rows, const QStringList& columnNames)
{
    if (!columnNames.isEmpty() && columnNames.size() != qsizetype(rows.fields.size()))
        refuse(ServerError::UnnamedColumn, "A list of column names does not match the columns of its query.");

    const QString alias = newAlias();
    Relation result{.sql = "(" + rows.sql(true) + ") as " + alias};
    for (const RowKey& key : rows.keys)
        result.keys.push_back({alias + ".r" + QString::number(result.keys.size()), key.table});

    QSet<QString> taken;
    for (std::size_t i = 0; i < rows.fields.size(); ++i) {
        const QString name = columnNames.value(qsizetype(i), rows.fields[i].name);
        if (name.isEmpty() || taken.contains(name.toUpper()))
            refuse(ServerError::UnnamedColumn,
                   QString{"Column %1 of a view or a derived table has no name of its own."}.arg(i + 1));
        taken += name.toUpper();

        const Scalar& inner = rows.fields[i].value;
        Scalar outer{alias + ".c" + QString::number(i), inner.type};
        if (const int key = positionOf(inner.row, rows.keys); key >= 0) {
            outer.row = result.keys[key];
            outer.column = inner.column;
        }
        result.fields.push_back({name, outer});
    }
    return result;
}

Translator::Relation Translator::view(const ast::NamedQuery& view, const QString& schema)
{
    const QScopedValueRollback deeper{viewDepth_, viewDepth_ + 1};
    if (viewDepth_ > maxViewDepth)
        refuse(ServerError::NestedTooDeeply, "Maximum view nesting level exceeded.");
    const QScopedValueRollback ownNames{names_, Namespace{schema}};
    Relation result = derived(query(*view.query, Order::Ignored, nullptr), view.columnNames);
    result.isView = true;
    return result;
}

void Translator::check(const ast::NamedQuery& body)
{
    view(body, names_.schema);
}

Translator::Relation Translator::commonTable(std::size_t position)
{
    const ast::NamedQuery& table = names_.commonTables[position];
    const QScopedValueRollback earlierOnly{names_, Namespace{names_.schema, names_.commonTables.first(position)}};
    if (readsFrom(table.query->selects.back(), table.name))
        return recursiveTable(table);
    return derived(query(*table.query, Order::Ignored, nullptr), table.columnNames);
}

/// The rows carry their depth in one more column, which enforces MAXRECURSION.
Translator::Relation Translator::recursiveTable(const ast::NamedQuery& table)
{
    const std::vector<ast::Select>& selects = table.query->selects;
    const auto firstStep = std::ranges::find_if(selects, [&](const auto& part) { return readsFrom(part, table.name); });
    if (firstStep == selects.begin())
        refuse(ServerError::Syntax, "No anchor member was specified for recursive query '" + table.name + "'.");

    Rows anchor = wrapped(query({{selects.begin(), firstStep}, {}}, Order::Ignored, nullptr));
    Relation self = derived(anchor, table.columnNames);
    const QString alias = "t" + QString::number(aliasCount_);
    self.name = table.name;
    self.sql = alias;
    anchor.fields.push_back({{}, integerConstant(0)});
    QString sql = anchor.sql();

    const QScopedValueRollback recursing{names_.recursion, static_cast<const Relation*>(&self)};
    const QString depth = alias + ".c" + QString::number(self.fields.size());
    const QString deepest = QString::number(maxRecursion_ > 0 ? maxRecursion_ : deepestRecursion);
    for (const ast::Select& part : std::span{firstStep, selects.end()}) {
        if (part.setOperation != "union all" || part.distinct || part.top || !readsFrom(part, table.name))
            refuse(ServerError::Syntax, "The recursive part of '" + table.name + "' must be a plain UNION ALL.");
        Rows step = select(part, {}, Order::Ignored, nullptr);
        const auto typeOf = [](const Field& field) { return field.value.type; };
        if (!std::ranges::equal(step.fields, self.fields, {}, typeOf, typeOf))
            refuse(ServerError::RecursionTypes,
                   "Types don't match between the anchor and the recursive part of query '" + table.name + "'.");
        step.fields.push_back({{}, serverCall("depth", {depth, deepest}, {})});
        sql += " union all " + step.sql();
    }

    Rows all{.fields = self.fields, .clauses = " from " + alias};
    Relation result = derived(all, {});
    result.sql.insert(1, "with recursive " + alias + " as (" + sql + ") ");
    return result;
}

Translator::Relation Translator::systemObjects(const QString& schema)
{
    const QString alias = newAlias();
    const Scalar type{alias + ".c1", {SqlType::Char, 2}};
    return {.sql = "(" + Catalog::objectList(schema) + ") as " + alias,
            .fields = {{"name", {alias + ".c0", SqlType::varchar(128)}}, {"type", type}, {"xtype", type}}};
}

/// The rows of one INSERT are neighbours, since the writer has the file to itself.
Translator::Relation Translator::insertedRows()
{
    const Relation table = tableRelation(surroundings_.triggerTable);
    const QString first = sessionValue(SessionValue::FirstInserted).sql;
    const QString last = sessionValue(SessionValue::LastInserted).sql;
    const QString clauses = " from " + table.sql + " where " + table.keys[0].sql + " between " + first + " and " + last;
    return derived({.fields = table.fields, .clauses = clauses}, {});
}

} // namespace korvel::embedded
