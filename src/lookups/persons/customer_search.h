#pragma once

#include "datalayer/workstation.h"

namespace korvel {

enum class CustomerKind { Any, Reseller };

/// Lets the user find a customer by code, name, CPF or CNPJ, alias, or city and state. True leaves the cursor
/// `Cliente` on the one that was picked; see `findCustomers` for its columns.
bool brwClien(Workstation& ws, CustomerKind kind = CustomerKind::Any);

} // namespace korvel
