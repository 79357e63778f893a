#pragma once

// What the financial documents leave behind for whoever has to explain a sale that went wrong.

#include "sales/documents/document_run.h"

namespace korvel {

/// When the cash entry of the payment in hand lacks its branch, operation type or document, tells the operator and
/// lists the sale's cursors in the occurrence file.
void reportIncompleteEntry(const DocumentRun& run, Oid document);

/// Notes the payment in hand in "DuplicidadeContaCorrente.LOG" when items of the order are invoiced for delivery
/// already, and so may have been charged before.
void logRepeatedInvoicing(const DocumentRun& run);

} // namespace korvel
