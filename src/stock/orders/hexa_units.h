#pragma once

// Individually coded ("hexa") units tie an entry invoice to the orders and exit invoices that took its goods.
// Both checks pass at once in a company that does not keep such codes.

#include "datalayer/workstation.h"

namespace korvel {

/// Whether an entry invoice may be changed: not once a unit was invoiced. When orders hold units the user decides,
/// and those orders must then be checked again. The return of a sale (`tipoEntra` "3") may always be changed.
bool VerificaHexaNotaEntrada(Workstation& ws, const QString& numNota, const QString& series, Oid supplier,
                             const QString& tipoEntra);

/// Frees the units that an order holds, of one product or of all. False, with none freed, when one was invoiced.
bool ExcluiHexaPedido(Workstation& ws, const QString& filial, std::int64_t numPed, const QString& product = {},
                      bool silent = false);

} // namespace korvel
