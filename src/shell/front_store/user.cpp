/*
 * Settles who the user is, what that user may do, and which company and branches the work is for.
 * The steps pass their results on through `ws`: `LoginUsuario` fixes `m_rUsuario`, from which the
 * rights and the list of branches start, so it has to run first. The queries here use `nhHv`;
 * `connectCompany` comes late, once the company is known. A step that cannot go on throws
 * `EndProgram`.
 */
#include "datalayer/messages.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"
#include "shell/access/login.h"
#include "shell/access/permissions.h"
#include "shell/access/sessions.h"
#include "shell/context/common_steps.h"
#include "shell/context/company_and_branch.h"
#include "shell/front_store/steps.h"

namespace korvel {
namespace {

constexpr auto kioskProgram = "QUIOINIC";
constexpr const char* frontStoreModules[] = {"ORC", "CRE", "EXP", "FEC", "COM", "DEV", "CHE", "SIS"};
constexpr QStringView checkoutModule = u"CHE";

/// Anybody can type a command line, so it proves nothing: the user must be at work in that session at this station.
bool takeOver(Workstation& ws, const QString& name, Oid session)
{
    if (session <= oid::none)
        return false;
    // One row has to tie together the open session, an unfinished run (`TERMINO` is null), this
    // station and the name. If any of them differs there is no row, and no user is set.
    const Cursor user = query(ws, ws.nhHv,
                              {"select U.OID, U.NOME from SESSAODEUSO S, SESSAOAPLICATIVO A, USUARIO_R U"
                               " where S.OID = ? and S.SITUACAO = ? and A.RSESSAODEUSO = S.OID and A.TERMINO is null"
                               " and A.ESTACAO = ? and U.OID = A.RUSUARIO and U.NOME = ?",
                               session, sessionOpen, fObterNomeEstacao(ws), name});
    if (user.isEmpty())
        return false;
    ws.user.m_rUsuario = user.integer("OID");
    ws.user.m_sUsuario = ws.user.sUsuario = user.trimmed("NOME");
    ws.session.m_rSessaoDeUso = session;
    return true;
}

void askUntilAccepted(Workstation& ws)
{
    // Wrong tries repeat without limit. A cancelled dialog gives no password, which ends the loop
    // and then the program.
    while (const std::optional<QString> password = SenhaEnt(ws)) {
        const LoginOutcome outcome = checkPassword(ws, *password);
        if (outcome == LoginOutcome::Accepted) {
            // Cut to eight characters: "FERNANDAMELO" becomes "FERNANDA".
            ws.user.p_usuario = ws.user.m_sUsuario.left(8);
            return;
        }
        aviso(ws, outcome == LoginOutcome::UnknownUser ? "Usuario não cadastrado" : "Senha inválida");
    }
    throw EndProgram{};
}

void listAuthorisedBranches(Workstation& ws)
{
    const Statement links{"select * from UTILIZACAO where RITEM = ?", ws.user.m_rUsuario};
    QStringList branches;
    // Branches 12 and 15 give "12,15"; a user without links gets an empty string.
    for (const Row& link : ws.areas.open("FILIALAUTORIZADA", query(ws, ws.nhHv, links)))
        branches << QString::number(link.integer("RUTILIZADO"));
    ws.user.m_sConjuntoFilialAutorizada = branches.join(',');
}

} // namespace

void LoginUsuario(Workstation& ws, const FrontStoreArguments& arguments)
{
    readProcessingDate(ws);

    if (ws.program.mainProgram.toUpper() == kioskProgram) {
        ws.user.m_rUsuario = oid::administrator;
        return;
    }
    requireTable(ws, "usuario.cad");

    // Case counts: "n" is neither flag and returns below, without a user or a session.
    const bool isHandOver = arguments.pcPedeSenha.startsWith('N');
    // Any other flag logs nobody in, and nobody has no company to work for.
    if (!isHandOver && !arguments.pcPedeSenha.startsWith('S'))
        return;
    // An "S" does not try the hand-over, and an "N" that fails it falls back to the password. Both
    // ways go on to the line below, because a user who was taken over still needs this run
    // recorded.
    if (!isHandOver || !takeOver(ws, arguments.pcUsuario, arguments.pnSessaoUso))
        askUntilAccepted(ws);
    fObterNovaSessaoDeUso(ws);
}

void Tratamento_permissao(Workstation& ws)
{
    if (ws.user.m_rUsuario == oid::administrator) {
        for (const char* module : frontStoreModules)
            ws.user.permissions[module] = everyRight();
        mPerm(ws) = everyRight();
        return;
    }

    loadUserGroup(ws);
    if (ws.user.mGrupUsu.isEmpty())
        ws.user.mGrupUsu = " ";
    openGroupTable(ws);

    mPerm(ws) = {};
    for (const QString module : frontStoreModules) {
        const std::optional<ModulePermissions> stored = storedRights(ws, module);
        ModulePermissions& rights = ws.user.permissions[module] = stored.value_or(noRight());
        if (module == checkoutModule) {
            // The checkout's strings go without markers.
            for (PermissionString& string : rights)
                string = {.digits = string.digits};
        } else if (!stored) {
            // One module without stored rights, the checkout aside, is enough to leave `mPerm`
            // without any; no later round gives them back.
            mPerm(ws) = noRight();
        }
    }
}

void ConectandoBancoEmpresa(Workstation& ws, const Connector& connector)
{
    const auto [company, branch] = defaultWorkplace(ws);
    ws.branch.m_rFilialDefault = branch;
    ws.branch.gndiffusohorario = numberParameter(ws, "FUSO_HORARIO", branch).toInt();
    if (company == 0) {
        aviso(ws, "Empresa default não foi configurada p/esse usuário");
        throw EndProgram{1};
    }

    loadCompanyIdentity(ws, company);
    ws.company.mApuraIpi = fObterValorParametro(ws, "APURA_IPI", company);
    ws.company.gcControleLoteTonalidade = fObterValorParametro(ws, "CONTROLE_LOTE_TONALIDADE", company).toUpper();
    // Both the active company's code and the branch's OID must match, so a default branch of
    // another company finds no row.
    const Statement code{"select FILIAL from FILIALCAD where CODEMPRESA = ? and OID = ?", ws.company.mEmprAtiv, branch};
    ws.branch.mFilUsua = query(ws, ws.nhHv, code).trimmed("FILIAL");
    loadBranchCodeWidth(ws);

    connectCompany(ws, StartUp::FrontStore, connector);
    listAuthorisedBranches(ws);
}

} // namespace korvel
