#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// In place of situation codes: the budgets that await invoicing and whose goods were checked. It is never stored, and
/// finds nothing unless the company's CONFERIR_PEDIDO is "S".
inline constexpr auto checkedBudgets = "X";

/// What the calling program wants of the budget search.
struct BudgetSearch {
    /// The SITVEN codes that it allows ("1", "01"...), or `checkedBudgets`; empty allows all.
    QString pSitVen;
    /// "OUT" for other exits, "TRA" for transfers; empty for any.
    QString pTipoSaida;
    /// Where invoiced budgets are searched too: only those with items still to be invoiced at the user's branch.
    bool tlItensEmAberto = false;
    /// The branch to search in, when it is not the user's.
    QString pcFilialPed;
    /// The code of the manager who is logged in. Empty for a plain seller, the one that `Vendedo` stands on, who sees
    /// only their own budgets.
    std::optional<QString> gGerenteVendedores;
};

/// Lets the user find a budget that no program holds, and gives its number; 0 when none was chosen. It marks nothing.
std::int64_t Loc_orc(Workstation& ws, const BudgetSearch& search);

} // namespace korvel
