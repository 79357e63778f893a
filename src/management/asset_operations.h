#pragma once

// The names that users read for the operations of a fixed-asset movement.

#include "datalayer/workstation.h"

namespace korvel {

/// The name of a movement's two-letter operation code, in any case; empty for any other code. A realisation ("RE")
/// is named by the kind of the ledger account it is posted to, "Depreciação" when the account has none.
QString Descricao_Operacao_AtF(Workstation& ws, const QString& tcCodOpe, Oid tnOidConta = oid::none);

} // namespace korvel
