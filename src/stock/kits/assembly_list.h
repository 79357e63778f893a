#pragma once

// The orders that the assembly-lot form lists for a step, and the checks of what its user types.

#include "stock/kits/assembly_steps.h"

namespace korvel {

/// An empty list `curPedLote`: Filial, NumPed, CodVend, DtPedido, ValPed, Vendedor, CodGer, SitVen, Situacao,
/// Marcado and lAlterCor, with the tags NumPed, NomeVend, DtPedido, ValPed and Situacao.
Cursor newAssemblyList();

/// The situation SITMON that an order must have to be listed in a mode.
QString sitMonOf(int opcao);

/// Replaces the list by the orders of a lot that are waiting to be invoiced, held by no program and in the mode's
/// situation. Only the step that enters assembly marks them. False, after the warning, for a lot that does not
/// exist; the warning that none was found leaves it true.
bool loadAssemblyLot(Workstation& ws, Cursor& list, std::int64_t lot, int opcao);

/// Replaces the list by one order, marked, when it is in a lot and ready for the mode's step. False, after the
/// warning of what keeps it, when it is not; the list is then left alone, as it is for an order whose situation
/// has no warning.
bool loadAssemblyOrder(Workstation& ws, Cursor& list, std::int64_t numPed, int opcao);

/// The marked rows of the list, in the order in which they were loaded.
std::vector<AssemblyOrder> markedOrders(const Cursor& list);

} // namespace korvel
