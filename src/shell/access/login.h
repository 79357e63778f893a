#pragma once

// No password is stored: USUARIO_R holds a digest of the login name followed by the password.

#include "datalayer/workstation.h"

namespace korvel {

/// The dialog "Senhas". It edits `sUsuario` and gives the password as typed: nothing after Cancelar, and the empty
/// text after the window's close button. Afterwards confirm mode follows `mEnter`.
std::optional<QString> SenhaEnt(Workstation& ws);

enum class LoginOutcome { Accepted, UnknownUser, WrongPassword };

/// Trims `sUsuario` and the password and checks them, without a message. Only an accepted password sets
/// `m_rUsuario` and `m_sUsuario`.
LoginOutcome checkPassword(Workstation& ws, const QString& password);

/// The back office's login: tries the given password once, then asks until one is right, and opens the session of
/// use. False when the user gave up.
bool logIn(Workstation& ws, std::optional<QString> password = {});

} // namespace korvel
