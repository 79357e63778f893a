#include "platform/print/print_output.h"

#include <QDir>
#include <QPrinterInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QUrl>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace korvel {
namespace {

constexpr auto defaultPort = "PRN";
constexpr auto portSuffix = ':';

class FileOutput : public PrintOutput {
public:
    explicit FileOutput(const QString& path) : file_{path} {}

    static std::unique_ptr<PrintOutput> open(const QString& path, QFile::OpenMode mode)
    {
        auto output = std::make_unique<FileOutput>(path);
        return output->file_.open(QFile::WriteOnly | mode) ? std::move(output) : nullptr;
    }

    bool write(const QByteArray& bytes) override { return file_.write(bytes) == bytes.size() && file_.flush(); }
    bool finish() override { return file_.flush(); }

private:
    QFile file_;
};

/// Hands the whole job to the machine's spooler, past the printer's driver.
class QueueOutput : public PrintOutput {
public:
    QueueOutput(QString spooler, QString queue, QString title)
        : spooler_{std::move(spooler)}, queue_{std::move(queue)}, title_{std::move(title)}
    {
    }

    static std::unique_ptr<PrintOutput> open(const QPrinterInfo& queue, const QString& title)
    {
        const QString spooler = QStandardPaths::findExecutable("lp");
        if (queue.isNull() || queue.state() == QPrinter::Error || spooler.isEmpty())
            return nullptr;
        return std::make_unique<QueueOutput>(spooler, queue.printerName(), title);
    }

    bool write(const QByteArray& bytes) override
    {
        job_ += bytes;
        return true;
    }

    bool finish() override
    {
        if (job_.isEmpty())
            return true;
        QProcess process;
        QStringList arguments{"-s", "-o", "raw", "-d", queue_};
        if (!title_.isEmpty())
            arguments << "-t" << title_;
        process.start(spooler_, arguments);
        process.write(job_);
        process.closeWriteChannel();
        return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

private:
    QString spooler_;
    QString queue_;
    QString title_;
    QByteArray job_;
};

/// The name as the list spells it, or the empty text.
QString findName(const QStringList& names, const QString& name)
{
    for (const QString& candidate : names)
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    return {};
}

qint64 highestJobIn(const QDir& spool)
{
    int highest = 0;
    for (const QString& job : spool.entryList({"*.prn"}, QDir::Files, QDir::Unsorted))
        highest = std::max(highest, job.section('.', 0, 0).toInt());
    return highest;
}

constexpr auto hiddenJobs = ".job-*.tmp";
/// Held shared by each program while it makes a job's file and locks it, and alone by the one that looks for the
/// jobs of killed programs, which so never finds a file that is made and not locked yet.
constexpr auto makingLock = ".making";
/// A file for each published job that has a title, named by the title and holding the job's number.
constexpr auto titlesFolder = ".titles";

QString titleFile(const QDir& spool, const QString& title)
{
    return spool.filePath(QString{titlesFolder} + '/' + QString::fromLatin1(QUrl::toPercentEncoding(title)));
}

/// The spool's lock of the making of jobs, taken shared or alone; not open when it could not be taken.
class MakingLock {
public:
    MakingLock(const QDir& spool, int operation) : file_{spool.filePath(makingLock)}
    {
        if (file_.open(QFile::ReadWrite) && ::flock(file_.handle(), operation) != 0)
            file_.close();
    }

    bool isHeld() const { return file_.isOpen(); }

private:
    QFile file_;
};

/// Whether no living program holds the file: the one that writes a job locks it as it makes it, under the spool's
/// lock of making, and keeps the lock until the job is published.
bool isAbandoned(const QString& path)
{
    QFile job{path};
    return job.open(QFile::ReadOnly) && ::flock(job.handle(), LOCK_EX | LOCK_NB) == 0;
}

/// A job that shows in its spool only whole. It is written under a hidden name, and takes the next number when it is
/// complete, so that a job that was cut off, or held nothing, neither shows nor leaves a gap in the numbers. What a
/// killed program leaves under the hidden name goes at the next start (`removeAbandonedJobs`).
class SpoolJob : public PrintOutput {
public:
    SpoolJob(const QDir& spool, const PrintTarget& target)
        : spool_{spool}, title_{target.title}, durable_{target.durable}
    {
    }
    /// The hidden name goes, whether the job was published or not.
    ~SpoolJob() override { file_.remove(); }
    Q_DISABLE_COPY_MOVE(SpoolJob)

