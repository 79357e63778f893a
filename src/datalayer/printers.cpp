#include "datalayer/printers.h"

#include "datalayer/connection_container.h"

namespace korvel {

const std::vector<InstalledPrinter>& Printers::installed()
{
    awaitListing();
    if (!installed_)
        installed_ = installedPrinters(folder_);
    return *installed_;
}

Printers::Printers(const Workstation& ws) : folder_{ws.folder}, durable_{waitsForDisk(ws.folder)} {}

bool Printers::start()
{
    awaitListing();
    PrintTarget target = target_;
    target.title = std::exchange(title_, {});
    target.durable = durable_;
    return printer_.open(folder_, target);
}

void Printers::awaitListing()
{
    if (listing_.valid())
        installed_ = listing_.get();
}

void Printers::abort(const QString& lastLines)
{
    if (!isPrinting())
        return;
    const ErrorHandlerScope quietly{[](const RuntimeError&) { return Recovery::GoOn; }};
    if (!lastLines.isEmpty())
        printer_.printBelow(lastLines);
    printer_.close();
}

} // namespace korvel
