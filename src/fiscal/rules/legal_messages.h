#pragma once

// The two small tables that say how an item without tax is booked. Each is read once in a run.

#include "datalayer/workstation.h"

namespace korvel {

/// The usage letter of a legal message (`tabmens`): "I" exempt, "N" not taxed, "P" suspended, "D" deferred,
/// "A" charged before, "S" substitution, "O" other. Empty for a blank or unknown code.
QString messageUsage(Workstation& ws, const QString& cm);

/// The text of a legal message, trimmed; empty for a blank or unknown code.
QString messageText(Workstation& ws, const QString& cm);

/// The number (`CLASFISCAL`) of a fiscal classification, and the code of its legal message. Both come trimmed.
QString classificationNumber(Workstation& ws, const QString& cf);
QString classificationMessage(Workstation& ws, const QString& cf);

/// Whether goods of a fiscal classification (`clafisc`) that bear no IPI count as "other" rather than as exempt.
bool booksIpiAsOther(Workstation& ws, const QString& cf);

} // namespace korvel
