/*
 * Makes the databases of a demo store and fills them with rows. For embedded files or a T-SQL
 * server, makeDatabases runs the schema, demo and pending scripts through one Loader per database,
 * then opens the company database once more to move the budgets and add bulk rows. For Oracle it
 * first calls itself to make the same store on embedded files in a temporary folder. One
 * OracleLoader per database then makes the tables and copies the rows; views, triggers and
 * procedures follow once all schemas have their tables and grants. A refused connection or
 * statement leaves as a RuntimeError, and dropping what was made is left to the caller.
 */
#include "mkstore/oracle_schema.h"
#include "mkstore/scripts.h"
#include "mkstore/store_parts.h"
#include "platform/embedded/embedded.h"
#include "platform/sql/odbc/odbc.h"
#include "platform/value/text.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace korvel {
namespace {

[[noreturn]] void fail(const QString& place, const SqlError& error)
{
    throw RuntimeError{ErrorCode::ServerFailure, place + ": " + error.message};
}

// GO on a line of its own, in any case, ends a batch. It is a mark for client tools and no T-SQL
// statement, so it must not reach the server.
const QRegularExpression batchSeparator{R"(^\s*GO\s*$)", QRegularExpression::MultilineOption |
                                                             QRegularExpression::CaseInsensitiveOption};

/// Names the databases of the store as its statements reach them: `VAVED01.dbo.` on SQL Server, the schema
/// `VAVED01.` on Oracle.
QString withHomes(QString text, const StorePlan& plan, const QString& separator)
{
    // The match is case-sensitive, so a script has to spell the database name as storeDatabases
    // does, or the reference keeps its plain name and misses the prefixed database.
    for (const StoreDatabase& database : storeDatabases)
        text.replace(QString{database.name} + ".dbo.", plan.homeOf(database) + separator);
    return text;
}

/// Runs scripts on one database of a store in the making.
class Loader {
public:
    // Keeps a reference to the plan, which therefore has to outlive the loader.
    Loader(const QString& folder, const StoreDatabase& database, const StorePlan& plan) : plan_{plan}
    {
        const QString home = plan.homeOf(database);
        const Connected connected = plan.server ? connectOdbc(plan.server->connectionTo(home), home)
                                                : connectEmbedded(embeddedOptions(folder, home));
        if (!connected.handle)
            fail(database.name, connected.error);
        connection_ = connected.handle;
    }

    /// The scripts whose path begins so.
    void runScripts(const QString& start)
    {
        // Scripts come in the order of their paths, so the number that starts a file name decides
        // what runs first within a folder.
        for (const Script& script : allScripts()) {
            if (!script.path.startsWith(start))
                continue;
            for (const QString& batch : withHomes(script.text, plan_, ".dbo.").split(batchSeparator))
                if (!batch.trimmed().isEmpty())
                    run("db/" + script.path, batch);
        }
    }

    /// A script of db/bulk, which finds the numbers from 0 up to the count in #NUMERO.
    void runBulk(const QString& name, int count)
    {
        // The table below starts with the row 0, so a count of zero would still yield one number.
        if (count == 0)
            return;
        run(name, "create table #NUMERO (N int primary key); insert into #NUMERO (N) values (0)");
        // Each pass doubles the rows by adding a shifted copy, and the limit cuts the last pass to
        // size. For a count of 5: 0 gives 1, then 0 and 1 give 2 and 3, then only 0 (N < 1) gives
        // 4, which leaves 0 to 4.
        for (int filled = 1; filled < count; filled *= 2)
            run(name, {"insert into #NUMERO (N) select N + ? from #NUMERO where N < ?", filled, count - filled});
        // Runs on the same connection, as a # table is seen only by the session that made it. It
        // is dropped afterwards so that the next bulk script can create its own.
        runScripts("bulk/" + name);
        run(name, "drop table #NUMERO");
    }

