#pragma once

// `NFDevolucao` lists the return notes that a customer offers as payment. A chosen one has `Seleciona` 1 and is
// reserved in the unique-key registry, so that no other desk can take it.

#include "datalayer/workstation.h"

#include <deque>

namespace korvel {

struct ReturnNote {
    std::int64_t numOrd;
    Decimal value;
};

/// The notes that the cursor shows now; nothing when it is not open.
std::optional<std::deque<ReturnNote>> offeredReturnNotes(Workstation& ws);

/// Takes notes off the front for as long as they fit in the value together.
std::vector<ReturnNote> takeReturnNotes(std::deque<ReturnNote>& offered, Decimal value);

/// Frees the chosen notes, or only those that pay one row of `ItensaVista`, and removes the cursor's filter.
/// Does nothing when the cursor is not open.
void fExcluirChaveUnicaNfDEvolucao(Workstation& ws, std::optional<int> paymentRow = {});

} // namespace korvel
