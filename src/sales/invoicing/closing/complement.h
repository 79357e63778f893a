#pragma once

#include "sales/invoicing/run.h"

namespace korvel {

/// Writes what the printed form needs besides goods and taxes: the row of COMPLNFFAT, the free text and the volumes.
/// An order's complement is the one typed in `complnf`; without that, one is made from the recipient. The writes before
/// it, on the company's database, go with its row in one batch.
void writeComplement(InvoiceRun& run, const Invoice& invoice, std::vector<Statement> before = {});

/// The header's transport columns as they were typed with the complement; none when there is no such complement.
ColumnValues typedTransport(const InvoiceRun& run);

} // namespace korvel
