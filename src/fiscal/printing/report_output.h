#pragma once

#include "datalayer/workstation.h"

namespace korvel {

struct ReportOption {
    QString option; ///< the report's code
    QString module; ///< "VEN", "EST"...
    bool mayGoToScreen = true;
};

/// Loads the workstation's settings for a report, unless `maxbtnimp` says that they are loaded, and starts the print.
/// A workstation that has none gets the defaults, and `review` lets the user see them first. Tells whether there is
/// an output to write to; the user knows why when there is not. Reports call it through `fimpressao`.
bool openReportOutput(Workstation& ws, const ReportOption& report, const std::function<void()>& review);

} // namespace korvel
