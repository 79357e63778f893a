/*
 * Changes the schema by running SQL on the catalog's SQLite database at once. Each define overload
 * first resolves its names through the catalog and refuses with a server error where an object is
 * missing or a name is taken. Tables, columns and indexes become SQLite objects, while views,
 * procedures and triggers go to the catalog as modules. A refusal can come after earlier steps
 * have already run, so undoing those is left to the caller's transaction.
 */
#include "platform/embedded/translation/definitions.h"

#include "platform/embedded/translation/translator.h"

namespace korvel::embedded {
namespace {

TablePtr existingTable(Catalog& catalog, const ast::ObjectName& name)
{
    TablePtr table = catalog.table(catalog.schemaOf(name, Catalog::home), name.name);
    // The result is never null, because refuse does not return; callers dereference it without a
    // test.
    if (!table)
        refuse(ServerError::UnknownObject, "Invalid object name '" + name.toString() + "'.");
    return table;
}

// The reference comes from the table itself, so a caller keeps hold of the table while using it.
const TableColumn& existingColumn(const Table& table, const QString& name)
{
    const TableColumn* column = table.column(name);
    if (!column)
        refuse(ServerError::UnknownColumn, "Column name '" + name + "' does not exist in table " + table.name + ".");
    return *column;
}

/// The schema for a new object.
QString freePlace(Catalog& catalog, const ast::ObjectName& name)
{
    const QString schema = catalog.schemaOf(name, Catalog::home);
    // Tables and modules share one set of names in a schema, so a view cannot take the name of a
    // table.
    if (catalog.table(schema, name.name) || catalog.module(schema, name.name))
        refuse(ServerError::ObjectExists, "There is already an object named '" + name.name + "' in the database.");
    return schema;
}

QString columnSql(Catalog& catalog, const ast::ColumnDefinition& column, const ast::DefineTable& table)
{
    QString sql = quotedName(column.name);
    // SQLite allows autoincrement only on a column declared "integer primary key". The declared
    // type is therefore replaced, and the collation and default steps below are skipped.
    if (column.identitySeed) {
        if (!column.type.isNumber() || column.type.scale != 0)
            refuse(ServerError::BadOperand, "Identity column '" + column.name + "' must be of a whole number type.");
        return sql + " integer not null primary key autoincrement";
    }
    // The primary key only adds NOT NULL here; the key itself is built as an index by addIndex.
    const bool inPrimaryKey = std::ranges::any_of(table.indexes, [&](const ast::Index& index) {
        return index.primary && index.columns.contains(column.name, Qt::CaseInsensitive);
    });
    sql += " " + column.type.name();
    if (column.type.isText())
        sql += " collate tsql";
    if (!column.nullable || inPrimaryKey)
        sql += " not null";
    if (column.defaultValue) {
        // With empty surroundings, a variable or bound value in the default is refused as
        // unsupported.
        const Surroundings none;
        sql +=
            " default " + Translator{catalog, none, {}}.defaultValue(*column.defaultValue, {column.name, column.type});
    }
    return sql;
}

void createTable(Catalog& catalog, const ast::DefineTable& definition)
{
    const Table table{freePlace(catalog, definition.table), definition.table.name};
    QStringList columns;
    for (const ast::ColumnDefinition& column : definition.columns)
        columns += columnSql(catalog, column, definition);
    catalog.sqlite().run("create table " + table.sql() + " (" + columns.join(", ") + ")");

    // SQLite keeps the last number used in sqlite_sequence and hands out the next one, so a seed
    // of 100 is stored as 99. The table must have been created first, since that is what makes
    // sqlite_sequence exist.
    for (const ast::ColumnDefinition& column : definition.columns) {
        if (column.identitySeed)
            catalog.sqlite().run("insert into " + table.schema + ".sqlite_sequence values (" + literal(table.name) +
                                 ", " + QString::number(*column.identitySeed - 1) + ")");
    }
}

void addColumn(Catalog& catalog, const ast::ColumnDefinition& column, const ast::DefineTable& definition)
{
    const TablePtr table = existingTable(catalog, definition.table);
    if (table->column(column.name))
        refuse(ServerError::RepeatedColumn, "Table " + table->name + " already has a column '" + column.name + "'.");
    // SQLite gives the rows already there the new column's default, which the update below takes
    // back.
    catalog.sqlite().run("alter table " + table->sql() + " add " + columnSql(catalog, column, definition));
    // The default of a column that takes NULL is only for rows to come.
    if (column.nullable && column.defaultValue)
        catalog.sqlite().run("update " + table->sql() + " set " + quotedName(column.name) + " = null");
}

// A unique index over a nullable column becomes two. With a unique key (a, b) and b nullable,
// SQLite's plain index accepts (1, NULL) twice. The second index covers only rows that have a NULL
// in the key and replaces each NULL with one fixed value, so the second such row collides.
void addIndex(Catalog& catalog, const Table& table, const ast::Index& index)
{
    QStringList columns;
    QStringList nullsMadeEqual;
    QStringList nullTests;
    for (const QString& name : index.columns) {
        const TableColumn& column = existingColumn(table, name);
        columns += quotedName(column.name);
        nullsMadeEqual += "ifnull(" + columns.last() + ", x'') collate tsql";
        if (column.nullable)
            nullTests += columns.last() + " is null";
    }
    // SQLite wants the names of indexes to differ across tables.
    const QString name = table.name + "." + (index.name.isEmpty() ? index.columns.join('+') : index.name);
    // SQLite takes the schema before the index name, and the table after "on" without one.
    const auto create = [&](const QString& indexName, const QString& rest) {
        catalog.sqlite().run((index.unique ? "create unique index " : "create index ") + table.schema + "." +
                             quotedName(indexName) + " on " + quotedName(table.name) + rest);
    };
    create(name, " (" + columns.join(", ") + ")");
    // To SQL Server two NULLs are the same key; to SQLite they are not.
    if (index.unique && !nullTests.isEmpty())
        create(name + ".nulls", " (" + nullsMadeEqual.join(", ") + ") where " + nullTests.join(" or "));
}

} // namespace

void define(Catalog& catalog, const ast::DefineTable& definition)
{
    if (definition.isNew) {
        createTable(catalog, definition);
    } else {
        // SQLite adds one column per statement.
        for (const ast::ColumnDefinition& column : definition.columns)
            addColumn(catalog, column, definition);
    }
    // The table is looked up again for each index, after the columns are in place, so that an
    // index may name a column added by the same statement.
    for (const ast::Index& index : definition.indexes)
        addIndex(catalog, *existingTable(catalog, definition.table), index);
}

void define(Catalog& catalog, const ast::DropColumns& drop)
{
    const TablePtr table = existingTable(catalog, drop.table);
    // The name found in the table is used rather than the one written in the statement.
    for (const QString& name : drop.columns)
        catalog.sqlite().run("alter table " + table->sql() + " drop " + quotedName(existingColumn(*table, name).name));
}

void define(Catalog& catalog, const ast::CreateModule& module)
{
    const Surroundings surroundings{freePlace(catalog, module.name)};
    if (surroundings.schema == Catalog::temporary)
        unsupported("temporary views, procedures or triggers");
    // The view is translated now so that its errors show at creation; the translation is not kept.
    if (module.kind == ast::ObjectKind::View)
        Translator{catalog, surroundings, {}}.check(module.view);
    // Called only for its refusal when the trigger's table is missing.
    if (module.kind == ast::ObjectKind::Trigger)
        existingTable(catalog, {module.name.database, module.triggerTable});
    catalog.addModule(surroundings.schema, module);
}

void define(Catalog& catalog, const ast::Drop& drop)
{
    for (const ast::ObjectName& object : drop.objects) {
        const QString schema = catalog.schemaOf(object, Catalog::home);
        const TablePtr table = catalog.table(schema, object.name);
        const ModulePtr module = catalog.module(schema, object.name);
        // An object of another kind counts as missing: dropping a view by DROP PROCEDURE is
        // refused, or passed over with IF EXISTS.
        if (drop.kind == ast::ObjectKind::Table ? !table : !module || module->kind != drop.kind) {
            if (drop.ifExists)
                continue;
            refuse(ServerError::NothingToDrop, "Cannot drop '" + object.toString() + "', because it does not exist.");
        }
        // As freePlace keeps tables and modules from sharing a name, a table found here is the
        // object being dropped.
        if (table)
            catalog.sqlite().run("drop table " + table->sql());
        catalog.removeModules(schema, object.name);
    }
}

} // namespace korvel::embedded
