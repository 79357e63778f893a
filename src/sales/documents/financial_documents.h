#pragma once

// The planned payments of an invoiced sale become cash-box entries and titles to receive.
//
// Both procedures walk `PrevCliVen`, and read `PediCliVen`, `Documen` and the current rows of `filiais` (the sale's
// branch) and `tipoper` (its operation type). They write without a transaction: a failed statement is reported and
// the run goes on, so a caller that must know holds a `FailureWatch`.

#include "datalayer/workstation.h"
#include "sales/sale.h"

namespace korvel {

/// What the recording of the invoices tells the financial documents.
struct InvoicedSale {
    std::int64_t pnumped = 0; ///< 0 or 7 for a counter sale
    QString pfilial;
    /// The number of the first invoice: six digits, and maybe blanks.
    QString pnfsai;
    /// The salesperson on the invoices. Only `gerdocumen` reads it.
    QString codvend;
    /// The customer as the recording found it. Only `gerdocumenre` reads it.
    Oid customer = oid::none;
    // The recipient's name and legal name, for the history of a settlement.
    QString mNomeClie;
    QString mRazSoc;
};

/// The documents of a checkout sale. It also spends credit notes and the return notes of `NFDevolucao`. A cheque
/// dated ahead becomes a payment on term in `PrevCliVen`.
void gerdocumen(Workstation& ws, const Sale& sale, const InvoicedSale& invoiced);

/// The documents of an order's goods invoices. It also knows payments on delivery and finance companies, whose titles
/// stay forecasts. It uses up `sale.pcInfCheque`, and may leave `tipoper` on the order's own operation type.
void gerdocumenre(Workstation& ws, Sale& sale, const InvoicedSale& invoiced);

} // namespace korvel
