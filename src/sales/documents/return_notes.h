#pragma once

// `NFDevolucao` lists the return notes that a customer offers as payment. A chosen one has `Seleciona` 1 and is
// reserved in the unique-key registry, so that no other desk can take it.

#include "datalayer/workstation.h"

namespace korvel {

/// Frees the chosen notes, or only those that pay one row of `ItensaVista`, and removes the cursor's filter.
/// Does nothing when the cursor is not open.
void fExcluirChaveUnicaNfDEvolucao(Workstation& ws, std::optional<int> paymentRow = {});

} // namespace korvel
