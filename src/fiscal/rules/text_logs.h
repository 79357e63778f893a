#pragma once

// Two plain logs in the working folder, one file a day each.

#include "datalayer/workstation.h"

namespace korvel {

/// Adds lines to a log. A log that cannot be written must not stop the sale, so a failure passes in silence.
void appendLines(const QString& path, const QStringList& lines);

/// Notes in "LogLinkTime100325.txt" when a step of an order was reached. A rule separates the orders.
void LogLinkTime(Workstation& ws, std::optional<std::int64_t> order, const QString& step, DateTime moment);

/// Adds a message, with the time, to "20250310.LOG". Afterwards prints go to the default printer.
void fGravarLOG(Workstation& ws, const QString& message);

} // namespace korvel
