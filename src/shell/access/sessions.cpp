/*
 * Writes the start and end of a program run to the database, along with the session of use it
 * belongs to. The two numbers in `ws.session` link the calls: starting fills them in, and ending
 * clears them and closes the session row once no run of it is open. The station and executable
 * names stored with the run are worked out here as well.
 */
#include "shell/access/sessions.h"

#include "datalayer/services/identifiers.h"
#include "datalayer/services/server_clock.h"
#include "datalayer/sql/sql.h"
#include "platform/system/profile.h"
#include "platform/system/station.h"

namespace korvel {

void fObterNovaSessaoDeUso(Workstation& ws)
{
    SessionContext& session = ws.session;
    // Read once, so a new session and its first run carry the same start time.
    const DateTime start = fObterDataHora(ws);
    // A number already present means that this run joins an existing session, and no new
    // SESSAODEUSO row is written.
    if (session.m_rSessaoDeUso <= oid::none) {
        session.m_rSessaoDeUso = fObterNovoOID(ws);
        insert(ws, ws.nhHv, "SESSAODEUSO",
               {{"SITUACAO", sessionOpen}, {"INICIO", start}, {"TERMINO", {}}, {"OID", session.m_rSessaoDeUso}});
    }

    session.m_rSessaoAplicativo = fObterNovoOID(ws);
    insert(ws, ws.nhHv, "SESSAOAPLICATIVO",
           {{"RSESSAODEUSO", session.m_rSessaoDeUso},
            {"RAPLICATIVO", session.m_rAplicativo},
            {"RUSUARIO", ws.user.m_rUsuario},
            {"ESTACAO", fObterNomeEstacao(ws)},
            {"EXECUTAVEL", fObterNomeExecutavel(ws)},
            {"INICIO", start},
            {"TERMINO", {}},
            {"OID", session.m_rSessaoAplicativo}});
}

void fTerminarSessao(Workstation& ws)
{
    if (ws.session.m_rSessaoDeUso == 0 || ws.session.m_rSessaoAplicativo <= oid::none)
        return;
    // Both numbers are cleared before any update, so a second call returns at once and cannot end
    // the run twice.
    const Oid session = std::exchange(ws.session.m_rSessaoDeUso, 0);
    const Oid run = std::exchange(ws.session.m_rSessaoAplicativo, 0);

    // The run's end is committed before the others are counted, so of two that end together the later one counts none.
    const FailureWatch watch{ws};
    update(ws, ws.nhHv, "SESSAOAPLICATIVO", {{"TERMINO", fObterDataHora(ws)}}, {"OID = ?", run});
    // The order matters: a failed update skips the count, and the second look at the watch catches
    // a count that failed, whose answer of "none open" must not close a session still in use.
    if (!watch.sawFailure() && !fVerificarSessaoAplicAberta(ws, session) && !watch.sawFailure())
        update(ws, ws.nhHv, "SESSAODEUSO", {{"SITUACAO", sessionEnded}, {"TERMINO", fObterDataHora(ws)}},
               {"OID = ?", session});
}

bool fVerificarSessaoAplicAberta(Workstation& ws, Oid session)
{
    if (session <= oid::none)
        return false;
    const Cursor open = query(ws, ws.nhHv,
                              {"select count(*) as QUANT from SESSAOAPLICATIVO"
                               " where OID > ? and TERMINO is null and RSESSAODEUSO = ?",
                               oid::none, session});
    return open.integer("QUANT") > 0;
}

bool fVerificarSessaoRemota()
{
    return remoteSessionNumber().has_value();
}

int fObterSessaoWTS()
{
    return remoteSessionNumber().value_or(0);
}

QString fObterNomeEstacao(Workstation& ws)
{
    QString name = fVerificarSessaoRemota() ? QString::number(fObterSessaoWTS()) : computerName().trimmed();
    // Only the computer's name can be empty here, as a remote session always gives digits; the ini
    // file then supplies a name.
    if (name.isEmpty())
        name = Profile::read(profilePath(ws.folder, "sql.ini")).value("winclient", "clientname", "Tresko", 254);
    return ws.session.sEstacao = name.trimmed();
}

QString fObterNomeExecutavel(const Workstation& ws)
{
    return ws.program.vt_executavel.isEmpty() ? "INDETERMINADO" : ws.program.vt_executavel;
}

} // namespace korvel
