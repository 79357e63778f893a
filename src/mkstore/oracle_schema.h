#pragma once

// The tables, indexes, views, triggers and procedures of the T-SQL scripts of db/schema, written for Oracle.

#include <QStringList>

#include <map>
#include <vector>

namespace korvel {

struct OracleColumn {
    QString name;
    bool nullable = true;
    bool isText = false;
    /// A text that keeps no padding.
    bool isVarying = false;
    bool isLogical = false;
};

/// A view, a trigger or a procedure. The Oracle-compatible server of the tests takes no PL/SQL trigger, so a trigger
/// has a second form, in PostgreSQL's way, for a server that refuses the first.
struct OracleModule {
    QStringList statements;
    QStringList otherwise;
};

struct OracleSchema {
    /// Tables and their indexes, in the order of the scripts.
    QStringList tables;
    /// Views, triggers and procedures, which go in once the rows are there: a trigger would act on the rows copied.
    std::vector<OracleModule> modules;
    /// The columns of each table, as the tables end up.
    std::map<QString, std::vector<OracleColumn>> columns;
    /// The tables in the order they were made.
    QStringList tableNames;
};

/// Adds the definitions of one batch of a script, whose references to other databases are already written as
/// `SCHEMA.TABLE`. What the batch does to rows is left out. Throws a `RuntimeError` for a definition that has no
/// Oracle form here.
void addOracleDefinitions(OracleSchema& schema, const QString& batch);

} // namespace korvel
