#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// Appends the message to the day's occurrence file, with the call stack, the open cursors and the context.
/// Afterwards output goes to the screen.
void LOGERRO(Workstation& ws, const QString& message);
/// The same, for what is noted in passing: a print in progress goes on.
void recordOccurrence(Workstation& ws, const QString& message);
/// "20250310.OCOR", in the working folder.
QString occurrenceFileName(const Workstation& ws);

/// Traces one step of a fiscal-printer sale in LOGCUPOM. Does nothing for other sales, or without that table.
void fGravarLogECF(Workstation& ws, std::int64_t sale, const QString& text);

} // namespace korvel
