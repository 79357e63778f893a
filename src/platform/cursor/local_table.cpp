#include "platform/cursor/local_table.h"

#include "platform/cursor/table_format.h"
#include "platform/system/file_lock.h"
#include "platform/system/runtime_error.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QSaveFile>
#include <QThread>

namespace korvel {

namespace {

// Saving replaces the table's file, so the locks are on a file beside it.
constexpr auto lockSuffix = ".lock";
constexpr int useSlot = 0;
constexpr int writeSlot = 1;
constexpr std::chrono::seconds longestWaitForWriter{10};

struct TableFile final : CursorOrigin {
    TableFile(const QString& absolutePath, Sharing wanted)
        : path{absolutePath}, sharing{wanted}, use{absolutePath + lockSuffix, useSlot}
    {
    }

    QString path;
    Sharing sharing;
    FileLock use;
    /// The rows as last read or saved; what differs from them is this user's change.
    Cursor saved;
};

RuntimeError inUse(const QString& path)
{
    return {ErrorCode::FileInUse, "O arquivo '" + path + "' está em uso por outro usuário."};
}

RuntimeError accessDenied(const QString& path)
{
    return {ErrorCode::AccessDenied, "Acesso negado ao arquivo '" + path + "'."};
}

/// Runs the work until it succeeds or the error handler gives up. The handler may talk to the user for minutes, so
/// it is called only once the attempt has let go of its locks.
bool attempt(const std::function<void()>& work)
{
    for (;;) {
        try {
            work();
            return true;
        } catch (const RuntimeError& error) {
            if (raiseError(error) != Recovery::Retry || error.code == ErrorCode::InvalidArgument)
                return false;
        }
    }
}

void requireFile(const QString& path)
{
    if (!QFileInfo{path}.isFile())
        throw RuntimeError{ErrorCode::FileNotFound, "O arquivo '" + path + "' não existe."};
}

Cursor read(const QString& path)
{
    requireFile(path);
    QFile file{path};
    if (!file.open(QIODevice::ReadOnly))
        throw accessDenied(path);
    return decodeTable(file.readAll(), path);
}

void write(const QString& path, const Cursor& table)
{
    const QByteArray content = encodeTable(table);
    QSaveFile file{path};
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw RuntimeError{ErrorCode::WriteFailed, "Erro ao gravar o arquivo '" + path + "': " + file.errorString()};
}

void claim(TableFile& file)
{
    const bool exclusive = file.sharing == Sharing::Exclusive;
    const auto outcome = file.use.tryLock(exclusive ? FileLock::Kind::Exclusive : FileLock::Kind::Shared);
    if (outcome == FileLock::Outcome::InUse)
        throw inUse(file.path);
    // A table in a folder that takes no lock file can still be read.
    if (outcome == FileLock::Outcome::Unavailable && exclusive)
        throw accessDenied(file.path);
}

/// Lets one writer at a time read, change and replace the file.
class WriterTurn {
public:
    explicit WriterTurn(const QString& path) : lock_{path + lockSuffix, writeSlot}
    {
        const QDeadlineTimer deadline{longestWaitForWriter};
        for (;; QThread::msleep(1)) {
            const auto outcome = lock_.tryLock(FileLock::Kind::Exclusive);
            if (outcome == FileLock::Outcome::Taken)
                return;
            if (outcome == FileLock::Outcome::Unavailable)
                throw accessDenied(path);
            if (deadline.hasExpired())
                throw inUse(path);
        }
    }

private:
    FileLock lock_;
};

/// Whether each row of the older cursor has its counterpart in the newer, under the same number.
bool continues(const Cursor& newer, const Cursor& older)
{
    return newer.columns().list() == older.columns().list() && newer.rowCount() >= older.rowCount();
}

/// Carries over to the file's present rows what the table has changed since it was last saved.
void merge(Cursor& present, const Cursor& saved, const Cursor& table)
{
    for (int number = 1; number <= saved.rowCount(); ++number) {
        const Row before = saved.row(number);
        const Row after = table.row(number);
        present.goTo(number);
        for (const Column& column : table.columns()) {
            if (after[column.name] != before[column.name])
                present.set(column.name, after[column.name]);
        }
        if (after.isDeleted() != before.isDeleted())
            present.markDeleted(after.isDeleted());
    }
    for (int number = saved.rowCount() + 1; number <= table.rowCount(); ++number) {
        present.appendFrom(table.row(number));
        present.markDeleted(table.row(number).isDeleted());
    }
}

void saveShared(TableFile& file, Cursor& table)
{
    if (!continues(table, file.saved))
        throw RuntimeError{ErrorCode::InvalidArgument, "O arquivo '" + file.path + "' requer uso exclusivo."};
    const WriterTurn turn{file.path};
    Cursor present = read(file.path);
    if (!continues(present, file.saved))
        throw RuntimeError{ErrorCode::CorruptTable, "O arquivo '" + file.path + "' foi substituído durante o uso."};

    const int addedByOthers = present.rowCount() - file.saved.rowCount();
    const int row = table.rowNumber() + (table.rowNumber() > file.saved.rowCount() ? addedByOthers : 0);
    merge(present, file.saved, table);
    write(file.path, present);

    file.saved = present;
    table.replaceRows(std::move(present));
    table.goTo(row);
}

} // namespace

Cursor openLocalTable(const QString& path, Sharing sharing)
{
    Cursor table;
    attempt([&] {
        requireFile(path);
        auto file = std::make_unique<TableFile>(QFileInfo{path}.canonicalFilePath(), sharing);
        claim(*file);
        file->saved = read(file->path);
        table = file->saved;
        table.setOrigin(std::move(file));
    });
    return table;
}

bool createLocalTable(const QString& path, const Cursor& content)
{
    bool created = false;
    attempt([&] {
        if (QFileInfo::exists(path))
            return;
        QFileInfo{path}.dir().mkpath(".");
        const WriterTurn turn{path};
        if (QFileInfo::exists(path))
            return;
        write(path, content);
        created = true;
    });
    return created;
}

bool isLocalTable(const Cursor& cursor)
{
    return dynamic_cast<const TableFile*>(cursor.origin()) != nullptr;
}

bool saveLocalTable(Cursor& table)
{
    if (table.failed())
        return false;
    return attempt([&] {
        auto* file = dynamic_cast<TableFile*>(table.origin());
        if (!file)
            throw RuntimeError{ErrorCode::InvalidArgument, "O cursor não é uma tabela local."};
        if (file->sharing == Sharing::Exclusive)
            write(file->path, table);
        else
            saveShared(*file, table);
    });
}

} // namespace korvel
