/*
 * Runs the back office from start-up to its end, in a fixed order of steps that share the
 * Workstation. Identity, connections, module flags and global parameters come first, then the
 * login, then what depends on the user: workplace, parameters and rights. Several steps throw
 * EndProgram when they cannot go on, so the later ones can build on what was loaded before them.
 * The program's command runs last, and the run's session is closed once it returns.
 */
#include "shell/back_office/kvinic.h"

#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/services/identifiers.h"
#include "framework/protocol/form_stack.h"
#include "shell/access/login.h"
#include "shell/access/permissions.h"
#include "shell/access/session_timer.h"
#include "shell/access/sessions.h"
#include "shell/back_office/old_screens.h"
#include "shell/context/common_steps.h"
#include "shell/context/company_and_branch.h"
#include "shell/context/legacy_parameters.h"
#include "shell/context/owner_parameters.h"
#include "shell/program/main_window.h"
#include "shell/program/outside_programs.h"
#include "shell/toolbars/toolbars.h"

namespace korvel {
namespace {

// Additional data of a user.
constexpr Oid cashDeskDatum{16139}, salesAreaDatum{2001};

// Kept as a component of the workstation, so the agent is reached through oAgCalculoCusto and not
// through a global.
struct RunObjects {
    std::unique_ptr<CostAgent> costAgent;
};

void setIdentity(Workstation& ws)
{
    ws.program.mVersaoW = "113.00";
    // A name given beforehand is kept. It has to be settled before the login, which stores it in
    // the run's row.
    if (ws.program.vt_executavel.isEmpty())
        ws.program.vt_executavel = "Estoque-Faturamento-Livro";
    readEnvironment(ws);
}

/// The back office takes nearly all modules as installed.
void loadModuleFlags(Workstation& ws)
{
    ModuleFlags& m = ws.modules;
    m.tematf = m.temctb = m.temest = m.temfat = m.temrec = m.tempag = m.temlif = m.temflu = m.temcxa = true;
    m.temfpg = m.temcrd = m.temvenorc = m.temvencre = m.temvenche = m.temvenesp = m.temvenrel = true;
    m.temgco = m.temgve = false;

    // The options asked for below come from this table, so it has to be open first.
    if (!openOptionTable(ws))
        throw EndProgram{1};
    m.temint = hasOption(ws, "INT");
    // Only ever switched on here; without the option the flag keeps the value it had.
    if (hasOption(ws, "VEN", "3.04"))
        m.temvenexp = true;
}

void loadGlobalParameters(Workstation& ws)
{
    ws.company.mdupdev = fObterValorParametro(ws, "DUPDEV");
    ws.company.mChaveMovim = fObterValorParametro(ws, "CHAVEMOVIM");
    ws.printing.lin = 20;
    loadLegacyParameters(ws);
    loadPrinters(ws);

    requireTable(ws, "usuario.cad");
    readProcessingDate(ws);
    loadBranchCodeWidth(ws);
    CriaAnoTol(ws);
    loadCurrencyMasks(ws, StartUp::BackOffice);

    auto& defaults = ws.component<ModuleDefaults>();
    defaults.nomesistema = ws.program.cNomeSistema + " - " + ws.program.mVersaoW;
    defaults.mMesProc = ws.program.mDataProc.month();
    // The year keeps its last two digits: 2005 gives 5, without a leading zero. Month and year
    // both rely on the processing date read above.
    defaults.mAnoProc = ws.program.mDataProc.year() % 100;
}

QString titleAndDate(const Workstation& ws)
{
    return ws.program.cNomeSistema + " - " + ws.program.mDataProc.toShortText();
}

void showMainWindow(Workstation& ws)
{
    ws.prompts.setMainCaption(titleAndDate(ws));
    auto& window = ws.component<MainWindow>();
    window.InsereImagem();
    window.maximise();
}

void identifyUser(Workstation& ws, std::optional<QString> password)
{
    // The user register hands over the name that it already holds.
    if (ws.program.sistema != "sis" || ws.user.sUsuario.isEmpty())
        ws.user.sUsuario = readSetting(ws, "Halvora", "Usuario", "", 99);
    // Giving up the login ends the program with code 0, unlike a missing option table or default
    // company, which end it with 1.
    if (!logIn(ws, std::move(password)))
        throw EndProgram{0};
}

void loadWorkplace(Workstation& ws)
{
    // Needs the user that the login accepted. A company of 0 means that none is configured, and it
    // stops the program only after the company and branch steps have run with that place.
    const Workplace place = defaultWorkplace(ws);
    fInicializarParametrosPorEmpresa(ws, place.company);
    fInicializarParametrosPorFilial(ws, place.branch, BranchRole::Default);
    ws.branch.gndiffusohorario = OwnerParameters{ws, place.branch}.number("FUSO_HORARIO");
    if (place.company == 0) {
        aviso(ws, "Empresa default não foi configurada para esse usuário.");
        throw EndProgram{1};
    }
}

void showCompanyInCaption(Workstation& ws)
{
    const bool companyFirst = ws.program.mainProgram.toUpper() == "TRANSFEREPEDIDO";
    ws.prompts.setMainCaption(companyFirst ? "[ " + ws.company.mEmpresa + " ]   " + titleAndDate(ws) : mainCaption(ws));
}

void loadUserParameters(Workstation& ws)
{
    UserContext& user = ws.user;
    const OwnerParameters stored{ws, user.m_rUsuario};
    // Reads one additional datum of this user as a whole number; the user's number is fixed, so
    // callers give just the definition.
    const auto datum = [&](Oid definition) {
        return fObterValorDadoAdicional(ws, user.m_rUsuario, definition, DatumType::Number).integer();
    };
    user.mpedlivre = stored.capitals("PEDLIVRE") == "S";
    user.laprovapromocao = stored.text("APROVA_PROMOCAO") == "S";
    user.minclui_cidade_frente_de_loja = stored.text("INCLUI_CIDADE_FRENTE_DE_LOJA");
    user.mLocUsua = datum(cashDeskDatum);
    user.mareavenus = datum(salesAreaDatum);
    loadDecimalMark(ws);
}

void loadLateParameters(Workstation& ws)
{
    ws.company.mnovalegis = "S";
    ws.company.mseriesvalidasnfe = fObterValorParametro(ws, "SERIE_NOTA_ENTRADA");

    auto& defaults = ws.component<ModuleDefaults>();
    defaults.mMoedaLuc = defaults.mMoe2CMed = fObterValorParametro(ws, "MOEDA2");
    // Two digits with a leading zero: the 5th gives "05". It comes from the clock, not from the
    // processing date used for the month and year.
    defaults.mDiaAux = StrZero(ws.clock->now().date().day(), 2);
    defaults.gcSomErro = readSetting(ws, "Opcoes", "SomErro", {}, 100);

    // The agent is handed to the run's holder, so oAgCalculoCusto gives an empty pointer until
    // this step is done.
    oAgCalculoCusto(ws) = ws.component<OutsidePrograms>().createCostAgent();
    probeSchema(ws, StartUp::BackOffice);
}

void loadPermissions(Workstation& ws)
{
    std::map<QString, ModulePermissions>& permissions = ws.user.permissions;
    for (const char* module :
         {"KOR", "EST", "FAT", "LIF", "SIS", "ATF", "REC", "PAG", "CXA", "FLU", "CTB", "FPG", "GCO", "GVE", "INT"})
        permissions[module] = everyRight();
    // Full rights are the starting point and, for the administrator, the final state. For other
    // users the loop below replaces six modules; the remaining nine keep this set, which has no
    // stored marker.
    mPerm(ws) = everyRight();

    // Comes before the loop because storedRights looks rows up by `mGrupUsu`, and before the early
    // return so that the administrator's group is set too.
    loadUserGroup(ws);
    if (ws.user.m_rUsuario == oid::administrator)
        return;

    // Only these modules have rows. One that is refused leaves no right in `mPerm` until a module is entered.
    openGroupTable(ws);
    for (const QString module : {"KOR", "EST", "FAT", "LIF", "SIS", "ATF"}) {
        const std::optional<ModulePermissions> stored = storedRights(ws, module);
        permissions[module] = stored.value_or(noRight());
        // "KOR" is first in the list, so its strings fill `mPerm`, and any later module without
        // stored rights overwrites them with zeros. If KOR and EST have rows but FAT is refused,
        // `mPerm` ends with no rights, although `permissions` still holds those of KOR and EST.
        if (module == "KOR" || !stored)
            mPerm(ws) = permissions[module];
    }
}

void openBranchesAndOperationTypes(Workstation& ws)
{
    requireTable(ws, "filiais.cad");
    if (!openOperationTypes(ws))
        throw EndProgram{1};
}

/// An option that is abandoned after an error comes back to the menu.
void serveMenu(Workstation& ws)
{
    // Leaves only when readEvents returns; an Unwind caught here simply starts the reading again.
    while (true) {
        try {
            return ws.component<FormStack>().readEvents();
        } catch (const Unwind&) {
        }
    }
}

void runCommand(Workstation& ws, const BackOfficeProgram& program)
{
    program.command();
    // The command may have changed `sistema`, so the main toolbar is shown only if it still says
    // "kor". The value is then put back, because the permission checks of the menu depend on it.
    if (ws.program.sistema == "kor")
        ws.component<Toolbars>().oToolPrinc->show();
    ws.program.sistema = "kor";
    // A program of another kind has done its work in the command, and returning lets kvinic close
    // the session.
    if (program.kind == BackOfficeProgram::Kind::Menu)
        serveMenu(ws);
}

} // namespace

void kvinic(Workstation& ws, BackOfficeProgram program)
{
    const Frame frame{ws, "kvinic", CallLevel::Kind::Program};

    setIdentity(ws);
    connectDatabases(ws, program.connector);
    // Only now: where nothing can minimise a window, a store that cannot be opened would leave an empty one behind
    // its message.
    ws.component<MainWindow>().showMinimized();
    ws.program.cNomeSistema = program.title;
    loadModuleFlags(ws);
    loadGlobalParameters(ws);
    finicializaroid(ws);
    showMainWindow(ws);

    // The exchange takes the password out of `program`, so the object passed on to runCommand no
    // longer carries it.
    identifyUser(ws, std::exchange(program.password, std::nullopt));
    loadWorkplace(ws);
    // Placed after loadWorkplace, which settles the company and branch, and before the caption and
    // user parameters are loaded.
    connectCompany(ws, StartUp::BackOffice, program.connector);
    showCompanyInCaption(ws);
    loadUserParameters(ws);
    loadLateParameters(ws);
    loadPermissions(ws);
    openBranchesAndOperationTypes(ws);

    Mens(ws, {});
    ws.component<Toolbars>().create();
    // The timer looks for the run's row, which exists only since the login, so it cannot start
    // earlier.
    startSessionCheck(ws);
    runCommand(ws, program);
    fTerminarSessao(ws);
}

std::unique_ptr<CostAgent>& oAgCalculoCusto(Workstation& ws)
{
    // Returned by reference, so that loadLateParameters can put the agent in place; ownership
    // stays with the run's holder.
    return ws.component<RunObjects>().costAgent;
}

} // namespace korvel