    static std::unique_ptr<PrintOutput> open(const QDir& spool, const PrintTarget& target)
    {
        auto job = std::make_unique<SpoolJob>(spool, target);
        const MakingLock making{spool, LOCK_SH};
        if (!making.isHeld())
            return nullptr;
        for (int attempt = 0; attempt < 100; ++attempt) {
            job->file_.setFileName(spool.filePath(QString{".job-%1.tmp"}.arg(QRandomGenerator::global()->generate())));
            if (job->file_.open(QFile::WriteOnly | QFile::NewOnly))
                return ::flock(job->file_.handle(), LOCK_EX) == 0 ? std::move(job) : nullptr;
            if (!QFile::exists(job->file_.fileName()))
                return nullptr;
        }
        return nullptr;
    }

    bool write(const QByteArray& bytes) override { return file_.write(bytes) == bytes.size() && file_.flush(); }

    bool finish() override
    {
        if (!file_.isOpen() || !file_.flush())
            return false;
        // The lock, and so the file, stays this program's until the job is published.
        const auto closing = qScopeGuard([this] { file_.close(); });
        if (file_.size() == 0)
            return true;
        if (durable_ && ::fdatasync(file_.handle()) != 0)
            return false;

        // The note only says where to start, and spares a look at years of jobs.
        QFile note{spool_.filePath(".last")};
        const int noted = note.open(QFile::ReadWrite) ? note.readLine(16).trimmed().toInt() : 0;
        // Another program may take a number first: a link never replaces a file.
        for (qint64 number = (noted > 0 ? noted : highestJobIn(spool_)) + 1;; ++number) {
            const QString name = QString::number(number).rightJustified(6, '0');
            const QString path = spool_.filePath(name + ".prn");
            if (::link(QFile::encodeName(file_.fileName()).constData(), QFile::encodeName(path).constData()) == 0) {
                if (note.isOpen() && note.seek(0))
                    note.write(name.toLatin1() + '\n');
                return keepTitle(name);
            }
            if (errno != EEXIST)
                return false;
        }
    }

private:
    /// Found at once, however many jobs the spool holds. A job printed again under the same title replaces it.
    bool keepTitle(const QString& name) const
    {
        if (title_.isEmpty())
            return true;
        if (!spool_.mkpath(titlesFolder))
            return false;
        const QString path = titleFile(spool_, title_);
        if (!durable_)
            return replaceWhole(path, name.toLatin1(), file_.handle());
        QSaveFile titled{path};
        return titled.open(QFile::WriteOnly) && titled.write(name.toLatin1()) > 0 && titled.commit();
    }

    /// Writes the file beside its place and puts it there at once, without waiting for the disk: a reader finds the
    /// whole file or the one that it replaces. It may be read by whoever may read the job, as the file made beside
    /// its place is at first its owner's alone.
    static bool replaceWhole(const QString& path, const QByteArray& content, int job)
    {
        struct stat jobStatus {};
        if (::fstat(job, &jobStatus) != 0)
            return false;
        QByteArray beside = QFile::encodeName(path) + ".XXXXXX";
        const int handle = ::mkostemp(beside.data(), O_CLOEXEC);
        if (handle < 0)
            return false;
        const bool isWritten = ::fchmod(handle, jobStatus.st_mode & 07777) == 0 &&
                               ::write(handle, content.constData(), content.size()) == content.size();
        if (::close(handle) == 0 && isWritten && ::rename(beside.constData(), QFile::encodeName(path).constData()) == 0)
            return true;
        ::unlink(beside.constData());
        return false;
    }

