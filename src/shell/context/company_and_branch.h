#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// Where a user works. Both are 0 for a user without a default branch.
struct Workplace {
    Oid company = 0;
    Oid branch = 0;
};
Workplace defaultWorkplace(Workstation& ws);

/// Sets `m_rEmpresa`, opens the cursor `Empresa` and takes the company's names and code from it.
void loadCompanyIdentity(Workstation& ws, Oid company);

/// Fills `ws.company` and the unit-price mask, and adds the company's branches that the user may use to
/// `m_sConjuntoFilialAutorizada`.
void fInicializarParametrosPorEmpresa(Workstation& ws, Oid company);

enum class BranchRole {
    Chosen,  ///< a screen works for it: only the settings of notes and prices change
    Default, ///< it also becomes the user's branch
};

/// Fills `ws.branch`. The company's parameters must be loaded.
void fInicializarParametrosPorFilial(Workstation& ws, Oid branch, BranchRole role = BranchRole::Chosen);

} // namespace korvel
