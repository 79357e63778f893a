#pragma once

// The database servers on which a store can be made. A kind of server knows how to make, reach and drop a database of
// its own; the scripts that fill them are the same for every kind.

#include "platform/sql/connection.h"

#include <memory>

namespace korvel {

class DatabaseServer {
public:
    virtual ~DatabaseServer() = default;

    /// What the store's settings call this kind of server.
    virtual QString kind() const { return "SQLSERVER"; }

    /// The ODBC connection string of a database of the server.
    virtual QString connectionTo(const QString& database) const = 0;
    /// Each throws a `RuntimeError` when the server refuses.
    virtual void create(const QString& database) = 0;
    virtual void drop(const QString& database) = 0;
    /// Lets each of a store's databases reach the tables of the others, once they are all made.
    virtual void share(const QStringList& /*databases*/) {}
};

/// A T-SQL server, such as SQL Server, reached by an ODBC connection string that names no database and whose login
/// may create databases. Throws a `RuntimeError` when the string names a database or the server cannot be reached.
std::unique_ptr<DatabaseServer> tsqlServer(const QString& connectionString);

/// A server that speaks Oracle, reached likewise. Each database of a store is a user of its own that owns a schema of
/// the same name, as an Oracle site has them; the string's login creates and drops those users. On the
/// Oracle-compatible server of this machine, whose users live in databases of PostgreSQL underneath, they all share
/// one such database, made at the first store.
std::unique_ptr<DatabaseServer> oracleServer(const QString& connectionString);

/// Names that no other store on a server has: "K4F0A19C2_" and the like, to put before those of a store's databases.
QString freshDatabasePrefix();

/// Drops the databases that a store's container names on servers, and keeps what it cannot drop.
/// A store of the embedded server has none. The users of a store on Oracle log in with no right to drop themselves, so
/// there it takes the connection string of the login that made them. Throws a `RuntimeError` when a server refuses.
void dropServerDatabases(const QString& folder, const QString& administrator = {});

} // namespace korvel
