#pragma once

// A session of use records one login. Each program that runs under it has a row of its own, a run, and the last run
// to end closes the session.

#include "datalayer/workstation.h"

namespace korvel {

/// The values of SESSAODEUSO.SITUACAO.
inline constexpr int sessionOpen = 1, sessionEnded = 3;

/// Records this run in the session `m_rSessaoDeUso`, or in a new one when that is not set.
void fObterNovaSessaoDeUso(Workstation& ws);
/// Ends this run, and its session when no other run of it is open. Does nothing without a run.
void fTerminarSessao(Workstation& ws);
/// Whether any run of that session is still open.
bool fVerificarSessaoAplicAberta(Workstation& ws, Oid session);

/// Whether the program runs in a remote-desktop session.
bool fVerificarSessaoRemota();
/// The number of that session; 0 at the console.
int fObterSessaoWTS();
/// The remote session's number, or else the computer's name. It is also left in `sEstacao`.
QString fObterNomeEstacao(Workstation& ws);
QString fObterNomeExecutavel(const Workstation& ws);

} // namespace korvel
