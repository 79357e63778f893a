#pragma once

// In a transfer sale the customer is invoiced at another branch. This desk takes a temporary budget with a negative
// number, which stands for the customer's own; it invoices the transfer of the goods, and moves the customer's budget
// after them.

#include "datalayer/workstation.h"

namespace korvel {

struct TransferSale {
    std::int64_t temporaryBudget = 0;
    /// The customer's.
    std::int64_t budget = 0;
    QString destination;
    std::int64_t sitConf = 0;
    /// As handed over: the recording may leave other rows in `ItemCliVen`.
    Cursor items;
};

/// Whether a budget stands for a transfer sale, or is a sale whose goods came by one.
bool involvesTransfer(const Record& budget);

/// Adapts the hand-off cursors to what the chosen budget in `PediCli` is. Those of a transfer sale get the number of
/// the customer's budget; a sale that was moved here loses its destination, so that its goods leave this branch.
std::optional<TransferSale> prepareTransfer(Workstation& ws);

/// Once the transfer is invoiced: reserves the goods at the destination, moves the budget there and removes the
/// temporary one.
void moveToDestination(Workstation& ws, const TransferSale& transfer, const Record& invoice);

/// Deletes a temporary budget at every branch, and frees its number.
void fExcluirPedidoTemporarioDeTransferencia(Workstation& ws, std::int64_t tnNumPed);

} // namespace korvel
