#include "mkstore/make_store.h"

#include "datalayer/connection_container.h"
#include "mkstore/store_parts.h"
#include "platform/system/profile.h"

#include <QDir>
#include <QTemporaryDir>

namespace korvel {
namespace {

constexpr QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

void require(bool done, const QString& path)
{
    if (!done)
        throw RuntimeError{ErrorCode::WriteFailed, "cannot write " + path};
}

void checkRequest(const QFileInfo& target, const StoreOptions& options)
{
    const auto checkCount = [](int count, int most, const QString& what) {
        if (count < 0 || count > most)
            throw RuntimeError{ErrorCode::InvalidArgument, QString{"%1 must be from 0 to %2"}.arg(what).arg(most)};
    };
    checkCount(options.products, StoreOptions::mostProducts, "the number of products");
    checkCount(options.invoices, StoreOptions::mostInvoices, "the number of invoices");
    checkCount(options.movements, StoreOptions::mostMovements, "the number of management movements");
    if (target.exists() && !(target.isDir() && QDir{target.filePath()}.isEmpty(everything)))
        throw RuntimeError{ErrorCode::InvalidArgument, target.filePath() + " is not an empty folder"};
}

void writeSettings(const QString& path, const StoreOptions& options)
{
    Profile settings;
    settings.set("Korvel", "Servidor", "SQLSERVER");
    settings.set("Opcoes", "BancoUnico", options.single ? "S" : "N");
    settings.set("Opcoes", "BancoHalvora", backOfficeDatabase.name);
    settings.set("Opcoes", "BancoKorvelSql", generalDatabase.name);
    settings.set("Halvora", "Usuario", "ADMIN");
    require(settings.write(path), path);
}

void writeContainer(const QString& path, const StoreOptions& options)
{
    Profile container;
    for (const StoreDatabase& database : storeDatabases) {
        container.set(database.connection, "Database", homeOf(database, options));
        container.set(database.connection, "File", fileOf(database, options));
        if (!options.sync)
            container.set(database.connection, "Sync", "N");
    }
    require(container.write(path), path);
}

/// The container goes last: a folder that has it is a whole store.
void moveContent(const QDir& from, const QDir& to)
{
    QStringList names = from.entryList(everything);
    names.move(names.indexOf(containerFileName), names.size() - 1);
    for (const QString& name : names)
        require(QDir{}.rename(from.filePath(name), to.filePath(name)), to.filePath(name));
}

} // namespace

void makeStore(const QString& folder, const StoreOptions& options)
{
    const QFileInfo target{QDir::cleanPath(QDir{folder}.absolutePath())};
    checkRequest(target, options);

    // The store is made out of sight, on the disk where it is to stay.
    const bool isNew = !target.exists();
    const QDir parent{isNew ? target.path() : target.filePath()};
    require(parent.mkpath("."), parent.path());
    QTemporaryDir draft{parent.filePath(".mkstore-XXXXXX")};
    require(draft.isValid(), parent.path());

    makeDatabases(draft.path(), options);
    makeDevices(draft.path());
    writeSettings(draft.filePath("vantrel.ini"), options);
    writeContainer(draft.filePath(containerFileName), options);

    if (isNew) {
        require(QDir{}.rename(draft.path(), target.filePath()), target.filePath());
        draft.setAutoRemove(false);
    } else {
        moveContent(draft.path(), target.filePath());
    }
}

} // namespace korvel
