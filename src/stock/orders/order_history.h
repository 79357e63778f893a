#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// Records what happened to an order and its situations at that moment, with the user, the seller, the processing
/// date and the server's time. `codSen` names the supervisor who released it; `sitVen` is a text or a number.
void GravarHistoricoPedido(Workstation& ws, const QString& filial, std::int64_t numPed, const QString& codSen,
                           const Value& sitVen, std::int64_t sitConf = 0, const QString& history = {});

} // namespace korvel
