#include "shell/access/session_timer.h"

#include "datalayer/messages.h"
#include "datalayer/sql/road.h"
#include "datalayer/sql/sql.h"

#include <QScopeGuard>

namespace korvel {
namespace {

/// A count that fails disconnects nobody.
bool isDisconnected(Workstation& ws)
{
    const Cursor runs = query(
        ws, ws.nhHv, {"select count(*) as TOTAL from SESSAOAPLICATIVO where OID = ?", ws.session.m_rSessaoAplicativo});
    return !runs.failed() && runs.integer("TOTAL") == 0;
}

} // namespace

ttimerchecksessao::ttimerchecksessao(Workstation& ws) : Timer{ws, std::chrono::minutes{5}}
{
    onTick = [this, &ws] {
        // No second box over one that waits for its user.
        stop();
        auto resume = qScopeGuard([this] { start(); });
        if (!isDisconnected(ws))
            return;
        resume.dismiss();

        // There is no run left to end.
        ws.session.m_rSessaoAplicativo = 0;
        const LocksReleased released{ws};
        aviso(ws, "Sessão de uso desconectada por outro usuário");
        throw EndProgram{1};
    };
}

ttimerchecksessao& startSessionCheck(Workstation& ws)
{
    auto& oTTimerSessao = ws.component<ttimerchecksessao>();
    oTTimerSessao.start(std::chrono::minutes{ws.session.nMinCheckSessao});
    return oTTimerSessao;
}

} // namespace korvel
