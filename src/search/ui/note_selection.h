#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// Lets the user search the issued exit notes of a branch and mark some. The NumOrd of the marked ones, joined by
/// commas; empty when none was marked or the user cancelled. The rows and marks stay for the next opening.
QString PesquisaNotaFiscal(Workstation& ws);

} // namespace korvel
