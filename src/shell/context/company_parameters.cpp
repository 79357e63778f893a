/*
 * Loads what belongs to a company: its names and code, its options, the unit-price mask, the
 * levels of its locations, the user's branches in it and the logo for reports. `defaultWorkplace`
 * finds the company and branch to start with, and `fInicializarParametrosPorEmpresa` then fills
 * the contexts for that company. The user must be known by then, because both query by
 * `m_rUsuario`. The legacy parameters must also be loaded, as the computed decimals take
 * `mndecprunit` into account.
 */
#include "datalayer/services/code_structures.h"
#include "datalayer/sql/connections.h"
#include "datalayer/sql/sql.h"
#include "shell/context/company_and_branch.h"
#include "shell/context/owner_parameters.h"

#include <QFileInfo>

namespace korvel {
namespace {

/// The kind of use that links a user to their default branch.
constexpr Oid defaultBranchUse{10449};

using C = CompanyContext;

constexpr std::pair<QString C::*, const char*> plainTexts[] = {
    {&C::mApuraIpi, "APURA_IPI"},
    {&C::mChaveMovim, "CHAVEMOVIM"},
    {&C::mCodigoPrecoCusto, "CODIGOPRECOCUSTO"},
    {&C::mDvProduto, "DIGITOCODPRO"},
    {&C::gcTrataMensagemCliente, "TRATA_MENSAGEM"},
    {&C::cProd_Fora_Est, "PROD_SEM_EST"},
    {&C::gcTpoChequeDevolvido, "TPO_CHEQUE_DEV"},
    {&C::gcTipoDocCheDevolvido, "TIPO_DOC_CHEQ_DEV"},
    {&C::mParAreaVen, "PARAREAVEN"},
};

void loadOptions(CompanyContext& company, const OwnerParameters& stored)
{
    stored.fill(company, plainTexts);
    company.mCodEan = " ";
    company.mTaxaCor = stored.reference("TAXACORRECAOCUSTOS");
    company.gnDiasInativo = stored.number("NRO_DIAS_INATIVO");
    company.glPrecoVendaDinamico = stored.text("PRECO_VENDA_DINAMICO").startsWith('S');
    company.glNF_DocDeOrigem_CP_6_Digitos = stored.capitals("NF_DOCDEORIGEM_CP_6_DIGITOS").startsWith('S');
    company.glBaseCalcFreteIgualBaseProd = stored.capitals("BASE_CALCULO_FRETE_IGUAL_BASE_PRODUTO") == "S";
    company.gcControleLoteTonalidade = stored.capitals("CONTROLE_LOTE_TONALIDADE");
    company.mOrcConjunto = stored.capitals("ORCAMENTO_COM_CONJUNTO");
    company.gcOrdenacaoItemNF = stored.capitals("ORDENACAO_ITEM_NF");
    // Falls back on `mChaveMovim`, so `fill` has to run before this line.
    company.mChaveMovimFl = stored.textOr("CHAVEMOVIMFL", company.mChaveMovim);
    company.mDComissVen = stored.textOr("DCOMISSVEN", "N");
    company.gdInicioPeriodoValidoLiF = stored.date("INICIO_PERIODO_VALIDO_LIVROS_FISCAIS");
    company.gdTerminoPeriodoValidoLiF = stored.date("TERMINO_PERIODO_VALIDO_LIVROS_FISCAIS");
}

void setUnitPriceDecimals(MaskContext& masks, int stored)
{
    // Outside 1 to 5 the count becomes 2, so a stored 0 or 7 gives the mask "999,999,999.99".
    masks.mNDecPrUnie = stored < 1 || stored > 5 ? 2 : stored;
    masks.mMascPrUnie = "999,999,999." + QString{masks.mNDecPrUnie, QChar{'9'}};
    // Keeps one decimal more than the widest price mask, and at least 3. From 3, with price masks
    // of 4 and 2 decimals, it becomes max(2, 2, 4, 2) + 1 = 5. Taking 1 off the old value first
    // keeps a repeated call from raising it again, and the result never shrinks.
    masks.computedDecimals = std::max({masks.computedDecimals - 1, 2, masks.mndecprunit, masks.mNDecPrUnie}) + 1;
}

void addAuthorisedBranches(Workstation& ws, Oid company)
{
    const Cursor branches = query(ws, ws.nhHv,
                                  {"select U.RUTILIZADO from UTILIZACAO U, FILIAL_R F"
                                   " where U.RITEM = ? and F.OID = U.RUTILIZADO and F.RESCOPO = ?",
                                   ws.user.m_rUsuario, company});
    // The list is not cleared here, so the branches of each further company are added: "12,15" and
    // 18 give "12,15,18".
    QString& list = ws.user.m_sConjuntoFilialAutorizada;
    for (const Row& branch : branches)
        list += (list.isEmpty() ? "" : ",") + QString::number(branch.integer("RUTILIZADO"));
}

QString reportLogo(const Workstation& ws, const OwnerParameters& stored)
{
    // The company's own parameter goes before the workstation's setting. The path is returned as
    // stored, not as `ws.path` resolves it, so whoever opens the logo has to resolve it again.
    for (const QString& path : {stored.text("LOGO_IMPRESSAO_KORVEL"), readSetting(ws, "Opcoes", "Logotipo", {}, 100)})
        if (QFileInfo{ws.path(path)}.isFile())
            return path;
    return {};
}

} // namespace

Workplace defaultWorkplace(Workstation& ws)
{
    // The branch is linked to its company by RESCOPO. Its OID needs the alias OIDFILIAL, because
    // the company's OID comes in the same row.
    const Cursor place = query(ws, ws.nhHv,
                               {"select T1.OID as OIDFILIAL, T3.OID from UTILIZACAO T2, FILIAL_R T1, EMPRESACAD T3"
                                " where T3.OID = T1.RESCOPO and T1.OID = T2.RUTILIZADO"
                                " and T2.RUNIDADE = ? and T2.RITEM = ?",
                                defaultBranchUse, ws.user.m_rUsuario});
    return {place.integer("OID"), place.integer("OIDFILIAL")};
}

void loadCompanyIdentity(Workstation& ws, Oid company)
{
    // Opened under a name in `ws.areas`, so the row stays within reach of other code after this
    // function returns.
    const Cursor& empresa =
        ws.areas.open("Empresa", query(ws, ws.nhHv, {"select * from EMPRESACAD where OID = ?", company}));
    ws.company.m_rEmpresa = company;
    ws.company.mEmpresa = empresa.trimmed("NOME");
    ws.company.mRSocial = empresa.trimmed("RAZSOC");
    ws.company.mSubDire = ws.company.mEmprAtiv = empresa.trimmed("CODIGO");
}

void fInicializarParametrosPorEmpresa(Workstation& ws, Oid company)
{
    const Frame frame{ws, "fInicializarParametrosPorEmpresa"};
    const ReadOnce settings{ws};
    const OwnerParameters stored{ws, company};

    loadCompanyIdentity(ws, company);
    loadOptions(ws.company, stored);
    montestr(ws, stored.text("ESTR_LOCALFISICO"), Structure::LOC);
    // Needs `mndecprunit` in the masks already, or the computed decimals would be based on an
    // older value.
    setUnitPriceDecimals(ws.masks, stored.number("NDECPRUNIE"));
    addAuthorisedBranches(ws, company);
    ws.company.sLogotipo = reportLogo(ws, stored);
}

} // namespace korvel
