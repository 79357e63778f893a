#include "shell/front_store/stdstartup.h"

#include "datalayer/services/identifiers.h"
#include "datalayer/services/parameters.h"
#include "platform/value/text.h"
#include "shell/access/session_timer.h"
#include "shell/access/sessions.h"
#include "shell/context/common_steps.h"
#include "shell/errors/hot_keys.h"
#include "shell/front_store/settings.h"
#include "shell/front_store/steps.h"
#include "shell/program/main_window.h"

namespace korvel {
namespace {

constexpr std::pair<const char*, bool ModuleFlags::*> moduleFlags[] = {
    {"CTB", &ModuleFlags::temctb}, {"ATF", &ModuleFlags::tematf}, {"EST", &ModuleFlags::temest},
    {"LIF", &ModuleFlags::temlif}, {"REC", &ModuleFlags::temrec}, {"FAT", &ModuleFlags::temfat},
    {"PAG", &ModuleFlags::tempag}, {"FLU", &ModuleFlags::temflu}, {"CXA", &ModuleFlags::temcxa},
    {"FPG", &ModuleFlags::temfpg}, {"GCO", &ModuleFlags::temgco}, {"GVE", &ModuleFlags::temgve},
    {"INT", &ModuleFlags::temint},
};

void SetConfigAmbDados(Workstation& ws)
{
    ws.program.decimalMark = ',';
    ws.masks = {.computedDecimals = 4};
    ws.component<MainWindow>().maximise();
}

void DefinindoIniciandoVariaveisPublicas(Workstation& ws, const FrontStoreArguments& arguments)
{
    // The run of an earlier start-up in this program would stay open for ever.
    fTerminarSessao(ws);
    ws.session = {};
    ws.user = {};
    ws.company = {.mnovalegis = "S"};
    ws.branch = {};
    ws.modules = {};

    ws.program.cNomeSistema = "Korvel II for Windows";
    ws.program.mVersaoW = "110.00";
    ws.program.lgem_contingencia = arguments.pcContingencia == "C";
    readEnvironment(ws);
    loadPrinters(ws);
}

void ConectandoDB(Workstation& ws, const Connector& connector)
{
    connectDatabases(ws, connector);
    finicializaroid(ws);
}

void DefineModulosIntegracaoSistemaKorvel(Workstation& ws)
{
    if (!openOptionTable(ws))
        return;
    for (const auto& [code, isInstalled] : moduleFlags)
        ws.modules.*isInstalled = hasOption(ws, code);
    ws.program.sistema = "kor";
}

void showBackground(MainWindow& window)
{
    window.InsereImagem();
    window.placeLogo(MainWindow::LogoPlace::AboveTheMiddle);
}

bool prepareForUser(Workstation& ws, const Connector& connector)
{
    ws.user.minclui_cidade_frente_de_loja =
        fObterValorParametro(ws, "INCLUI_CIDADE_FRENTE_DE_LOJA", ws.user.m_rUsuario);
    Tratamento_permissao(ws);
    ConectandoBancoEmpresa(ws, connector);
    loadYearWindow(ws, requireTable(ws, "paramet.cad"));
    InicializarParametros(ws);
    if (!openOperationTypes(ws))
        return false;
    ws.prompts.notice({});
    startSessionCheck(ws);
    return true;
}

} // namespace

FrontStoreArguments FrontStoreArguments::fromCommandLine(const QStringList& arguments)
{
    constexpr int longestNumber = 18; // more digits than these would overflow
    return {.pcPedeSenha = arguments.value(0, "S"),
            .pcUsuario = arguments.value(1),
            .pnSessaoUso = leadingInteger(arguments.value(2).trimmed().left(longestNumber)),
            .pcContingencia = arguments.value(3)};
}

bool stdstartup(Workstation& ws, const FrontStoreArguments& arguments, const Connector& connector)
{
    const Frame frame{ws, "stdstartup", CallLevel::Kind::Program};
    bindHotKeys(ws);
    SetConfigAmbDados(ws);
    DefinindoIniciandoVariaveisPublicas(ws, arguments);
    ConfiguraAmbiente(ws);
    ConectandoDB(ws, connector);
    DefineModulosIntegracaoSistemaKorvel(ws);
    loadCurrencyMasks(ws, StartUp::FrontStore);
    loadPrinterControls(ws, requireTable(ws, "paramet.cad"));
    DefineVariaveisTRS(ws);
    showBackground(ws.component<MainWindow>());

    LoginUsuario(ws, arguments);
    try {
        return prepareForUser(ws, connector);
    } catch (...) {
        // A run that stayed open would let the next hand-over at this station in without a password.
        fTerminarSessao(ws);
        throw;
    }
}

} // namespace korvel
