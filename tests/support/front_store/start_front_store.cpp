/*
 * Starts the front store as if another program had handed over a session. `handOver` obtains one
 * for the user, and `startFrontStore` starts with it and clears what the start left behind.
 */
#include "support/front_store/start_front_store.h"

#include "shell/access/sessions.h"

#include <QScopedValueRollback>

namespace korvel::test {

FrontStoreArguments handOver(Workstation& ws, const QString& user)
{
    const Oid userOid = query(ws, ws.nhHv, {"select OID from USUARIO_R where NOME = ?", user}).integer("OID");
    // Both rollbacks restore the workstation on return, so the new session leaves only in the
    // arguments, which are built before that.
    const QScopedValueRollback otherUser{ws.user.m_rUsuario, userOid};
    const QScopedValueRollback otherSession{ws.session, SessionContext{}};
    fObterNovaSessaoDeUso(ws);
    return {"N", user, ws.session.m_rSessaoDeUso};
}

void startFrontStore(Desk& desk, const QString& user)
{
    Workstation& ws = desk.ws;
    ASSERT_TRUE(stdstartup(ws, handOver(ws, user), tappedConnector(desk)));
    execute(ws, ws.nhHv,
            {"delete from SESSAOAPLICATIVO where RSESSAODEUSO = ? and OID <> ?", ws.session.m_rSessaoDeUso,
             ws.session.m_rSessaoAplicativo});
    // A hand-over leaves the operating system's user here, which differs from one machine to the next.
    ws.user.p_usuario = user.left(8);
    desk.wiretap.sent.clear();
}

} // namespace korvel::test
