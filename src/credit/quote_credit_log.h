#pragma once

#include "datalayer/workstation.h"

namespace korvel {

enum class OrderEvent { Quote, CreditSale };

/// Logs an event of the order whose header `pedicli` holds (its customer's code, name and CNPJ or CPF, and its
/// number), for the user and the processing date.
void logOrcamentoCrediario(Workstation& ws, const Record& pedicli, OrderEvent event, const QString& description);

} // namespace korvel
