#pragma once

#include "datalayer/sql/connections.h"

namespace korvel {

/// What a front-store program is started with. The toolbar hands its user over with "N", the name and the session.
struct FrontStoreArguments {
    /// One that begins with "S" asks for the password; one that begins with "N" joins the session below without it,
    /// provided that this user has a run open in it at this station, and asks otherwise.
    QString pcPedeSenha = "S";
    QString pcUsuario;
    Oid pnSessaoUso = 0;
    /// Exactly "C" works on the contingency database of the settings file.
    QString pcContingencia;

    /// The four in this order, without the program's name; those that are missing keep their defaults.
    static FrontStoreArguments fromCommandLine(const QStringList& arguments);
};

/// Prepares a front-store program: settings, connections, login or hand-over, the session of use and its timer,
/// permissions, company, branch, parameters, and the cursor `tipoper`, which is left selected. False when that
/// cursor is not to be had.
///
/// The caller runs under `runProgram`, which brings the error handler and ends the run. It sets `vt_executavel` before
/// this, and its own title and caption after it. When the login is cancelled or the program cannot work, this throws
/// `EndProgram` and leaves no run open.
bool stdstartup(Workstation& ws, const FrontStoreArguments& arguments = {}, const Connector& connector = {});

} // namespace korvel
