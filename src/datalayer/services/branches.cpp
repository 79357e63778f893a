#include "datalayer/services/branches.h"

#include "datalayer/sql/sql.h"

#include <map>

namespace korvel {
namespace {

/// A branch keeps its object for good: the identifier of an object is never given to another. So a desk asks for each
/// branch once, and a cashier's every item does not ask again.
struct KnownBranches {
    std::map<std::pair<QString, QString>, Oid> byCompanyAndCode;
};

} // namespace

Oid branchOid(Workstation& ws, const QString& code)
{
    auto& known = ws.component<KnownBranches>().byCompanyAndCode;
    const std::pair key{ws.company.mEmprAtiv, code};
    if (const auto found = known.find(key); found != known.end())
        return found->second;

    const Cursor branch =
        query(ws, ws.nhHv, {"select OID from FILIALCAD where CODEMPRESA = ? and FILIAL = ?", key.first, code});
    if (branch.isEmpty())
        return oid::none;
    return known[key] = branch.integer("OID");
}

} // namespace korvel