    void moveBudgetsTo(Date day)
    {
        const QString place = "the day of the budgets";
        // Shifts the due dates by the days between the earliest order date and the new day, so it
        // must run before the second update overwrites the order dates. With an earliest order of
        // 10 March and a new day of 20 March, a due date of 9 April becomes 19 April.
        run(place, {"update PREVCLICAD set DTPREV = dateadd(day, datediff(day, (select min(DTPEDIDO) from PEDICLICAD),"
                    " ?), DTPREV)",
                    day});
        run(place, {"update PEDICLICAD set DTPEDIDO = ?, DATAATU = ?", day, day});
    }

private:
    EmbeddedOptions embeddedOptions(const QString& folder, const QString& home) const
    {
        EmbeddedOptions server{.home = home, .create = true, .durable = false};
        // Every database of the store is listed with its file, not just the home, because scripts
        // also name tables of the other databases.
        for (const StoreDatabase& each : storeDatabases)
            server.files[plan_.homeOf(each)] = QDir{folder}.filePath(plan_.fileOf(each));
        return server;
    }

    void run(const QString& place, const Statement& statement)
    {
        if (const std::optional<SqlError> error = connection_->execute(statement).error)
            fail(place, *error);
    }

    const StorePlan& plan_;
    Handle connection_;
};

/// One database of a store on Oracle, made from the definitions of the scripts and filled with the rows of the same
/// store made on the embedded server beside it.
class OracleLoader {
public:
    // Needs a plan with a server. It only connects and collects definitions from the schema
    // scripts; nothing is created until makeTables. The demo scripts are not read here, as their
    // rows arrive through copyRows.
    OracleLoader(const StoreDatabase& database, const StorePlan& plan) : database_{database}
    {
        const QString home = plan.homeOf(database);
        const Connected connected = connectOdbc(plan.server->connectionTo(home), home);
        if (!connected.handle)
            fail(database.name, connected.error);
        connection_ = connected.handle;
        for (const Script& script : allScripts())
            if (script.path.startsWith(QString{"schema/%1/"}.arg(database.name)))
                for (const QString& batch : withHomes(script.text, plan, ".").split(batchSeparator))
                    if (!batch.trimmed().isEmpty())
                        addOracleDefinitions(schema_, batch);
    }

    void makeTables()
    {
        for (const QString& definition : schema_.tables)
            run(definition);
    }

    // The source is a connection to the same database on the embedded server. Columns are named in
    // both the select and the insert, so values are bound by the order of the definitions and not
    // by that of the stored table.
    void copyRows(const Handle& source)
    {
        for (const QString& table : schema_.tableNames) {
            const std::vector<OracleColumn>& columns = schema_.columns.at(table.toUpper());
            QStringList names;
            for (const OracleColumn& column : columns)
                names << column.name;
            const SqlResult read = source->execute("select " + names.join(", ") + " from " + table);
            if (read.error)
                fail(database_.name, *read.error);
            // One placeholder per column: for columns A and B the text ends in "(A, B) values (?,
            // ?)".
            const QString insert = "insert into " + table + " (" + names.join(", ") + ") values (" +
                                   QStringList(names.size(), "?").join(", ") + ')';
            // One transaction per table, so its rows are committed together and not one by one.
            if (const std::optional<SqlError> error = connection_->begin())
                fail(database_.name, *error);
            for (const Row& row : read.rows.value_or(Cursor{})) {
                Statement statement{insert};
                for (std::size_t position = 0; position < columns.size(); ++position)
                    statement.bind(oracleValue(columns[position], row.at(int(position))));
                run(statement);
            }
            if (const std::optional<SqlError> error = connection_->commit())
                fail(database_.name, *error);
        }
    }

    void makeModules()
    {
        for (const OracleModule& module : schema_.modules) {
            // Runs the statements in order, stops at the first one refused and returns its error;
            // nothing returned means that all went in.
            const auto refusal = [&](const QStringList& statements) -> std::optional<SqlError> {
                for (const QString& statement : statements)
                    if (std::optional<SqlError> error = connection_->execute(statement).error)
                        return error;
                return std::nullopt;
            };
            if (const std::optional<SqlError> error = refusal(module.statements))
                if (module.otherwise.isEmpty() || refusal(module.otherwise))
                    fail(QString{database_.name} + ": " + module.statements.front().left(80), *error);
        }
    }

private:
    /// Oracle keeps no empty text, and has no logical type. A row read pads its texts, which a varying one had not.
    static Value oracleValue(const OracleColumn& column, const Value& value)
    {
        if (column.isLogical && value.type() == Value::Type::Logical)
            return value.flag() ? 1 : 0;
        if (!column.isText || value.type() != Value::Type::Text)
            return value;
        // Oracle treats an empty text as null, which a NOT NULL column refuses, so a single blank
        // stands in. In a varying column "AB  " becomes "AB", and "  " becomes null or, where null
        // is not allowed, " ". A fixed-length text keeps its padding.
        const QString text = column.isVarying ? trimRight(value.text()) : value.text();
        return text.isEmpty() && !column.nullable ? QString{" "} : text;
    }

