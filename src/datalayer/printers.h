#pragma once

#include "datalayer/workstation.h"
#include "platform/print/character_printer.h"

#include <future>

namespace korvel {

/// The workstation's printers and its one print in progress: `ws.component<Printers>()`.
class Printers {
public:
    explicit Printers(const Workstation& ws);
    ~Printers();
    Q_DISABLE_COPY_MOVE(Printers)

    /// As they were when first asked for: a print server can be slow to answer, and no sale should wait for it.
    const std::vector<InstalledPrinter>& installed();
    /// Whether the working folder has a spool printer, which tells that a printer is installed without asking the
    /// print server.
    bool hasSpoolPrinter() const;
    /// Starts asking for them on another thread, so that the first to need them waits less or not at all. On its
    /// way it clears the spool printers of the unfinished jobs that killed programs left there.
    void listInAdvance() { startListing(true); }
    /// The same, but where there is a spool printer the spool printers are cleared at once, and the print server is
    /// asked only once the program first waits for the user with every window that it shows painted. Qt's printer
    /// support brings in some twenty libraries, those of the print system and of its encryption and network
    /// discovery, and while they load no other library can: the first window would wait for them.
    void listOnceIdle();

    /// Where prints go from now on; at first, to the default printer.
    void directTo(PrintTarget target) { target_ = std::move(target); }
    /// What the next print is, for the printer to keep beside it; the print after it has no title again.
    void titleNextPrint(QString title) { title_ = std::move(title); }
    const PrintTarget& target() const { return target_; }

    /// Switches printing on. A printer that is not ready is a run-time error; going on from it gives false.
    bool start();
    bool isPrinting() const { return printer_.isOpen(); }
    /// The same object for the whole run. It prints nothing while printing is off.
    CharacterPrinter& printer() { return printer_; }
    /// Switches printing off, and tells whether the printer took the whole print.
    bool stop() { return printer_.close(); }
    /// Ends the print in progress and prints none of it.
    void discard() { printer_.discard(); }
    /// For the error handler: ends the print in progress with these lines. It raises no error of its own.
    void abort(const QString& lastLines = {});

private:
    void startListing(bool clearingFirst);
    /// The print server's part of Qt may not be used by two threads at once: a print or a list that comes before
    /// the program has waited for the user does not leave the printers to be asked for later on another thread.
    void awaitListing();

    QString folder_;
    /// Spool printers wait for the disk as the store's databases do.
    bool durable_;
    std::optional<std::vector<InstalledPrinter>> installed_;
    std::future<void> clearing_;
    QMetaObject::Connection whenIdle_;
    std::future<std::vector<InstalledPrinter>> listing_;
    PrintTarget target_;
    QString title_;
    CharacterPrinter printer_;
};

/// The installed printers as the context keeps them, `aWinImp` and `aInstImp`, these as choice lists show them:
/// made when first asked for, and with the default printer alone when there is none.
const QStringList& printerChoices(Workstation& ws);

/// Keeps printing on for a scope, so that no way out of it leaves a print in progress.
class PrintJob {
public:
    explicit PrintJob(Workstation& ws) : printers_{ws.component<Printers>()} { printers_.start(); }
    ~PrintJob() { printers_.abort(); }
    Q_DISABLE_COPY_MOVE(PrintJob)

    CharacterPrinter& printer() { return printers_.printer(); }
    /// False when the printer was not ready, or the print was stopped.
    bool isPrinting() const { return printers_.isPrinting(); }
    /// Ends the print, and tells whether all of it reached the printer.
    bool finish() { return isPrinting() && printers_.stop(); }

private:
    Printers& printers_;
};

} // namespace korvel
