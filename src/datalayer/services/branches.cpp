#include "datalayer/services/branches.h"

#include "datalayer/sql/sql.h"

namespace korvel {

Oid branchOid(Workstation& ws, const QString& code)
{
    const Cursor branch = queryOnce(
        ws, ws.nhHv, {"select OID from FILIALCAD where CODEMPRESA = ? and FILIAL = ?", ws.company.mEmprAtiv, code});
    return branch.isEmpty() ? oid::none : branch.integer("OID");
}

} // namespace korvel