    QDir spool_;
    QString title_;
    bool durable_;
    QFile file_;
};

std::unique_ptr<PrintOutput> openPrinter(const QString& folder, const QString& name, const PrintTarget& target)
{
    if (const QString spool = findName(spoolPrinters(folder), name); !spool.isEmpty())
        return SpoolJob::open(spoolFolder(folder, spool), target);
    if (name.compare(defaultPort, Qt::CaseInsensitive) == 0)
        return QueueOutput::open(QPrinterInfo::defaultPrinter(), target.title);
    return QueueOutput::open(QPrinterInfo::printerInfo(findName(QPrinterInfo::availablePrinterNames(), name)),
                             target.title);
}

/// The device behind "LPT1" or "COM2"; the empty text for any other name.
QString deviceOf(const QString& port)
{
    static const QRegularExpression pattern{"^(LPT|COM)([1-9])$"};
    const QRegularExpressionMatch match = pattern.match(port.toUpper());
    if (!match.hasMatch())
        return {};
#ifdef Q_OS_WIN
    return R"(\\.\)" + match.captured();
#else
    return (match.captured(1) == "LPT" ? "/dev/lp" : "/dev/ttyS") + QString::number(match.captured(2).toInt() - 1);
#endif
}

std::unique_ptr<PrintOutput> openNetworkPath([[maybe_unused]] const QString& folder, const QString& path,
                                             [[maybe_unused]] const PrintTarget& target)
{
#ifdef Q_OS_WIN
    return FileOutput::open(path, {});
#else
    // A shared printer is reached through the queue that is named like its share.
    return openPrinter(folder, path.section('\\', -1), target);
#endif
}

std::unique_ptr<PrintOutput> openPortOrFile(const QString& folder, const QString& name, const PrintTarget& target)
{
    if (name.startsWith(R"(\\)"))
        return openNetworkPath(folder, name, target);

    const QString port = name.endsWith(portSuffix) ? name.chopped(1) : name;
    if (const QString device = deviceOf(port); !device.isEmpty() && findName(spoolPrinters(folder), port).isEmpty())
        return FileOutput::open(device, QFile::ExistingOnly);
    if (port != name || !deviceOf(port).isEmpty() || port.toUpper() == defaultPort)
        return openPrinter(folder, port, target);
    return FileOutput::open(QDir{folder}.absoluteFilePath(QString{name}.replace('\\', '/')), QFile::Truncate);
}

} // namespace

QStringList spoolPrinters(const QString& folder)
{
    return QDir{spoolFolder(folder, {})}.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QString spoolFolder(const QString& folder, const QString& printer)
{
    return QDir{folder}.absoluteFilePath("spool/" + printer);
}

bool isSpooled(const QString& folder, const QString& title)
{
    for (const QString& printer : spoolPrinters(folder)) {
        const QDir spool{spoolFolder(folder, printer)};
        QFile titled{titleFile(spool, title)};
        if (titled.open(QFile::ReadOnly) &&
            QFile::exists(spool.filePath(QString::fromLatin1(titled.readAll()) + ".prn")))
            return true;
    }
    return false;
}

void removeAbandonedJobs(const QString& folder)
{
    for (const QString& printer : spoolPrinters(folder)) {
        const QDir spool{spoolFolder(folder, printer)};
        const MakingLock making{spool, LOCK_EX};
        if (!making.isHeld())
            continue;
        for (const QString& job : spool.entryList({hiddenJobs}, QDir::Files | QDir::Hidden | QDir::System))
            if (isAbandoned(spool.filePath(job)))
                QFile::remove(spool.filePath(job));
    }
}

std::vector<InstalledPrinter> installedPrinters(const QString& folder)
{
    QStringList names = spoolPrinters(folder) + QPrinterInfo::availablePrinterNames();
    names.removeDuplicates();

    std::vector<InstalledPrinter> printers;
    for (const QString& name : names)
        printers.push_back({name, name + portSuffix});
    return printers;
}

bool namesFile(const QString& name)
{
    const QString trimmed = name.trimmed();
    return !trimmed.isEmpty() && !trimmed.startsWith(R"(\\)") && !trimmed.endsWith(portSuffix) &&
           deviceOf(trimmed).isEmpty() && trimmed.compare(defaultPort, Qt::CaseInsensitive) != 0;
}

std::unique_ptr<PrintOutput> openPrintOutput(const QString& folder, const PrintTarget& target)
{
    if (target.name.isEmpty())
        return openPrinter(folder, defaultPort, target);
    return target.kind == PrintTarget::Kind::Printer ? openPrinter(folder, target.name, target)
                                                     : openPortOrFile(folder, target.name, target);
}

} // namespace korvel
