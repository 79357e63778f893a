#include "mkstore/servers.h"

#include "datalayer/connection_container.h"
#include "platform/sql/odbc/odbc.h"
#include "platform/system/profile.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

namespace korvel {
namespace {

const QRegularExpression databaseAttribute{R"((?:^|;)\s*Database\s*=\s*(?:\{(?:[^}]|\}\})*\}|[^;]*))",
                                           QRegularExpression::CaseInsensitiveOption};

[[noreturn]] void fail(const QString& place, const SqlError& error)
{
    throw RuntimeError{ErrorCode::ServerFailure, place + ": " + error.message};
}

/// A name goes into the text of a statement, so it may only be one that mkstore could have made.
QString checkedName(const QString& database)
{
    static const QRegularExpression plain{R"(^[A-Za-z][A-Za-z0-9_]{0,62}$)"};
    if (!plain.match(database).hasMatch())
        throw RuntimeError{ErrorCode::InvalidArgument,
                           "\"" + database + "\" is not a database name that mkstore makes"};
    return '[' + database + ']';
}

class TsqlServer : public DatabaseServer {
public:
    explicit TsqlServer(QString connectionString) : connectionString_{std::move(connectionString)}
    {
        if (connectionString_.contains(databaseAttribute))
            throw RuntimeError{ErrorCode::InvalidArgument, "the server's connection string must name no database"};
        const Connected connected = connectOdbc(connectionString_, "master");
        if (!connected.handle)
            fail("the server", connected.error);
        master_ = connected.handle;
    }

    QString connectionTo(const QString& database) const override { return connectionString_ + ";Database=" + database; }

    void create(const QString& database) override { run(database, "create database " + checkedName(database)); }
    void drop(const QString& database) override { run(database, "drop database " + checkedName(database)); }

private:
    /// Several stores made or dropped at once can collide on the server's catalog, which then refuses all but one
    /// statement. A refused one changed nothing, so it is tried again after a growing pause. The pause is drawn at
    /// random, or those that collided once would all come back together and collide again.
    void run(const QString& database, const QString& text)
    {
        constexpr int attempts = 16;
        constexpr int longestPause = 2000; // milliseconds
        for (int attempt = 1;; ++attempt) {
            const std::optional<SqlError> error = master_->execute(text).error;
            if (!error)
                return;
            if (attempt == attempts)
                fail(database, *error);
            const int pause = std::min(50 << attempt, longestPause);
            QThread::msleep(pause / 2 + QRandomGenerator::global()->bounded(pause));
        }
    }

    QString connectionString_;
    Handle master_;
};

} // namespace

std::unique_ptr<DatabaseServer> tsqlServer(const QString& connectionString)
{
    return std::make_unique<TsqlServer>(connectionString);
}

QString freshDatabasePrefix()
{
    return QString{"K%1_"}.arg(QRandomGenerator::system()->generate(), 8, 16, QChar{'0'}).toUpper();
}

void dropServerDatabases(const QString& folder)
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
    if (kind != "SQLSERVER")
        throw RuntimeError{ErrorCode::InvalidArgument, "mkstore drops no database of a server " + kind};
    for (const auto& [database, server] : databasesOfServers)
        tsqlServer(server)->drop(database);
}

} // namespace korvel
