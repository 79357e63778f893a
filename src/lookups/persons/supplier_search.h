#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// Lets the user find a supplier by code, name, CNPJ or CPF, or state registration. True leaves the cursor `Fornece`
/// on the one that was chosen. With `glClassificaClie`, it offers to make a supplier of a customer whose CNPJ or CPF
/// was typed.
bool brwForne(Workstation& ws, bool glClassificaClie = false);

} // namespace korvel
