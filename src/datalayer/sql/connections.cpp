#include "datalayer/sql/connections.h"

#include "datalayer/connection_container.h"
#include "datalayer/messages.h"
#include "datalayer/sql/sql.h"
#include "platform/system/profile.h"

#include <future>
#include <map>

namespace korvel {

namespace {

/// The connections that `openConnectionsEarly` is opening, or has opened.
class EarlyConnections {
public:
    void open(const Workstation& ws, const QString& name)
    {
        pending_[name] = std::async(std::launch::async, [folder = ws.folder, name, clock = ws.clock] {
            Connected connected = connectNamed(folder, name, clock);
            if (connected.handle)
                connected.handle->readAhead();
            return connected;
        });
    }

    /// Waits for the connection, or for its failure; nothing when it was never asked for.
    std::optional<Connected> take(const QString& name)
    {
        const auto found = pending_.find(name);
        if (found == pending_.end())
            return {};
        Connected connected = found->second.get();
        pending_.erase(found);
        return connected;
    }

    /// Closes those that the start-up did not take, such as "kv" with a single database.
    void closeTheRest() { pending_.clear(); }

private:
    std::map<QString, std::future<Connected>> pending_;
};

constexpr auto generalFailed = "Erro ao tentar conexão com o Banco de Dados Geral. (KV)";
constexpr auto backOfficeFailed = "Erro ao tentar conexão com o Banco de Dados Halvora. (HV)";

void buildPrefixes(ServerContext& server, const QString& backOffice, const QString& general)
{
    const auto prefixOf = [&](const QString& database) -> QString {
        if (server.isSingleDatabase())
            return server.isOracle() ? " " : backOffice + ".dbo.";
        return database + (server.isOracle() ? "." : ".dbo.");
    };
    server.rorozurirovu = prefixOf(backOffice);
    server.ckvsqldbo = prefixOf(general);
    server.ckvsql01dbo = prefixOf(general + "01");
}

QString singleDatabaseSetting(const Workstation& ws)
{
    return readSetting(ws, "Opcoes", "BancoUnico", "N");
}

void readServerSettings(Workstation& ws)
{
    ws.server.sServidor =
        ws.program.lgem_contingencia ? "SQLSERVER" : readSetting(ws, "Korvel", "Servidor", "SQLSERVER");
    ws.server.sBancoUnico = singleDatabaseSetting(ws);
    buildPrefixes(ws.server, readSetting(ws, "Opcoes", "BancoHalvora", "REDIZUVA"),
                  readSetting(ws, "Opcoes", "BancoKorvelSql", "VAVED"));
}

Connected connect(Workstation& ws, const Connector& connector, const QString& name)
{
    if (connector)
        return connector(name);
    const std::optional<Connected> early = ws.component<EarlyConnections>().take(name);
    return early ? *early : connectNamed(ws.folder, name, ws.clock);
}

/// SQL Server compares a char column with any text blank-padded, and the statements count on it; Oracle compares so
/// only with fixed-length texts.
Connected open(Workstation& ws, const Connector& connector, const QString& name)
{
    Connected connected = connect(ws, connector, name);
    if (connected.handle && ws.server.isOracle())
        connected.handle->bindTextsAsFixed();
    return connected;
}

Connected openContingency(Workstation& ws)
{
    const auto setting = [&](const char* key) { return readSetting(ws, "Contingencia", key); };
    return connectDataSource(ws.folder, setting("SqlDatabase"), setting("SqlUser"), setting("SqlPassword"), ws.clock);
}

/// Without the connection the program ends, once it has said what went wrong and where, beneath the failure.
Handle require(Workstation& ws, const Connected& connected, const QString& failure)
{
    if (connected.handle)
        return connected.handle;
    const QString reason = connected.error.message.trimmed();
    aviso(ws, reason.isEmpty() ? failure : failure + "\r\r" + reason);
    throw EndProgram{1};
}

QStringList tableList(Workstation& ws, const QString& list)
{
    QStringList names;
    for (const Row& table : query(ws, ws.nh, "select NOME from " + list))
        names << table.trimmed("NOME").toLower();
    return names;
}

} // namespace

QString readSetting(const Workstation& ws, const QString& section, const QString& key, const QString& fallback,
                    int buffer)
{
    return Profile::read(profilePath(ws.folder, "vantrel.ini")).value(section, key, fallback, buffer).trimmed();
}

void openConnectionsEarly(Workstation& ws)
{
    // The end of a run waits for what is still being opened, and a server that cannot be reached would hold it up;
    // so only the files of the embedded server are opened early. Where the databases are one, the start-up takes
    // only the back office's connection, and the others would only keep the machine busy while it waits for that.
    const ServerContext server{.sBancoUnico = singleDatabaseSetting(ws)};
    const QStringList names = server.isSingleDatabase() ? QStringList{"hv"} : QStringList{"kv", "hv", "kv01"};
    for (const QString& name : names)
        if (isEmbedded(ws.folder, name))
            ws.component<EarlyConnections>().open(ws, name);
}

void connectDatabases(Workstation& ws, const Connector& connector)
{
    readServerSettings(ws);
    if (ws.program.lgem_contingencia) {
        ws.nh = ws.nhHv = require(ws, openContingency(ws), generalFailed);
    } else if (ws.server.isSingleDatabase()) {
        ws.nh = ws.nhHv = require(ws, open(ws, connector, "hv"), backOfficeFailed);
    } else {
        const Connected general = open(ws, connector, "kv");
        const Connected backOffice = open(ws, connector, "hv");
        ws.nh = require(ws, general, generalFailed);
        ws.nhHv = require(ws, backOffice, backOfficeFailed);
    }

    if (ws.server.isOracle()) {
        const Statement dateFormat = "alter session set NLS_DATE_FORMAT = 'MM/DD/YYYY HH24:MI:SS'";
        execute(ws, ws.nh, dateFormat);
        if (ws.nhHv != ws.nh)
            execute(ws, ws.nhHv, dateFormat);
    }
    ws.server.aTabelasSPT = tableList(ws, "TABELAS_SPT");
    ws.server.aTabComuns = tableList(ws, "TABELAS_COMUNS");
}

void connectCompany(Workstation& ws, StartUp startUp, const Connector& connector)
{
    const bool isShared = ws.program.lgem_contingencia || ws.server.isSingleDatabase();
    const Connected company = isShared ? Connected{ws.nh, {}} : open(ws, connector, "kv01");
    ws.component<EarlyConnections>().closeTheRest();
    ws.nhEmpresa = require(ws, company,
                           startUp == StartUp::FrontStore
                               ? "Erro ao tentar conexão c/BD específico da empresa!"
                               : "Erro ao tentar conexão com o Banco de Dados específico da empresa. (KV01)");
}

} // namespace korvel
