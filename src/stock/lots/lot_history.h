#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// Writes a line of what happened to a lot, stamped with the server's time and the user.
void GravarHistoricoLote(Workstation& ws, const QString& product, const QString& lot, const QString& history);

/// What an entry note's lot situation means: blank when the note has no item under lot control, "1" to "5" the steps
/// of the lots' entry. Empty for any other code, also one with blanks around it.
QString Descricao_Situacao_Lote_NF(const QString& situation);

} // namespace korvel
