/*
 * Opens database connections by name from the profile in the working folder, choosing between the
 * embedded server and ODBC by the key that the section holds. connectNamed does the checks and the
 * choice, and connectDataSource goes through it when the container has a section of that name.
 * Problems found before connecting come back as a Connected without a handle, in the form of a
 * driver's error. The profile is read anew on each call, so nothing is kept between calls.
 */
#include "datalayer/connection_container.h"

#include "platform/embedded/embedded.h"
#include "platform/embedded/runtime/server_error.h"
#include "platform/sql/odbc/odbc.h"
#include "platform/system/profile.h"

#include <QDir>

namespace korvel {
namespace {

// SQLSTATE 08001 is the standard code for a connection that could not be established, so callers
// can treat a refusal like a failure reported by a driver.
Connected refusal(const QString& message)
{
    return {nullptr, {.message = message, .driverMessage = message, .sqlState = "08001"}};
}

QString containerPath(const QString& folder)
{
    return QDir{folder}.absoluteFilePath(containerFileName);
}

bool isOwnerOnly([[maybe_unused]] const QString& path)
{
#ifdef Q_OS_WIN
    return true; // access lists decide there, and the permission bits do not show them
#else
    // Looks at read permission for group and others only, since reading is what would reveal a
    // password.
    return !QFile::permissions(path).testAnyFlags(QFile::ReadGroup | QFile::ReadOther);
#endif
}

QString databaseOf(const Profile& container, const QString& name)
{
    return container.value(name, "Database", name);
}

/// Why the embedded server could not open its file, for the person at the desk. The file is only looked at, never
/// opened: closing another handle of it would drop the locks that this program holds on it.
QString databaseFileProblem(const QString& file, const SqlError& error)
{
    // Existence is tested first because Qt also reports a missing file as not readable, which
    // would give the wrong message.
    const QFileInfo info{file};
    if (!info.exists())
        return "O arquivo de banco de dados " + file + " não existe.";
    if (!info.isReadable())
        return "O arquivo de banco de dados " + file + " não pode ser lido.";
    // Beside the file go its journal and the index of what other programs read.
    if (!info.isWritable() || !QFileInfo{info.absolutePath()}.isWritable())
        return "O arquivo de banco de dados " + file + ", ou a sua pasta, não permite gravação.";
    if (error.nativeNumber == embedded::ServerError::Corrupt)
        return "O arquivo " + file + " não é um banco de dados do sistema, ou está danificado ou incompleto.";
    return "O arquivo de banco de dados " + file + " não pode ser aberto: " + error.message;
}

/// Statements may name the database of any embedded connection of the container.
EmbeddedOptions embeddedOptions(const QString& folder, const Profile& container, const QString& name)
{
    // Only the exact value "N" turns the waiting off, and only the section being opened is asked.
    EmbeddedOptions options{.home = databaseOf(container, name), .durable = container.value(name, "Sync") != "N"};
    // The connection's own section comes first: emplace keeps an existing entry, so its file wins
    // when two sections name the same database. Sections without a File, such as those for ODBC,
    // add nothing.
    for (const QString& section : QStringList{name} + container.sections())
        if (const QString file = container.value(section, "File"); !file.isEmpty())
            options.files.emplace(databaseOf(container, section), QDir{folder}.absoluteFilePath(file));
    return options;
}

} // namespace

Connected connectNamed(const QString& folder, const QString& name, std::shared_ptr<const Clock> clock)
{
    const QString path = containerPath(folder);
    if (!QFileInfo{path}.isReadable())
        return refusal("O arquivo de conexões " + path + " não existe ou não pode ser lido.");

    const Profile container = Profile::read(path);
    const QString odbc = container.value(name, "Odbc");
    // True when both keys are empty or both are filled, so past this point an empty `odbc` means
    // that File is set.
    if (odbc.isEmpty() == container.value(name, "File").isEmpty())
        return refusal("A conexão [" + name + "] de " + path + " deve ter uma, e só uma, das chaves File e Odbc.");

    if (odbc.isEmpty()) {
        EmbeddedOptions options = embeddedOptions(folder, container, name);
        options.clock = std::move(clock);
        Connected connected = connectEmbedded(options);
        if (!connected.handle) {
            const QString file = QDir{folder}.absoluteFilePath(container.value(name, "File"));
            // Only the message is replaced; the other fields of the error stay as the server
            // reported them.
            connected.error.message = databaseFileProblem(file, connected.error);
        }
        return connected;
    }
    // A connection string without a password is accepted whatever the permissions of the file are.
    if (!passwordsIn(odbc).isEmpty() && !isOwnerOnly(path))
        return refusal("O arquivo " + path + " contém uma senha e só pode ter permissão de leitura para o seu dono.");
    return connectOdbc(odbc, databaseOf(container, name));
}

bool isEmbedded(const QString& folder, const QString& name)
{
    return !Profile::read(containerPath(folder)).value(name, "File").isEmpty();
}

bool waitsForDisk(const QString& folder)
{
    const Profile container = Profile::read(containerPath(folder));
    const QStringList connections = container.sections();
    // An empty container counts as waiting. One connection is enough: with Sync=N on [hv] and an
    // Odbc key on [kv] the answer is still true.
    return connections.isEmpty() || std::ranges::any_of(connections, [&](const QString& name) {
               return !container.value(name, "Odbc").isEmpty() || container.value(name, "Sync") != "N";
           });
}

Connected connectDataSource(const QString& folder, const QString& source, const QString& login, const QString& password,
                            std::shared_ptr<const Clock> clock)
{
    if (source.isEmpty())
        return refusal("A fonte de dados ODBC não foi informada.");
    // The name is compared without regard to case. On this path the login and the password given
    // are not used; the section alone decides how to connect.
    if (Profile::read(containerPath(folder)).sections().contains(source, Qt::CaseInsensitive))
        return connectNamed(folder, source, std::move(clock));
    return connectOdbc(dataSourceString(source, login, password), source);
}

} // namespace korvel
