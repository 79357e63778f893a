/*
 * Packs files into a ZIP archive and takes them out again, through libzip. `CriarZip` and
 * `DescompactarZIP` resolve the names and tell the user of a failure, while `pack` and `unpack` do
 * the work silently and answer with a bool. An archive stays untouched on disk until `zip_close`
 * succeeds, and the packed files are deleted only after that.
 */
#include "sales/requests/archives.h"

#include "datalayer/messages.h"

#include <QDir>
#include <QSaveFile>
#include <zip.h>

namespace korvel {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

// The deleter discards, so each early return drops the pending changes. A null from `zip_open` is
// never passed to it.
Archive openArchive(const QString& path, int flags)
{
    return {zip_open(QFile::encodeName(path).constData(), flags, nullptr), zip_discard};
}

// Blank names drop out: "a.txt, ,b.txt," gives two names, and a list of blanks gives none, which
// `unpack` takes as all entries.
QStringList namesIn(const QString& list)
{
    QStringList names;
    for (const QString& name : list.split(','))
        names << name.trimmed();
    names.removeAll(QString{});
    return names;
}

// Both kinds of slash count, so "docs\a.txt" and "docs/a.txt" give "a.txt". A folder entry such as
// "docs/" gives the empty text.
QString withoutFolder(QString name)
{
    return name.replace('\\', '/').section('/', -1);
}

bool addFile(zip_t* archive, const QString& path)
{
    zip_source_t* source = zip_source_file(archive, QFile::encodeName(path).constData(), 0, 0);
    if (!source)
        return false;
    if (zip_file_add(archive, withoutFolder(path).toUtf8().constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) >=
        0)
        return true;
    // The archive owns the source only once the entry has been added; after a failure it must be
    // freed here.
    zip_source_free(source);
    return false;
}

bool pack(const QStringList& paths, const QString& archivePath)
{
    // Two files of one name would become one entry, and both be removed.
    QStringList entries;
    for (const QString& path : paths)
        entries << withoutFolder(path);
    if (paths.isEmpty() || entries.removeDuplicates() > 0)
        return false;

    Archive archive = openArchive(archivePath, ZIP_CREATE);
    const auto add = [&](const QString& path) { return QFileInfo{path}.isFile() && addFile(archive.get(), path); };
    // The null check must come first, since `add` uses the archive. The files are read only by
    // `zip_close`, so they must still exist then; if it fails, the archive is still ours and the
    // deleter discards it.
    if (!archive || !std::ranges::all_of(paths, add) || zip_close(archive.get()) != 0)
        return false;
    // Closing has freed it.
    std::ignore = archive.release();
    return true;
}

bool extractEntry(zip_t* archive, zip_uint64_t index, const QString& path)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry{zip_fopen_index(archive, index, 0), zip_fclose};
    // Writes to a temporary file that replaces the target only on `commit`, so a damaged entry
    // leaves an older file of that name intact. `commit` also fails after a failed write, which is
    // why the loop does not check for one.
    QSaveFile file{path};
    if (!entry || !file.open(QIODevice::WriteOnly))
        return false;

    std::array<char, 16384> buffer;
    zip_int64_t size = 0;
    while ((size = zip_fread(entry.get(), buffer.data(), buffer.size())) > 0)
        file.write(buffer.data(), size);
    return size == 0 && file.commit();
}

/// False also when no entry matches.
bool unpack(const QString& archivePath, const QStringList& patterns, const QDir& destination)
{
    const Archive archive = openArchive(archivePath, ZIP_RDONLY);
    if (!archive || !destination.mkpath("."))
        return false;

    bool matched = false;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const QString name = withoutFolder(QString::fromUtf8(zip_get_name(archive.get(), index, 0)));
        // Skips folder entries, whose name is empty here. The patterns see the name without its
        // folder.
        if (name.isEmpty() || (!patterns.isEmpty() && !QDir::match(patterns, name)))
            continue;
        if (!extractEntry(archive.get(), index, destination.path() + '/' + name))
            return false;
        matched = true;
    }
    return matched;
}

} // namespace

bool CriarZip(Workstation& ws, const QString& files, const QString& folder, const QString& archive)
{
    QStringList paths;
    for (const QString& name : namesIn(files))
        paths << QDir::cleanPath(ws.path(name));
    // A file listed twice is packed once; left in, `pack` would refuse it as two entries of one
    // name. Cleaning the paths first lets "x//a.txt" and "x/a.txt" count as the same.
    paths.removeDuplicates();

    if (!pack(paths, ws.path(folder + archive))) {
        aviso(ws, "Ocorreu um erro na geração do arquivo " + archive);
        return false;
    }
    for (const QString& path : paths)
        QFile::remove(path);
    return true;
}

bool DescompactarZIP(Workstation& ws, const QString& folder, const QString& archive, const QString& files,
                     const QString& destination)
{
    const QString path = ws.path(folder + archive);
    if (!QFile::exists(path)) {
        aviso(ws, "Arquivo " + folder + archive + " não existe");
        return false;
    }
    if (!unpack(path, namesIn(files), ws.path(destination))) {
        aviso(ws, "Ocorreu um erro na descompactação do arquivo " + archive);
        return false;
    }
    return true;
}

} // namespace korvel
