#pragma once

// The book LIVROIR of the income tax that customers withhold from exit invoices.

#include "datalayer/workstation.h"

namespace korvel {

namespace oid {
// The taxable events: one entry for the invoice, or one for each instalment.
inline constexpr Oid irOnInvoice{12320}, irOnDueDate{12321}, irOnReceipt{12322};
} // namespace oid

struct IncomeTaxInstalment {
    Decimal mvalordup; ///< net of the tax
    Decimal mvalirrf;
};

struct IncomeTaxWithheld {
    Oid mfatogeradorir = oid::none; ///< the taxable event
    Decimal mtotirrf;
    std::vector<IncomeTaxInstalment> instalments;
};

/// The options "I" and "A" add the invoice's entries, beside any that it has; "E" marks them all deleted.
void AtualizaIR(Workstation& ws, std::int64_t numOrd, const QString& opcao, const IncomeTaxWithheld& withheld = {});

} // namespace korvel
