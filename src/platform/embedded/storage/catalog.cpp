#include "platform/embedded/storage/catalog.h"

#include "platform/embedded/runtime/collation.h"
#include "platform/embedded/storage/table_definition.h"
#include "platform/embedded/syntax/parser.h"

#include <QFileInfo>

namespace korvel::embedded {
namespace {

/// "KRVL", in the header of every database file.
constexpr int applicationId = 0x4B52564C;

EmbeddedOptions withClock(EmbeddedOptions options)
{
    if (!options.clock)
        options.clock = std::make_shared<Clock>();
    return options;
}

ModulePtr parsedModule(const QString& definition)
{
    const ast::Script script = Parser::parse(definition);
    return std::make_shared<ast::CreateModule>(std::get<ast::CreateModule>(script.statements.at(0).action));
}

/// SQLite's description of a column, as `pragma table_info` gives it from its second column on.
TableColumn columnOf(std::span<const Datum> described)
{
    enum { Name, Type, NotNull, Default, PrimaryKey };
    // Only an identity column is a primary key to SQLite.
    return {std::get<QString>(described[Name]), SqlType::fromName(std::get<QString>(described[Type])),
            unitsOf(described[NotNull]) == 0, unitsOf(described[PrimaryKey]) != 0,
            isNull(described[Default]) ? "null" : std::get<QString>(described[Default])};
}

TablePtr finished(Table table)
{
    table.hasIdentity = std::ranges::any_of(table.columns, &TableColumn::isIdentity);
    return table.columns.empty() ? nullptr : std::make_shared<const Table>(std::move(table));
}

/// SQLite finds a table whatever the case of the ASCII letters of its name, and only of those.
QString tableKey(QString name)
{
    for (QChar& c : name)
        if (c >= 'a' && c <= 'z')
            c = QChar(c.unicode() - 'a' + 'A');
    return name;
}

/// The statement's own spelling is the one that its messages and the names of new indexes show.
TablePtr spelledAs(const TablePtr& table, const QString& name)
{
    if (!table || table->name == name)
        return table;
    auto spelled = std::make_shared<Table>(*table);
    spelled->name = name;
    return spelled;
}

bool isInternal(const QString& name)
{
    return name.startsWith("sqlite_", Qt::CaseInsensitive) || name.startsWith("pragma_", Qt::CaseInsensitive) ||
           name.compare("sys_modules", Qt::CaseInsensitive) == 0;
}

} // namespace

const TableColumn* Table::column(const QString& columnName) const
{
    const auto found = std::ranges::find_if(
        columns, [&](const TableColumn& column) { return column.name.compare(columnName, Qt::CaseInsensitive) == 0; });
    return found == columns.end() ? nullptr : &*found;
}

Catalog::Catalog(EmbeddedOptions options)
    : options_{withClock(std::move(options))}, sqlite_{fileOf(options_.home), options_.create, *options_.clock}
{
    adopt(home, fileOf(options_.home));
}

QString Catalog::fileOf(const QString& database) const
{
    for (const auto& [name, file] : options_.files) {
        if (name.compare(database, Qt::CaseInsensitive) == 0)
            return QFileInfo{file}.absoluteFilePath();
    }
    refuse(ServerError::UnknownDatabase, "Database '" + database + "' does not exist.");
}

/// Checks that a newly opened file is one of ours, or makes it so when it is new.
void Catalog::adopt(const QString& schema, const QString& file)
{
    const bool ours = sqlite_.integer("pragma " + schema + ".application_id") == applicationId;
    if (!ours && !(options_.create && sqlite_.integer("pragma " + schema + ".page_count") == 0))
        refuse(ServerError::Corrupt, file + " is not a database of this system.");
    // SQLite does not let this change inside a transaction; the file then keeps its default, which is durable.
    if (!sqlite_.inTransaction())
        sqlite_.run("pragma " + schema + ".synchronous = " + (options_.durable ? "full" : "off"));
    if (!ours)
        sqlite_.run(QString{"pragma %1.journal_mode = wal;"
                            "create table %1.sys_modules (name text collate tsql primary key, type text,"
                            " parent text collate tsql, definition text);"
                            "pragma %1.application_id = %2"}
                        .arg(schema)
                        .arg(applicationId));
    schemaOfFile_[file] = schema;
}

QString Catalog::schemaOf(const ast::ObjectName& object, const QString& context)
{
    if (object.isTemporary())
        return temporary;
    if (object.database.isEmpty())
        return context;

    const QString file = fileOf(object.database);
    if (!schemaOfFile_.contains(file)) {
        const QString schema = "db" + QString::number(schemaOfFile_.size());
        sqlite_.run("attach " + literal(file) + " as " + schema);
        try {
            adopt(schema, file);
        } catch (const ServerError&) {
            sqlite_.run("detach " + schema);
            throw;
        }
    }
    return schemaOfFile_[file];
}

/// What is known of a schema, which is nothing when any connection has changed it since.
Catalog::Schema& Catalog::current(const QString& schema)
{
    const std::int64_t version = sqlite_.integer("pragma " + schema + ".schema_version");
    Schema& known = schemas_[schema];
    if (known.version != version)
        known = {version};
    return known;
}

TablePtr Catalog::table(const QString& schema, const QString& name)
{
    Schema& read = current(schema);
    if (read.isWhole)
        return spelledAs(read.tables.value(tableKey(name)), name);
    TablePtr& known = read.tables[tableKey(name)];
    if (!known)
        known = readTable(schema, name);
    return spelledAs(known, name);
}

ModulePtr Catalog::module(const QString& schema, const QString& name)
{
    Schema& read = current(schema);
    if (read.isWhole) {
        const QString key = collationKey(name);
        if (const auto unparsed = read.unparsed.constFind(key); unparsed != read.unparsed.constEnd()) {
            read.modules[key] = parsedModule(*unparsed);
            read.unparsed.erase(unparsed);
        }
        return read.modules.value(key);
    }
    ModulePtr& known = read.modules[collationKey(name)];
    if (!known) {
        for (const ModulePtr& found : readModules(schema, "name", name))
            known = found;
    }
    return known;
}

TablePtr Catalog::readTable(const QString& schema, const QString& name)
{
    if (isInternal(name))
        return {};

    // The triggers come first: reading them also brings SQLite's own copy of the schema up to date.
    Table table{schema, name, {}, readModules(schema, "parent", name)};
    table.columns = readColumns(schema, name);
    return finished(std::move(table));
}

std::vector<TableColumn> Catalog::readColumns(const QString& schema, const QString& name)
{
    std::vector<TableColumn> columns;
    for (const std::vector<Datum>& row : sqlite_.rows("pragma " + schema + ".table_info(" + quotedName(name) + ")"))
        columns.push_back(columnOf(std::span{row}.subspan(1)));
    return columns;
}

void Catalog::readHome()
{
    Schema& known = current(home);
    known = {known.version};
    // Modules are found as their column compares names, tables as SQLite does.
    QMultiHash<QString, ModulePtr> triggers;
    enum { Name, Parent, Definition };
    for (const std::vector<Datum>& row : sqlite_.rows("select name, parent, definition from main.sys_modules")) {
        const QString key = collationKey(std::get<QString>(row[Name]));
        // Only a table's triggers are needed with it; a view or a procedure, which has no parent, waits until a
        // statement names it.
        const auto* parent = std::get_if<QString>(&row[Parent]);
        if (!parent || parent->isEmpty()) {
            known.unparsed[key] = std::get<QString>(row[Definition]);
            continue;
        }
        const ModulePtr trigger = parsedModule(std::get<QString>(row[Definition]));
        known.modules[key] = trigger;
        triggers.insert(collationKey(*parent), trigger);
    }

    for (const std::vector<Datum>& row :
         sqlite_.rows("select name, sql from main.sqlite_schema where type = 'table' and name not glob 'sqlite_*'"
                      " and name <> 'sys_modules'")) {
        const QString& name = std::get<QString>(row[0]);
        const QList<ModulePtr> own = triggers.values(collationKey(name));
        Table table{home, name, {}, {own.rbegin(), own.rend()}};
        // Reading the definition costs far less than asking SQLite, which only a shape not understood needs.
        const auto* definition = std::get_if<QString>(&row[1]);
        if (std::optional<std::vector<TableColumn>> columns =
                definition ? columnsOfDefinition(*definition) : std::nullopt)
            table.columns = std::move(*columns);
        else
            table.columns = readColumns(home, name);
        known.tables[tableKey(name)] = finished(std::move(table));
    }
    known.isWhole = true;
}

std::vector<ModulePtr> Catalog::readModules(const QString& schema, const QString& column, const QString& value)
{
    std::vector<ModulePtr> modules;
    if (schema == temporary)
        return modules;
    for (const std::vector<Datum>& row :
         sqlite_.rows("select definition from " + schema + ".sys_modules where " + column + " = " + literal(value)))
        modules.push_back(parsedModule(std::get<QString>(row[0])));
    return modules;
}

QString Catalog::objectList(const QString& schema)
{
    return QString{"select name collate tsql as c0, 'U' collate tsql as c1 from %1.sqlite_schema"
                   " where type = 'table' and name not glob 'sqlite_*' and name <> 'sys_modules'"
                   " union all select name, iif(type = 'T', 'TR', type) collate tsql from %1.sys_modules"}
        .arg(schema);
}

void Catalog::addModule(const QString& schema, const ast::CreateModule& module)
{
    const QStringList values{literal(module.name.name), literal(QString{char(module.kind)}),
                             literal(module.triggerTable), literal(module.text)};
    sqlite_.run("insert into " + schema + ".sys_modules values (" + values.join(", ") + ")");
    announceChange(schema);
}

void Catalog::removeModules(const QString& schema, const QString& name)
{
    if (schema == temporary)
        return;
    sqlite_.run("delete from " + schema + ".sys_modules where name = " + literal(name) +
                " or parent = " + literal(name));
    announceChange(schema);
}

/// Modules are only rows to SQLite. A passing change of its schema makes every connection translate afresh.
void Catalog::announceChange(const QString& schema)
{
    sqlite_.run(QString{"create view %1.sys_change as select 1; drop view %1.sys_change"}.arg(schema));
}

void Catalog::lock(const QString& schema)
{
    if (schema == temporary)
        return;
    // BEGIN IMMEDIATE would lock the attached files too, and so block this process's other connections.
    const QString emptyWrite = "delete from " + schema + ".sys_modules where 0";
    locks_.try_emplace(schema, sqlite_, emptyWrite, Prepared::OnSchemaChange::Follow).first->second.step();
}

} // namespace korvel::embedded
