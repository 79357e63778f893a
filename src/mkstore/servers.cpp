#include "mkstore/servers.h"

#include "datalayer/connection_container.h"
#include "platform/sql/odbc/odbc.h"
#include "platform/system/profile.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <ranges>

namespace korvel {
namespace {

const QRegularExpression databaseAttribute{R"((?:^|;)\s*Database\s*=\s*(?:\{(?:[^}]|\}\})*\}|[^;]*))",
                                           QRegularExpression::CaseInsensitiveOption};

[[noreturn]] void fail(const QString& place, const SqlError& error)
{
    throw RuntimeError{ErrorCode::ServerFailure, place + ": " + error.message};
}

/// A name that is taken stays taken, however long one waits.
bool isTakenName(const SqlError& error)
{
    return error.sqlState == "42P06" || error.sqlState == "42710";
}

/// Several stores made or dropped at once can collide on the server's catalog, which then refuses all but one
/// statement. A refused one changed nothing, so it is tried again after a growing pause. The pause is drawn at
/// random, or those that collided once would all come back together and collide again.
void runOnCatalog(const Handle& connection, const QString& place, const QString& text)
{
    constexpr int attempts = 16;
    constexpr int longestPause = 2000; // milliseconds
    for (int attempt = 1;; ++attempt) {
        const std::optional<SqlError> error = connection->execute(text).error;
        if (!error)
            return;
        if (attempt == attempts || isTakenName(*error))
            fail(place, *error);
        const int pause = std::min(50 << attempt, longestPause);
        QThread::msleep(pause / 2 + QRandomGenerator::global()->bounded(pause));
    }
}

/// A name goes into the text of a statement, so it may only be one that mkstore could have made.
QString plainName(const QString& database)
{
    static const QRegularExpression plain{R"(^[A-Za-z][A-Za-z0-9_]{0,62}$)"};
    if (!plain.match(database).hasMatch())
        throw RuntimeError{ErrorCode::InvalidArgument,
                           "\"" + database + "\" is not a database name that mkstore makes"};
    return database;
}

QString checkedName(const QString& database)
{
    return '[' + plainName(database) + ']';
}

Handle connectTo(const QString& connectionString, const QString& place)
{
    const Connected connected = connectOdbc(connectionString, place);
    if (!connected.handle)
        fail("the server", connected.error);
    return connected.handle;
}

class TsqlServer : public DatabaseServer {
public:
    explicit TsqlServer(QString connectionString) : connectionString_{std::move(connectionString)}
    {
        if (connectionString_.contains(databaseAttribute))
            throw RuntimeError{ErrorCode::InvalidArgument, "the server's connection string must name no database"};
        master_ = connectTo(connectionString_, "master");
    }

    QString connectionTo(const QString& database) const override { return connectionString_ + ";Database=" + database; }

    void create(const QString& database) override { run(database, "create database " + checkedName(database)); }
    void drop(const QString& database) override { run(database, "drop database " + checkedName(database)); }

private:
    void run(const QString& database, const QString& text) { runOnCatalog(master_, database, text); }

