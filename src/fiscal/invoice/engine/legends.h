#pragma once

// The texts that the engine words itself.

#include "fiscal/invoice/engine/print_run.h"

namespace korvel::invoice {

/// The two lines that show a Suframa customer's discount as the ICMS that it stands for.
QStringList suframaLegend(const PrintRun& run);

/// The operation type's message, if any, and the figures; nothing when no freight is highlighted.
QStringList freightHighlight(const PrintRun& run);
/// The ICMS on an independent carrier's freight; empty when there is none.
QString freightTaxLine(const PrintRun& run);

/// "[05]", which ties an item to its legal message.
QString messageMarker(const QString& code);
/// The invoice's legal messages, each behind its marker, cut into lines.
QStringList messageLines(const PrintRun& run);

/// "Folha 01/02 - Continua"
QString pageLabel(const PrintRun& run);
/// "01/02"
QString pageOfPages(const PrintRun& run);

/// A text cut every so many characters; none without a width.
QStringList piecesOf(const QString& text, int width);

} // namespace korvel::invoice
