#pragma once

// A product's stock at every branch, and the lists behind its figures: what suppliers still owe, what budgets
// reserve, and what invoices have not delivered yet. The dialogs are KorQuant and its three lists
// (branch_stock_form.h).

#include "datalayer/workstation.h"

namespace korvel {

/// What the calling program knows of the note it issues.
struct StockOpening {
    /// Deposit notes are generated, from the sale's origin deposit.
    bool mGeraNFOut = false;
    QString mDepOrigem;
};

/// `CodPro` when the running program names products by code, else `CodInterno`.
QString movementKeyColumn(const Workstation& ws);

/// `ItemEst`: one row per branch that keeps the product, in branch order, with `Filial`, `CodPro`, `Quant` (the real
/// stock where the stock system shows it), `QtdeReserv`, `QtdePed`, `EntrExp` and `EntrFut`. Only the user's
/// authorised branches where the user's VISUALIZA_FILIAL_CONSULTA_ESTOQUE says so; a deposit that nets against
/// reservations takes its stock off the reserved quantity.
Cursor branchStock(Workstation& ws, const QString& product, const StockOpening& opening = {});

/// The kinds of undelivered invoices.
enum class DeliveryKind : char { Expedition = 'E', Future = 'F' };

/// `cPedFor`: the supplier orders of the branch that still owe some of the product, with the supplier's `Nome`.
Cursor supplierOrders(Workstation& ws, const QString& branch, const QString& product);
/// `cPedCli`: the budgets of the branch that reserve some of the product still to deliver, with the customer's
/// `NOME` (as typed on the budget for an unregistered one) and the seller's.
Cursor reservingBudgets(Workstation& ws, const QString& branch, const QString& product);
/// `cexped`: the invoice items of the product that the branch's deliveries of that kind have not delivered yet.
Cursor undeliveredInvoices(Workstation& ws, const QString& branch, const QString& product, DeliveryKind kind);

} // namespace korvel
