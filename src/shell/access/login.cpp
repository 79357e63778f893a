/*
 * Checks a name and password against USUARIO_R and repeats the dialog until they match or the user
 * cancels. The accepted user's number is set before the session is opened, because the run's row
 * records it.
 */
#include "shell/access/login.h"

#include "datalayer/messages.h"
#include "datalayer/services/digest.h"
#include "datalayer/sql/sql.h"
#include "shell/access/sessions.h"
#include "shell/context/common_steps.h"

namespace korvel {

LoginOutcome checkPassword(Workstation& ws, const QString& password)
{
    UserContext& user = ws.user;
    user.sUsuario = user.sUsuario.trimmed();
    const Cursor stored = query(ws, ws.nhHv, {"select OID, NOME, SENHA from USUARIO_R where NOME = ?", user.sUsuario});
    if (stored.integer("OID") == 0)
        return LoginOutcome::UnknownUser;
    // The digest covers both trimmed texts joined: name "ana" and password " x1 " are hashed as
    // "anax1".
    if (stored.trimmed("SENHA") != fExecutarCriptografia(user.sUsuario + password.trimmed(), DigestKind::Password))
        return LoginOutcome::WrongPassword;

    user.m_rUsuario = stored.integer("OID");
    user.m_sUsuario = stored.trimmed("NOME");
    return LoginOutcome::Accepted;
}

bool logIn(Workstation& ws, std::optional<QString> password)
{
    // The exchange below empties `password`, so a given one is tried once and the next round opens
    // the dialog.
    while (password || (password = SenhaEnt(ws))) {
        readProcessingDate(ws);
        const LoginOutcome outcome = checkPassword(ws, *std::exchange(password, std::nullopt));
        if (outcome == LoginOutcome::Accepted) {
            fObterNovaSessaoDeUso(ws);
            return true;
        }
        aviso(ws, outcome == LoginOutcome::UnknownUser ? "Usuario não cadastrado." : "Senha inválida.");
    }
    return false;
}

} // namespace korvel