    QString connectionString_;
    Handle master_;
};

const QRegularExpression loginAttribute{R"((?:^|;)\s*(?:UID|PWD|User|Password)\s*=\s*(?:\{(?:[^}]|\}\})*\}|[^;]*))",
                                        QRegularExpression::CaseInsensitiveOption};

/// Letters and digits only, so that it can stand in a statement and in a connection string as it is.
QString freshPassword()
{
    static const QString alphabet{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"};
    QString password;
    for (int count = 0; count < 24; ++count)
        password += alphabet[QRandomGenerator::system()->bounded(int(alphabet.size()))];
    return password;
}

class OracleServer : public DatabaseServer {
public:
    explicit OracleServer(QString connectionString) : connectionString_{std::move(connectionString)}
    {
        if (connectionString_.contains(databaseAttribute))
            throw RuntimeError{ErrorCode::InvalidArgument, "the server's connection string must name no database"};
        // The login reaches the server's own database first, to make the one of the stores when it is missing.
        const Handle server = connectTo(withDatabase(connectionString_, "postgres"), "postgres");
        const auto hasInstance = [&] {
            const SqlResult found =
                server->execute({"select count(*) from pg_database where datname = ?", QString{instance}});
            return !found.error && found.rows && !found.rows->isEmpty() && found.rows->at(0).integer() > 0;
        };
        if (!hasInstance())
            if (const std::optional<SqlError> error = server->execute(QString{"create database "} + instance).error;
                error && !hasInstance())
                fail(instance, *error);
        // Its driver gives the server's dates as text in the session's format, which keeps the time only so.
        runOnCatalog(server, instance,
                     QString{"alter database %1 set NLS_DATE_FORMAT = 'YYYY-MM-DD HH24:MI:SS'"}.arg(instance));
        administrator_ = connectTo(withDatabase(connectionString_, instance), instance);
    }

    QString kind() const override { return "ORACLE"; }

    QString connectionTo(const QString& database) const override
    {
        const auto password = passwords_.find(database);
        QString login = QString{connectionString_}.remove(loginAttribute);
        login = withDatabase(login, instance) + ";UID=" + database.toLower();
        return password == passwords_.end() ? login : login + ";PWD=" + password->second;
    }

    void create(const QString& database) override
    {
        const QString user = plainName(database);
        const QString password = freshPassword();
        run(database, "create user " + user + " password '" + password + "'");
        passwords_[database] = password;
        try {
            run(database, "grant " + user + " to current_user");
            run(database, "create schema " + user + " authorization " + user);
            if (administrator_->execute("select count(*) from USER_OBJECTS").error) {
                run(database, userObjects(user));
                run(database, "alter view " + user + ".USER_OBJECTS owner to " + user);
            }
        } catch (const RuntimeError&) {
            // A user without its schema is no database of the store, and the store drops only those it made.
            try {
                drop(database);
            } catch (const RuntimeError&) {
                // The refusal that stopped the making is the one to report.
            }
            throw;
        }
    }

    void drop(const QString& database) override
    {
        const QString user = plainName(database);
        run(database, "drop owned by " + user + " cascade");
        run(database, "drop user " + user);
        passwords_.erase(database);
    }

    void share(const QStringList& databases) override
    {
        for (const QString& owner : databases)
            for (const QString& user : databases)
                if (user != owner) {
                    run(owner, "grant usage on schema " + plainName(owner) + " to " + plainName(user));
                    run(owner, "grant select, insert, update, delete on all tables in schema " + owner + " to " + user);
                }
    }

private:
    static constexpr auto instance = "korvel_oracle";

    /// The programs look for tables in Oracle's list of a user's objects, which the Oracle-compatible server lacks:
    /// there the user gets one of its own, from PostgreSQL's catalog underneath. It knows no creation times, and
    /// gives every object the present moment.
    static QString userObjects(const QString& user)
    {
        return "create view " + user +
               ".USER_OBJECTS as\n"
               "select upper(c.relname) as OBJECT_NAME,\n"
               "       case c.relkind when 'r' then 'TABLE' when 'v' then 'VIEW' when 'i' then 'INDEX'\n"
               "                      when 'S' then 'SEQUENCE' else 'OTHER' end as OBJECT_TYPE,\n"
               "       sysdate as CREATED\n"
               "from pg_catalog.pg_class c join pg_catalog.pg_namespace n on n.oid = c.relnamespace\n"
               "where n.nspname = current_schema\n"
               "union all\n"
               "select upper(p.proname), 'PROCEDURE', sysdate\n"
               "from pg_catalog.pg_proc p join pg_catalog.pg_namespace n on n.oid = p.pronamespace\n"
               "where n.nspname = current_schema";
    }

    static QString withDatabase(const QString& connectionString, const QString& database)
    {
        return connectionString + ";Database=" + database;
    }

    void run(const QString& database, const QString& text) { runOnCatalog(administrator_, database, text); }

    QString connectionString_;
    Handle administrator_;
    std::map<QString, QString> passwords_;
};

} // namespace

std::unique_ptr<DatabaseServer> tsqlServer(const QString& connectionString)
{
    return std::make_unique<TsqlServer>(connectionString);
}

std::unique_ptr<DatabaseServer> oracleServer(const QString& connectionString)
{
    return std::make_unique<OracleServer>(connectionString);
}

QString freshDatabasePrefix()
{
    return QString{"K%1_"}.arg(QRandomGenerator::system()->generate(), 8, 16, QChar{'0'}).toUpper();
}

void dropServerDatabases(const QString& folder, const QString& administrator)
{
    const Profile container = Profile::read(QDir{folder}.filePath(containerFileName));
    std::map<QString, QString> databasesOfServers;
    for (const QString& section : container.sections())
        if (QString server = container.value(section, "Odbc"); !server.isEmpty()) {
            const QString database = container.value(section, "Database");
            databasesOfServers.emplace(database, server.remove(databaseAttribute));
        }
    if (databasesOfServers.empty())
        return;

    const QString kind = Profile::read(QDir{folder}.filePath("vantrel.ini")).value("Korvel", "Servidor", "SQLSERVER");
    if (kind == "ORACLE") {
        if (administrator.isEmpty())
            throw RuntimeError{ErrorCode::InvalidArgument, "the users of a store on Oracle are dropped by the login "
                                                           "that made them, whose connection string is missing"};
        const std::unique_ptr<DatabaseServer> server = oracleServer(administrator);
        for (const QString& database : std::views::keys(databasesOfServers))
            server->drop(database);
        return;
    }
    if (kind != "SQLSERVER")
        throw RuntimeError{ErrorCode::InvalidArgument, "mkstore drops no database of a server " + kind};
    for (const auto& [database, server] : databasesOfServers)
        tsqlServer(server)->drop(database);
}

} // namespace korvel
