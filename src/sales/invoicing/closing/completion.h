#pragma once

// The steps that mark a sale's progress and hand its invoices on.

#include "sales/documents/financial_documents.h"
#include "sales/invoicing/run.h"

namespace korvel {

/// SITUACAO of the sales record: how far a sale got.
enum class Progress : char { ItemsWritten = '2', Totalled = '3', Printed = '4', Complete = '5' };

/// Does nothing once a statement of the run has failed, and nothing in a service run.
void advance(const InvoiceRun& run, Progress progress);
/// As `advance`, whatever has failed: for a step that the caller has seen through in the end.
void record(const InvoiceRun& run, Progress progress);
/// Several steps at once, in one batch: each is written only when the one before it changed the sales record.
void record(const InvoiceRun& run, std::initializer_list<Progress> progresses);

/// Writes the exit note of the loose components of the order's kits, and marks sale and order as being invoiced.
void finishItems(const InvoiceRun& run);

/// Sets the order to "invoiced", with a line in its history.
void closeOrder(const InvoiceRun& run);
/// Takes the order off the cash-flow forecast.
void removeForecast(const InvoiceRun& run);

/// Puts `tipoper` on the sale's operation type, and gives what else the financial documents need.
InvoicedSale prepareDocuments(const InvoiceRun& run);

/// On a transfer, writes the receiving branch's entry invoices.
void writeTransferEntries(const InvoiceRun& run);

/// Prints each invoice, and again as often as a supervisor allows. One that the system does not print is only marked
/// as issued. Tells whether every invoice was printed or marked in the end, at its last try.
bool issueInvoices(const InvoiceRun& run);

/// After a note of an earlier day.
void restoreProcessingDate(const InvoiceRun& run);

} // namespace korvel
