#pragma once

// The planned payments of an order, mirrored as rows of the cash-flow forecast (`PREVISAOFLUXO`).

#include "datalayer/workstation.h"

namespace korvel {

enum class OrderKind { Customer, Supplier };

/// Writes a forecast row for each planned payment, unless the order's operation type names no cash-flow heading.
/// An earlier forecast is not removed. `tipoper` is left on that operation type.
void InserePrevFluxo(Workstation& ws, const QString& branch, std::int64_t order, OrderKind kind);

void deletaprevfluxo(Workstation& ws, const QString& branch, std::int64_t order, OrderKind kind);

enum class ForecastChange { TakeOff, AddBack };

/// Spreads a change of the order's value over its forecast rows, in proportion. Taking off removes the forecast once
/// no quantity is pending, and adding back writes a removed one anew.
void AcertaPrevFluxo(Workstation& ws, const QString& branch, std::int64_t order, OrderKind kind, Decimal value,
                     ForecastChange change);

} // namespace korvel
