/*
 * Fetches the installed printers on a background thread, keeps the list, and sends prints through
 * the one CharacterPrinter. A listing starts at once or when the event loop is about to wait. Both
 * installed() and start() pass through awaitListing() first, which withdraws a listing not yet
 * begun and waits for one under way, so the calling thread and the worker do not use the printer
 * support together.
 */
#include "datalayer/printers.h"

#include "datalayer/connection_container.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QWindow>

namespace korvel {
namespace {

/// A window that shows, or is about to, and has not been painted yet. A minimised one is not painted.
bool isToBePainted(const QWindow* window)
{
    return window->isVisible() && !window->isExposed() && !window->windowStates().testFlag(Qt::WindowMinimized);
}

} // namespace

Printers::Printers(const Workstation& ws) : folder_{ws.folder}, durable_{waitsForDisk(ws.folder)} {}

Printers::~Printers()
{
    // The connected lambda holds this object's address, so the signal must not reach it after
    // destruction.
    QObject::disconnect(whenIdle_);
}

bool Printers::hasSpoolPrinter() const
{
    return !spoolPrinters(folder_).isEmpty();
}

void Printers::listOnceIdle()
{
    // Without a spool printer the start asks for the list, to know whether there is any printer at all.
    auto* const events = QAbstractEventDispatcher::instance();
    // Without an event dispatcher there is no signal to wait for, so the listing starts right
    // away.
    if (!events || !hasSpoolPrinter())
        return listInAdvance();
    clearing_ = std::async(std::launch::async, [folder = folder_] { removeAbandonedJobs(folder); });
    whenIdle_ = QObject::connect(events, &QAbstractEventDispatcher::aboutToBlock, events, [this] {
        // While a window is still unpainted the connection stays, and the test runs again at the
        // next wait.
        if (std::ranges::none_of(QGuiApplication::topLevelWindows(), isToBePainted))
            startListing(false);
    });
}

void Printers::startListing(bool clearingFirst)
{
    // The signal comes before each wait of the loop, so without this every further wait would
    // start another listing.
    QObject::disconnect(whenIdle_);
    // The folder is captured by value, so the worker never reads this object.
    listing_ = std::async(std::launch::async, [folder = folder_, clearingFirst] {
        if (clearingFirst)
            removeAbandonedJobs(folder);
        return installedPrinters(folder);
    });
}

const std::vector<InstalledPrinter>& Printers::installed()
{
    awaitListing();
    if (!installed_)
        installed_ = installedPrinters(folder_);
    return *installed_;
}

bool Printers::start()
{
    awaitListing();
    PrintTarget target = target_;
    // The exchange empties the stored title, so it serves one print.
    target.title = std::exchange(title_, {});
    target.durable = durable_;
    return printer_.open(folder_, target);
}

void Printers::awaitListing()
{
    QObject::disconnect(whenIdle_);
    // get() leaves the future invalid, so a later call does not wait again; it also rethrows what
    // the worker threw.
    if (clearing_.valid())
        clearing_.get();
    if (listing_.valid())
        installed_ = listing_.get();
}

void Printers::abort(const QString& lastLines)
{
    if (!isPrinting())
        return;
    // A printer failing on the last lines would otherwise raise an error in the middle of error
    // handling.
    const ErrorHandlerScope quietly{[](const RuntimeError&) { return Recovery::GoOn; }};
    if (!lastLines.isEmpty())
        printer_.printBelow(lastLines);
    printer_.close();
}

const QStringList& printerChoices(Workstation& ws)
{
    PrintContext& printing = ws.printing;
    if (!printing.aInstImp.isEmpty())
        return printing.aInstImp;
    printing.aWinImp.clear();
    for (const InstalledPrinter& printer : ws.component<Printers>().installed()) {
        printing.aWinImp << printer.name;
        // A name that begins with two backslashes gets a leading blank here, while aWinImp keeps
        // it bare at the same index.
        printing.aInstImp << (printer.name.startsWith("\\\\") ? ' ' + printer.name : printer.name);
    }
    if (printing.aInstImp.isEmpty()) {
        // Both lists get an entry, so their indexes still match, and the filled aInstImp keeps the
        // printers from being asked for again.
        printing.aWinImp << "";
        printing.aInstImp << "DEFAULT";
    }
    return printing.aInstImp;
}

} // namespace korvel
