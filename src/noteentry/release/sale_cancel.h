#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// The sale or open fiscal coupon to be cancelled.
struct CancelledSale {
    QString filial;
    std::int64_t numPed = 0;
    std::int64_t codClie = 0;
    Decimal value;
    QString module; ///< "ECF" for the fiscal printer's open coupon
};

/// Whether the sale may be cancelled. A supervisor must release it when the company says so for every module
/// ("S"), or for the fiscal printer's coupon unless it says "N". A release is logged with who gave it, unless `logged`
/// is false.
bool fPermitirCancelarVenda(Workstation& ws, const CancelledSale& sale, bool logged = true);

/// Whether the product is used at the branch: no stock row of the two says that it is not. Unless `quiet`, a product
/// that is not says so; a blank code or branch is refused as a call in error.
bool Verifica_Produto_Filial(Workstation& ws, const QString& product, const QString& branch, bool quiet = false);

} // namespace korvel
