/*
 * Makes the databases that a test runs on and gives the test direct access to them, their settings
 * and their printers. A store is a temporary folder, filled from a ready template where that fits
 * and built anew otherwise, or an existing folder that a child process shares. Statements name no
 * database: they are tried on the store's connections in turn until one knows the object.
 * Databases made on a server are dropped with the store.
 */
#include "datalayer/connection_container.h"
#include "mkstore/make_store.h"
#include "mkstore/servers.h"
#include "platform/print/print_output.h"
#include "platform/system/profile.h"
#include "support/paths.h"
#include "support/store/processes.h"
#include "support/store/store_test.h"

#include <filesystem>

namespace korvel::test {
namespace {

// The order in which a statement is tried, so an object that several of them hold is found in the
// first.
constexpr std::array connectionNames{"kv01", "hv", "kv"};

bool isUnknownObject(const SqlError& error)
{
    // As a select or a write, an index, a procedure, a drop and an alter report it. The T-SQL server of the tests
    // gives one number to this and to other failures; the Oracle-compatible one names only the standard state.
    constexpr std::array numbers{208, 1088, 2812, 3701, 4902};
    constexpr int serverFailure = 33557097;
    return std::ranges::count(numbers, error.nativeNumber) > 0 ||
           (error.nativeNumber == serverFailure && error.message.contains("does not exist")) ||
           error.sqlState == "42P01";
}

QString valueColumn(const Value& value)
{
    switch (value.type()) {
    case Value::Type::Date:
    case Value::Type::DateTime: return "DTVALOR";
    default: return "SVALOR";
    }
}

} // namespace

QString testServer()
{
    return qEnvironmentVariable("KORVEL_TSQL_SERVER").trimmed();
}

QString oracleTestServer()
{
    return qEnvironmentVariable("KORVEL_ORACLE_SERVER").trimmed();
}

void makeTestStore(const QString& folder, const StoreOptions& options)
{
    try {
        makeStore(folder, options);
    } catch (const RuntimeError& error) {
        // Only this one failure on the T-SQL server is tried again, and only once; a second
        // failure reaches the caller.
        if (options.server.isEmpty() || options.oracle || !error.message.contains("deleted while still in use"))
            throw;
        makeStore(folder, options);
    }
}

Store::Store(Databases databases, Place place, QDate budgetDay)
    : copy_{std::in_place}, folder_{copy_->path()}, place_{place}
{
    if (!copy_->isValid())
        throw std::runtime_error{copy_->errorString().toStdString()};
    // A process of a desk works on its parent's store, and leaves this one unused.
    if (place_ != Place::Embedded && isChildProcess()) {
        // Marked as embedded, this store has nothing on a server, so its destructor drops nothing.
        place_ = Place::Embedded;
        return;
    }
    const QDate templateDay{2025, 3, 10};
    // The templates hold embedded databases with budgets of one fixed day. Another day or a server
    // needs a store of its own, while no day, or the templates' own day, gets by with the quicker
    // copy below.
    if (place_ != Place::Embedded || (budgetDay.isValid() && budgetDay != templateDay)) {
        makeTestStore(folder_, {.single = databases == Databases::Single,
                                .sync = false,
                                .budgetDay = budgetDay.isValid() ? budgetDay : templateDay,
                                .server = place_ == Place::Server   ? testServer()
                                          : place_ == Place::Oracle ? oracleTestServer()
                                                                    : QString{},
                                .oracle = place_ == Place::Oracle});
        return;
    }
    const QString source =
        buildPath(databases == Databases::Three ? "template-stores/three" : "template-stores/single");
    std::filesystem::copy(source.toStdString(), folder_.toStdString(), std::filesystem::copy_options::recursive);
}

// Works on a folder that another store owns: no copy is held here, so the folder is still there
// when this object ends.
Store::Store(const QString& folder) : folder_{folder} {}

Store::~Store()
{
    if (place_ == Place::Embedded)
        return;
    // Lets go of the store's own connections first, as a server does not drop a database while a
    // session uses it.
    connections_ = {};
    try {
        dropServerDatabases(folder_, oracleTestServer());
    } catch (const RuntimeError& error) {
        ADD_FAILURE() << "The store's databases stay on the server: " << error.what();
    }
}

SqlResult Store::execute(const Statement& statement)
{
    // For a table known only to the second connection, the first reports an unknown object, the
    // second runs the statement, and the third is not tried. Any other error stops the search, so
    // it is reported as it is and not hidden by the next connection's. When none knows the object,
    // the last error is the one reported.
    SqlResult result;
    for (std::size_t number = 0; number < connections_.size(); ++number) {
        Handle& connection = connections_[number];
        if (!connection) {
            // Connections are opened at the first statement that gets as far as them, and kept for
            // the later ones.
            const Connected connected = connectNamed(folder_, connectionNames[number], clock);
            if (!connected.handle)
                throw RuntimeError{ErrorCode::ServerFailure, connected.error.message};
            connection = connected.handle;
        }
        result = connection->execute(statement);
        if (!result.error || !isUnknownObject(*result.error))
            break;
    }
    if (result.error)
        ADD_FAILURE() << result.error->message.toStdString() << "\nin: " << statement.text().toStdString();
    return result;
}

void Store::run(const Statement& statement)
{
    execute(statement);
}

Cursor Store::rows(const Statement& statement)
{
    // A failed statement has already been reported as a test failure, so the caller gets an empty
    // cursor and can go on.
    return execute(statement).rows.value_or(Cursor{});
}

Value Store::value(const Statement& statement)
{
    // No row and a NULL in the first row both give a null value. Padding at the end of a text is
    // cut, so a fixed-width column compares equal to the plain text.
    const Cursor result = rows(statement);
    if (result.isEmpty())
        return {};
    const Value& first = result.at(0);
    return first.type() == Value::Type::Text ? Value{trimRight(first.text())} : first;
}

void Store::setParameter(const QString& name, const Value& value, Oid owner)
{
    const auto newOid = [this] {
        // A whole block, as a desk would take it.
        run("update CONTROLAOID set ULTIMO = ULTIMO + DELTA");
        return this->value("select ULTIMO from CONTROLAOID").integer();
    };
    // A parameter is spread over three tables: CATEGORIA has its name, DADOADICIONAL its
    // definition, and ADITIVO one value for each owner. Whatever is missing is added first, so the
    // closing update always has a row to change.
    Value definition = this->value(
        {"select d.OID from DADOADICIONAL d join CATEGORIA c on c.OID = d.RTIPO where c.NOMEINTERNO = ?", name});
    if (definition.isNull()) {
        const Oid category = newOid();
        definition = newOid();
        run({"insert into CATEGORIA (OID, NOMEINTERNO) values (?, ?)", category, name.toUpper()});
        run({"insert into DADOADICIONAL (OID, RTIPO) values (?, ?)", definition, category});
    }

    // This condition is added to both the select and the update. Its two values follow those
    // already in the statement, so in the update the new value must come first.
    const Statement row{" where RDEFINICAO = ? and RITEM = ?", definition, owner};
    if (rows(Statement{"select OID from ADITIVO"} += row).isEmpty())
        run({"insert into ADITIVO (OID, RDEFINICAO, RITEM) values (?, ?, ?)", newOid(), definition, owner});
    // The programs read a parameter's number from its text.
    const Value stored = value.type() == Value::Type::Number ? Value{value.number().toString()} : value;
    // The column follows the type of the value as given: a date goes to DTVALOR, while the number
    // 5 goes to SVALOR as the text "5".
    run(Statement{"update ADITIVO set " + valueColumn(value) + " = ?", stored} += row);
}

void Store::setSetting(const QString& section, const QString& key, const QString& value)
{
    const QString path = profilePath(folder_, "vantrel.ini");
    // The whole file is read and written back, so that the other settings stay.
    Profile settings = Profile::read(path);
    settings.set(section, key, value);
    EXPECT_TRUE(settings.write(path));
}

QStringList Store::printJobs(const QString& printer) const
{
    QStringList jobs;
    // Sorted by file name, so the jobs come in the same order on each run.
    for (const QFileInfo& entry : QDir{spoolFolder(folder_, printer)}.entryInfoList(QDir::Files, QDir::Name)) {
        QFile job{entry.filePath()};
        EXPECT_TRUE(job.open(QFile::ReadOnly));
        jobs << fromWindows1252(job.readAll()).replace("\r\n", "\n");
    }
    return jobs;
}

void Store::setPrinterReady(const QString& printer, bool ready)
{
    const QString plugged = spoolFolder(folder_, printer);
    const QString unplugged = folder_ + "/unplugged-" + printer;
    // Unplugging renames the spool folder, so the printer's folder is gone while its jobs are
    // kept. The rename fails, and the test with it, when the printer is already in the wanted
    // state.
    EXPECT_TRUE(ready ? QDir{}.rename(unplugged, plugged) : QDir{}.rename(plugged, unplugged));
}

} // namespace korvel::test
