#pragma once

// The longer steps of `stdstartup`. One that finds that the program cannot work throws `EndProgram`.

#include "shell/front_store/stdstartup.h"

namespace korvel {

/// Reads the processing date, takes the user over or asks for one, and records this run in a session of use.
/// The kiosk, whose main program is "QUIOINIC", works as the administrator and without a session.
void LoginUsuario(Workstation& ws, const FrontStoreArguments& arguments);

/// Loads the rights of the user's group over the front-store modules.
void Tratamento_permissao(Workstation& ws);

/// Finds the user's company and branch, opens `nhEmpresa` and lists the branches that the user may use.
void ConectandoBancoEmpresa(Workstation& ws, const Connector& connector);

/// Loads the front store's own choice of the company's, the branch's and the user's parameters. Without the
/// operation types it says so, and stops after the first few.
void InicializarParametros(Workstation& ws);

} // namespace korvel
