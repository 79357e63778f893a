#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// "Itens do Conjunto": the tree of a product set, to fold and unfold, with the stock per branch of any of its items.
/// `pcCodConj` is the set's code, or its reference where the front store names products by reference; with
/// `plListarOutroConjunto` the user may type or look up other sets, restricted to the sales area where the company
/// restricts by area.
void KorItConj(Workstation& ws, const QString& pcCodConj, bool plListarOutroConjunto, int piAreaVenda = 0);

} // namespace korvel
