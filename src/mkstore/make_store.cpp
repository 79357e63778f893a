/*
 * Makes a whole store or none. makeStoreOn checks the request, builds databases, device files and
 * settings in a temporary folder on the target's disk, and moves them into place at the end. Until
 * then two guards undo the work when something throws: QTemporaryDir removes the draft, and
 * ServerDatabases drops what was created on a server. The public functions differ only in where
 * the server comes from.
 */
#include "mkstore/make_store.h"

#include "datalayer/connection_container.h"
#include "mkstore/store_parts.h"
#include "platform/system/profile.h"

#include <QDir>
#include <QTemporaryDir>

namespace korvel {
namespace {

// Hidden and system entries count too: a folder that holds only dot files is not empty, and
// moveContent must leave nothing behind.
constexpr QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

void require(bool done, const QString& path)
{
    if (!done)
        throw RuntimeError{ErrorCode::WriteFailed, "cannot write " + path};
}

// Runs before anything is created, so a refused request leaves no trace on disk or server.
void checkRequest(const QFileInfo& target, const StoreOptions& options)
{
    const auto checkCount = [](int count, int most, const QString& what) {
        // Both ends are allowed: 330000 products pass and 330001 do not. The -1 that the command
        // line gives for an unreadable number is caught here as well.
        if (count < 0 || count > most)
            throw RuntimeError{ErrorCode::InvalidArgument, QString{"%1 must be from 0 to %2"}.arg(what).arg(most)};
    };
    checkCount(options.products, StoreOptions::mostProducts, "the number of products");
    checkCount(options.invoices, StoreOptions::mostInvoices, "the number of invoices");
    checkCount(options.movements, StoreOptions::mostMovements, "the number of management movements");
    if (target.exists() && !(target.isDir() && QDir{target.filePath()}.isEmpty(everything)))
        throw RuntimeError{ErrorCode::InvalidArgument, target.filePath() + " is not an empty folder"};
}

void writeSettings(const QString& path, const StorePlan& plan)
{
    Profile settings;
    settings.set("Korvel", "Servidor", plan.server ? plan.server->kind() : "SQLSERVER");
    settings.set("Opcoes", "BancoUnico", plan.options.single ? "S" : "N");
    settings.set("Opcoes", "BancoHalvora", plan.prefix + backOfficeDatabase.name);
    settings.set("Opcoes", "BancoKorvelSql", plan.prefix + generalDatabase.name);
    settings.set("Halvora", "Usuario", "ADMIN");
    require(settings.write(path), path);
}

void writeContainer(const QString& path, const StorePlan& plan)
{
    Profile container;
    for (const StoreDatabase& database : storeDatabases) {
        const QString home = plan.homeOf(database);
        container.set(database.connection, "Database", home);
        if (plan.server) {
            container.set(database.connection, "Odbc", plan.server->connectionTo(home));
            continue;
        }
        // The file is written without the draft's path, which would no longer hold once the store
        // is moved.
        container.set(database.connection, "File", plan.fileOf(database));
        if (!plan.options.sync)
            container.set(database.connection, "Sync", "N");
    }
    require(container.write(path), path);
}

/// The databases of a store in the making on a server, which are dropped again unless the store is whole.
class ServerDatabases {
public:
    explicit ServerDatabases(DatabaseServer* server) : server_{server} {}

    // Each drop has its own try, so one refusal does not keep the others from being dropped, and
    // no RuntimeError leaves the destructor, which would end the program.
    ~ServerDatabases()
    {
        for (const QString& database : made_)
            try {
                server_->drop(database);
            } catch (const RuntimeError&) {
                // The first failure is the one to report; the server has said why it did not take the store.
            }
    }
    // A copy would drop the same databases a second time.
    Q_DISABLE_COPY_MOVE(ServerDatabases)

    void create(const StorePlan& plan)
    {
        if (server_)
            for (const StoreDatabase& database : storeDatabases)
                if (const QString home = plan.homeOf(database); !made_.contains(home)) {
                    server_->create(home);
                    // Noted only after create has returned, so a database that could not be made
                    // is not dropped here.
                    made_ << home;
                }
    }

    void keep() { made_.clear(); }

private:
    // Null for a store on files. It is not owned, and has to live until the destructor has run.
    DatabaseServer* server_;
    QStringList made_;
};

/// The container goes last: a folder that has it is a whole store.
void moveContent(const QDir& from, const QDir& to)
{
    QStringList names = from.entryList(everything);
    // Needs the container to be in the folder already. The names a, container, b become a, b,
    // container.
    names.move(names.indexOf(containerFileName), names.size() - 1);
    for (const QString& name : names)
        require(QDir{}.rename(from.filePath(name), to.filePath(name)), to.filePath(name));
}

/// On a server when there is one.
void makeStoreOn(const QString& folder, const StoreOptions& options, DatabaseServer* server)
{
    // The clean absolute path has no trailing slash, so "/srv/demo/" yields the parent "/srv"
    // below and not the folder itself.
    const QFileInfo target{QDir::cleanPath(QDir{folder}.absolutePath())};
    checkRequest(target, options);

    // The store is made out of sight, on the disk where it is to stay.
    const bool isNew = !target.exists();
    // A new store is drafted beside its target and an existing empty folder holds its own draft,
    // so the final renames stay on one disk.
    const QDir parent{isNew ? target.path() : target.filePath()};
    require(parent.mkpath("."), parent.path());
    QTemporaryDir draft{parent.filePath(".mkstore-XXXXXX")};
    require(draft.isValid(), parent.path());

    const StorePlan plan{.options = options, .server = server, .prefix = server ? freshDatabasePrefix() : ""};
    // Declared after the draft and so destroyed before it. By then the connections that
    // makeDatabases opened are closed, as they are local to it.
    ServerDatabases databases{server};
    databases.create(plan);
    makeDatabases(draft.path(), plan);
    makeDevices(draft.path());
    writeSettings(draft.filePath("vantrel.ini"), plan);
    writeContainer(draft.filePath(containerFileName), plan);

    if (isNew) {
        // A new store appears in one step. The automatic removal is switched off only after the
        // rename, so a failed one still cleans up the draft.
        require(QDir{}.rename(draft.path(), target.filePath()), target.filePath());
        draft.setAutoRemove(false);
    } else {
        // The emptied draft lies inside the target and is removed when this function ends.
        moveContent(draft.path(), target.filePath());
    }
    // Must stay the last step: whatever throws before it still has the databases dropped.
    databases.keep();
}

} // namespace

void makeStore(const QString& folder, const StoreOptions& options)
{
    if (options.server.isEmpty()) {
        if (options.oracle)
            throw RuntimeError{ErrorCode::InvalidArgument, "a store on Oracle needs the server's connection string"};
        return makeStoreOn(folder, options, nullptr);
    }
    // Held here for the whole call, as makeStoreOn and its guard use only a plain pointer to it.
    const std::unique_ptr<DatabaseServer> server =
        options.oracle ? oracleServer(options.server) : tsqlServer(options.server);
    makeStoreOn(folder, options, server.get());
}

void makeStore(const QString& folder, const StoreOptions& options, DatabaseServer& server)
{
    makeStoreOn(folder, options, &server);
}

} // namespace korvel
