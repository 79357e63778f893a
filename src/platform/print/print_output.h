#pragma once

// Where printed bytes go. Each folder under "spool" in the working folder is a printer, which keeps every job as a
// numbered file: spool/CHK1/000001.prn. Such a printer also stands in for the port of its name, and spool/PRN for the
// default printer. All other printers are the machine's queues.

#include <QStringList>

#include <memory>
#include <vector>

namespace korvel {

struct InstalledPrinter {
    QString name;
    /// What `PrintTarget::portOrFile` reaches it by.
    QString port;
};

/// The names of the spool printers of a working folder.
QStringList spoolPrinters(const QString& folder);
/// The spool printers of a working folder, then the machine's queues.
std::vector<InstalledPrinter> installedPrinters(const QString& folder);

struct PrintTarget {
    enum class Kind { Printer, PortOrFile };

    static PrintTarget defaultPrinter() { return {}; }
    static PrintTarget printer(const QString& name) { return {Kind::Printer, name.trimmed()}; }
    /// "PRN", "LPT1:", "COM2", an installed printer's port or a network path; anything else is a file, relative to
    /// the working folder, which is replaced.
    static PrintTarget portOrFile(const QString& name) { return {Kind::PortOrFile, name.trimmed()}; }

    Kind kind = Kind::Printer;
    /// Empty for the default printer.
    QString name;
    /// What the job is, as a spool printer keeps it once the job is whole (`isSpooled`) and a queue shows it.
    QString title;
    /// Whether a spool printer waits for the disk before it shows a job and its title, so that not even a power cut
    /// leaves a title that claims a job which is not whole. A store whose databases do not wait for it has no use
    /// for that.
    bool durable = true;
};

/// One print job on its way. Each call tells whether the printer took it.
class PrintOutput {
public:
    virtual ~PrintOutput() = default;

    virtual bool write(const QByteArray& bytes) = 0;
    virtual bool finish() = 0;
};

/// Null when the printer is not ready.
std::unique_ptr<PrintOutput> openPrintOutput(const QString& folder, const PrintTarget& target);

/// Whether `PrintTarget::portOrFile` takes the name for a file, rather than for a port or a printer.
bool namesFile(const QString& name);

/// The folder of a spool printer.
QString spoolFolder(const QString& folder, const QString& printer);
/// Removes the unfinished jobs that programs which are no longer running left in the spool printers.
void removeAbandonedJobs(const QString& folder);
/// Whether a spool printer holds a whole job of that title.
bool isSpooled(const QString& folder, const QString& title);

} // namespace korvel
