#pragma once

#include "platform/embedded/embedded.h"
#include "platform/embedded/storage/sqlite.h"
#include "platform/embedded/syntax/ast.h"

#include <QHash>

namespace korvel::embedded {

using ModulePtr = std::shared_ptr<const ast::CreateModule>;

struct TableColumn {
    QString name;
    SqlType type;
    bool nullable = true;
    bool isIdentity = false;
    /// In SQLite's dialect.
    QString defaultValue;
};

struct Table {
    /// SQLite's name for the file that holds the table.
    QString schema;
    QString name;
    std::vector<TableColumn> columns;
    std::vector<ModulePtr> triggers;
    bool hasIdentity = false;

    QString sql() const { return schema + "." + quotedName(name); }
    /// Null when there is none.
    const TableColumn* column(const QString& columnName) const;
};
using TablePtr = std::shared_ptr<const Table>;

/// What the databases hold. Files are attached, and tables and modules read, only when a statement names them, or all
/// of the home database at once by `readHome`.
///
/// A table's declared types are those in SQLite's own schema. Views, procedures and triggers ("modules") are kept as
/// T-SQL in the table `sys_modules` of their file.
class Catalog {
public:
    static inline const QString home{"main"};
    static inline const QString temporary{"temp"};

    explicit Catalog(EmbeddedOptions options);

    Sqlite& sqlite() { return sqlite_; }

    /// Where an object lies; `context` is the schema that bare names belong to.
    QString schemaOf(const ast::ObjectName& object, const QString& context);
    /// Each is null when there is none.
    TablePtr table(const QString& schema, const QString& name);
    ModulePtr module(const QString& schema, const QString& name);
    /// A query for the name and the type of every object.
    static QString objectList(const QString& schema);

    void addModule(const QString& schema, const ast::CreateModule& module);
    /// Removes a module, or the triggers of a table.
    void removeModules(const QString& schema, const QString& name);
    /// Takes the write lock of one file, and of no other, for the open transaction. A transaction that first reads
    /// a file and only then writes to it cannot wait for the lock.
    void lock(const QString& schema);
    /// Forgets what was read.
    void clear() { schemas_.clear(); }
    /// Reads every table and module of the home database at once, which costs less than reading them one by one. A
    /// view or a procedure is only parsed when a statement first names it.
    void readHome();

private:
    struct Schema {
        std::int64_t version = 0;
        QHash<QString, TablePtr> tables;
        QHash<QString, ModulePtr> modules;
        /// The definitions of the views and procedures of a schema read whole, until they are first named.
        QHash<QString, QString> unparsed;
        /// Whether all of the schema was read, so that what is not known does not exist.
        bool isWhole = false;
    };

    QString fileOf(const QString& database) const;
    void adopt(const QString& schema, const QString& file);
    Schema& current(const QString& schema);
    TablePtr readTable(const QString& schema, const QString& name);
    std::vector<TableColumn> readColumns(const QString& schema, const QString& name);
    std::vector<ModulePtr> readModules(const QString& schema, const QString& column, const QString& value);
    void announceChange(const QString& schema);

    EmbeddedOptions options_;
    Sqlite sqlite_;
    QHash<QString, QString> schemaOfFile_;
    QHash<QString, Schema> schemas_;
    std::map<QString, Prepared> locks_;
};

} // namespace korvel::embedded
