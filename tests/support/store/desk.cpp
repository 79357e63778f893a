/*
 * Sets up a back office workstation on a store. The databases and the company are connected first,
 * through a connector that puts the desk's wiretap around each handle; the login, the modules and
 * the currencies are then assigned straight to the workstation's fields, with no login form in
 * between.
 */
#include "datalayer/connection_container.h"
#include "support/store/tapped_connector.h"

namespace korvel::test {
namespace {

void logInAtTheHeadOffice(Workstation& ws)
{
    ws.program.mDataProc = Date{ws.clock->now().date()};

    ws.user.m_rUsuario = oid::administrator;
    ws.user.m_sUsuario = ws.user.sUsuario = ws.user.p_usuario = "ADMIN";
    ws.user.m_sConjuntoFilialAutorizada = "50011,50012";
    ws.user.mLocUsua = 50031;
    ws.user.cponto = ",";

    ws.company.m_rEmpresa = 50001;
    ws.company.mEmpresa = "Casa Aurora";
    ws.company.mRSocial = "Casa Aurora Materiais de Construção Ltda";

    ws.branch.m_rFilialDefault = 50011;
    ws.branch.mFilUsua = ws.branch.mFilAtivada = "01";
    ws.branch.mestfil = "MG";
}

void installEveryModule(ModuleFlags& m)
{
    m.tematf = m.temctb = m.temest = m.temfat = m.temrec = m.tempag = m.temlif = m.temflu = m.temcxa = true;
    m.temfpg = m.temcrd = m.temgco = m.temgve = m.temint = true;
    m.temvenorc = m.temvencre = m.temvenche = m.temvenesp = m.temvenrel = true;
    m.temvenexp = true;
}

void countInReais(MaskContext& masks)
{
    masks.currencies = {{.oid = 50701, .msimbmoe = "R$", .mnomemoe = "Real"},
                        {.oid = 50702, .msimbmoe = "US$", .mnomemoe = "Dólar"}};
    masks.savedCurrencies = masks.currencies;
    masks.mMoedaAtiv = 50701;
    masks.mmoedaven2 = 50702;
    masks.mmoedvetor2 = 2;
}

} // namespace

Connector tappedConnector(Desk& desk)
{
    // The lambda keeps a reference to the desk, so the connector must not outlive it. The handle
    // is replaced before it is returned, so whoever connects through it holds the tapped one.
    return [&desk](const QString& name) {
        Connected connected = connectNamed(desk.ws.folder, name, desk.ws.clock);
        connected.handle = desk.wiretap.tap(connected.handle);
        return connected;
    };
}

Desk::Desk(Store& store) : ws{store.folder(), prompts, store.clock}
{
    ws.program.cNomeSistema = "Korvel";
    const Connector tapped = tappedConnector(*this);
    connectDatabases(ws, tapped);
    connectCompany(ws, StartUp::BackOffice, tapped);
    // Drops what connecting has sent, so that the wiretap starts with the statements of the test
    // itself.
    wiretap.sent.clear();

    logInAtTheHeadOffice(ws);
    installEveryModule(ws.modules);
    countInReais(ws.masks);
}

} // namespace korvel::test
