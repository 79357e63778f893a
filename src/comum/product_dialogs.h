#pragma once

// The dialogs that the product query opens for the current row of `CurProd`.

#include "datalayer/workstation.h"

namespace korvel {

/// "Produtos Similares": lists the products similar to the current one; "Posicionar" makes the chosen one the
/// current row of `CurProd`, adding it when the list lacks it.
void KorCSimi(Workstation& ws);

/// "Texto Técnico": the product's technical text, read-only, in lines as wide as descriptions are on notes.
void KorTextoTecnico(Workstation& ws, const QString& tcCodPro);

} // namespace korvel
