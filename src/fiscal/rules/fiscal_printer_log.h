#pragma once

#include "datalayer/workstation.h"

namespace korvel {

namespace oid {
// Kinds of fiscal-printer operation. Authentications look for the first two, and prefer the first.
inline constexpr Oid ecfSale{26750}, ecfSaleDocument{26749}, ecfGiftInvoice{26810};
} // namespace oid

struct FiscalPrinterOperation {
    Oid kind = oid::none;
    Decimal value;
    /// The number of its record; for a sale, the NUMORD of VENDASSCAD.
    std::int64_t number = 0;
    /// The number of its fiscal coupon, when it has one.
    std::optional<QString> gcNumNC;
    Oid financialAct = oid::none;
};

/// Adds a row to LOGECF, with the printer and counter of `ws.ecf` and the user's cash desk. The branch is the user's;
/// in the module "sis", that of the current row of `PediCliVen`.
void GravaLogECF(Workstation& ws, const FiscalPrinterOperation& operation);

/// The line that proves a document belongs to an order's coupon: "001/SN123-000456 - CODE - 10/03/25 14:05:09",
/// after the contract's number when there is one. Empty when there is neither coupon nor contract.
QString fGerarAutenticacao(Workstation& ws, const QString& branchCode, std::int64_t order, std::int64_t contract = 0);

} // namespace korvel
