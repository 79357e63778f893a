#include "shell/front_store/settings.h"

#include "datalayer/services/parameters.h"
#include "datalayer/sql/connections.h"
#include "platform/value/text.h"

#include <QFileInfo>

namespace korvel {
namespace {

/// What several keys read as when they are missing. The other programs of the suite expect it.
constexpr auto unset = "SQLSERVER";

QString withBackslash(const QString& folder)
{
    return folder.endsWith('\\') ? folder : folder + '\\';
}

CreditBureauSettings readCreditBureau(const Workstation& ws)
{
    return {.nTimeOutCDL = leadingNumber(readSetting(ws, "Korvel", "timeoutCDL", "", 10)).toInt(),
            .cEnderecoCDL = readSetting(ws, "Korvel", "enderecoCDL", unset, 100),
            .nPortaCDL = leadingNumber(readSetting(ws, "Korvel", "portaCDL", unset, 10)).rounded().toInt(),
            .gcCaminhoArqCDL = withBackslash(readSetting(ws, "Korvel", "CaminhoArquivoCDL", unset, 200))};
}

} // namespace

void ConfiguraAmbiente(Workstation& ws)
{
    ws.user.sUsuario = readSetting(ws, "Halvora", "Usuario", "", 99);
    const QString logo = readSetting(ws, "Opcoes", "Logotipo", unset, 100);
    ws.company.sLogotipo = QFileInfo{ws.path(logo)}.isFile() ? logo : QString{};
    ws.component<CreditBureauSettings>() = readCreditBureau(ws);
}

void DefineVariaveisTRS(Workstation& ws)
{
    TrsSettings& trs = ws.component<TrsSettings>();
    trs = {.gnOid_Doc_TRS = leadingInteger(fObterValorParametro(ws, "TRS_IDENTIFICACAO_FINANCEIRA"))};
    if (!isSet(trs.gnOid_Doc_TRS))
        return;

    const auto setting = [&](const char* key) { return readSetting(ws, "TRS", key, "", 50); };
    const auto folder = [&](const char* key) {
        const QString name = setting(key);
        return name.isEmpty() ? name : withBackslash(name);
    };
    trs.gcPasta_Arq_TRS = folder("enderecotrs");
    trs.gcPasta_Carne_TRS = folder("Endereco_Carne_TRS");
    trs.gcImpCarne_TRS = setting("ImpCarne_TRS");
    if (trs.gcPasta_Arq_TRS.isEmpty())
        trs.gnOid_Doc_TRS = 0;
}

} // namespace korvel
