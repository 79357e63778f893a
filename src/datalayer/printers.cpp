#include "datalayer/printers.h"

namespace korvel {

const std::vector<InstalledPrinter>& Printers::installed()
{
    if (!installed_)
        installed_ = listing_.valid() ? listing_.get() : installedPrinters(folder_);
    return *installed_;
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