    void run(const Statement& statement)
    {
        if (const std::optional<SqlError> error = connection_->execute(statement).error)
            fail(QString{database_.name} + ": " + statement.text().left(80), *error);
    }

    StoreDatabase database_;
    Handle connection_;
    OracleSchema schema_;
};

/// The rows come from the same store made on the embedded server in a folder of its own, so that the scripts that fill
/// a store are written once.
void makeOracleDatabases(const QString& folder, const StorePlan& plan)
{
    // Declared first, so it is removed last, after the connections to its files are gone, and also
    // when something throws. It never becomes part of the finished store.
    const QTemporaryDir embedded{QDir{folder}.filePath(".embedded-XXXXXX")};
    if (!embedded.isValid())
        throw RuntimeError{ErrorCode::WriteFailed, "cannot write " + folder};
    // Without a server and a prefix, the call below takes the embedded branch, which ends the
    // recursion. The options go along, so bulk rows and the budget day are already in the rows
    // copied.
    const StorePlan onFiles{.options = plan.options};
    makeDatabases(embedded.path(), onFiles);

    // The loaders outlive the loop because makeModules needs their connections and definitions.
    // The reference taken below is good only within its own round, as the next emplace_back may
    // move the elements.
    std::vector<OracleLoader> loaders;
    QStringList homes;
    for (const StoreDatabase& database : storeDatabases) {
        OracleLoader& loader = loaders.emplace_back(database, plan);
        loader.makeTables();
        const QString source = onFiles.homeOf(database);
        EmbeddedOptions options{.home = source, .durable = false};
        for (const StoreDatabase& each : storeDatabases)
            options.files[onFiles.homeOf(each)] = QDir{embedded.path()}.filePath(onFiles.fileOf(each));
        const Connected connected = connectEmbedded(options);
        if (!connected.handle)
            fail(database.name, connected.error);
        loader.copyRows(connected.handle);
        homes << plan.homeOf(database);
    }
    // In a store with a single database all homes are the same name, which must be granted to only
    // once.
    homes.removeDuplicates();
    // The grants cover the tables that exist at that moment, so every makeTables has to come
    // first. The modules come after, since their definitions may name tables of another schema.
    plan.server->share(homes);
    for (OracleLoader& loader : loaders)
        loader.makeModules();
}

} // namespace

void makeDatabases(const QString& folder, const StorePlan& plan)
{
    if (plan.server && plan.server->kind() == "ORACLE")
        return makeOracleDatabases(folder, plan);
    // A database gets its tables and demo rows before the next one is begun, so a script can count
    // only on databases that stand earlier in storeDatabases.
    for (const StoreDatabase& database : storeDatabases) {
        Loader loader{folder, database, plan};
        loader.runScripts(QString{"schema/%1/"}.arg(database.name));
        // Leaves out the pending scripts: their paths go on with "pending/" where this prefix has
        // the database name.
        loader.runScripts(QString{"demo/%1/"}.arg(database.name));
        if (plan.options.pendingWork)
            loader.runScripts(QString{"demo/pending/%1/"}.arg(database.name));
    }
    Loader company{folder, companyDatabase, plan};
    // Comes before the bulk scripts, so only rows of the demo and pending scripts are moved.
    // Without a valid day the dates stay as the scripts set them.
    if (plan.options.budgetDay.isValid())
        company.moveBudgetsTo(Date{plan.options.budgetDay});
    company.runBulk("products.sql", plan.options.products);
    company.runBulk("invoices.sql", plan.options.invoices);
    company.runBulk("movements.sql", plan.options.movements);
}

} // namespace korvel
