#include "platform/value/text.h"
#include "shell/context/common_steps.h"
#include "shell/context/owner_parameters.h"
#include "shell/front_store/steps.h"

namespace korvel {
namespace {

constexpr Oid oid_areavenda_usuario{20001};
constexpr int widestFreeText = 76;
constexpr int widestDescription = 70;

bool loadInternalBudgetType(Workstation& ws, const OwnerParameters& ofBranch)
{
    QString& type = ws.branch.ctpo_orcamento_interno;
    type = ofBranch.text("TPO_ORCAMENTO_INTERNO");
    if (!ws.areas.isOpen("tipoper") && !openOperationTypes(ws))
        return false;
    Cursor& tipoper = ws.areas["tipoper"];
    tipoper.locate("oid", leadingInteger(type));
    type = tipoper.trimmed("tpo");
    return true;
}

void loadUnitPriceMask(MaskContext& masks, const OwnerParameters& ofCompany)
{
    const int stored = ofCompany.number("NDECPRUNIE");
    const int decimals = stored < 1 || stored > 5 ? 2 : stored;
    masks.mNDecPrUnie = decimals;
    masks.mMascPrUnie = "999,999,999,999." + QString(decimals, '9');
    if (decimals > 1)
        masks.computedDecimals = decimals + 1;
}

void loadCompany(CompanyContext& company, const OwnerParameters& of)
{
    company.mChaveMovim = of.text("CHAVEMOVIM");
    company.mChaveMovimFl = of.textOr("CHAVEMOVIMFL", company.mChaveMovim);
    company.gcpreco_lista_oferta = of.text("PRECO_LISTA_OFERTA");
    company.glPrecoVendaDinamico = of.text("PRECO_VENDA_DINAMICO").startsWith('S');

    company.cProd_Fora_Est = of.text("PROD_SEM_EST");
    company.mOrcConjunto = of.capitals("ORCAMENTO_COM_CONJUNTO");
    company.mParAreaVen = of.capitals("PARAREAVEN");
    company.msenhahistorc = of.capitals("Senha_Historico_Orcamento");
    company.mLiberaCkoSemEst = of.capitals("Libera_CheckOut_Sem_Estoque");
    company.gcliberacancelamentocheckoutecf = of.capitals("SENHA_LIBERA_CANCELAMENTO_ECF");
    company.gncondpagto_troca_posterior = of.reference("CONDPAGTO_TROCA_POSTERIOR");
    company.glbloquear_alteracao_vencimento_parcela = of.capitals("Bloquear_Alteracao_Vencimento_Parcela") == "S";

    company.gcTpoChequeDevolvido = of.text("TPO_CHEQUE_DEV");
    company.gcTipoDocCheDevolvido = of.text("TIPO_DOC_CHEQ_DEV");
    company.gcTrataMensagemCliente = of.text("TRATA_MENSAGEM");

    company.gcOrdenacaoItemNF = of.capitals("ORDENACAO_ITEM_NF");
    company.gdInicioPeriodoValidoLiF = of.date("INICIO_PERIODO_VALIDO_LIVROS_FISCAIS");
    company.gdTerminoPeriodoValidoLiF = of.date("TERMINO_PERIODO_VALIDO_LIVROS_FISCAIS");
}

void loadInvoiceForm(BranchContext& branch, const OwnerParameters& of)
{
    branch.mDescMerE = of.number("DESCMERCE");
    branch.mQuantItem = of.number("QUANTITEM");
    branch.mtamdescpro = of.number("TAMDESCPRO");
    branch.mTamDesPro = std::clamp(branch.mtamdescpro, 1, widestDescription);
    branch.mServDifE = of.text("SERVDIFE");
    branch.mPaginaNF = of.text("PAGINANF");
    branch.mMaiCFPImp = of.text("MAICFPIMP");

    branch.mNCTexLiv = of.text("NCTEXLIV");
    if (leadingNumber(branch.mNCTexLiv) > widestFreeText)
        branch.mNCTexLiv = QString::number(widestFreeText);
    branch.mNCTexLivE = of.text("NCTEXLIVE");
    if (leadingNumber(branch.mNCTexLivE).isZero())
        branch.mNCTexLivE = "1";
    branch.mNLTexLivE = of.text("NLTEXLIVE");

    branch.mMenLocDif = of.text("MENLOCDIF");
    branch.mImprMens = of.text("IMPRMENS");
    branch.mCodMensag = of.text("CODMENSAG");
    branch.mObsSufra = of.text("OBSSUFRA");
    branch.mObsSufra1 = of.text("OBSSUFRA1");
    branch.mObsSufra2 = of.text("OBSSUFRA2");
    branch.mObsSufra3 = of.text("OBSSUFRA3");
}

void loadBranch(BranchContext& branch, const OwnerParameters& of)
{
    loadInvoiceForm(branch, of);
    branch.nContaBol = of.reference("CONTABOLETA");
    branch.mdigref = of.text("DIGREF");
    branch.mNumAutNFE = of.text("NUMAUTNFE");
    branch.mseriee = of.text("SERIEE");
    branch.lImpNFServico = of.text("EMITE_NF_SERVICO") == "S";
    branch.mCodTranPa = of.text("CODTRANPA");
    branch.mCodMetra = of.text("CODMETRA");
    branch.gcInt_CheckFech_Devolucao = of.text("INT_CHECKFECH_DEVOLUCAO");
    branch.gcemitecupomnaofiscalentregafuturalocal = of.capitals("EMITE_CUPOM_NÃO_FISCAL_ENTREGA_FUTURA_LOCAL");
    branch.glecf_avancado = of.capitals("ECF_AVANCADO") == "S";
}

void loadUser(Workstation& ws)
{
    UserContext& user = ws.user;
    const OwnerParameters of{ws, user.m_rUsuario};
    user.mordenafichadecreadiario = of.text("ORDENAFICHADECREDIARIO");
    user.mcliberaorccliente = of.capitals("Libera_Orc_Cliente");
    user.mareavenus = fObterValorDadoAdicional(ws, user.m_rUsuario, oid_areavenda_usuario, DatumType::Number).integer();
    loadDecimalMark(ws);
}

} // namespace

void InicializarParametros(Workstation& ws)
{
    const OwnerParameters ofBranch{ws, ws.branch.m_rFilialDefault};
    ws.branch.mDescMerc = ofBranch.number("DESCMERC");
    ws.branch.mTpoSufra = ofBranch.text("TPOSUFRA");
    if (!loadInternalBudgetType(ws, ofBranch))
        return;

    const OwnerParameters ofCompany{ws, ws.company.m_rEmpresa};
    loadCompany(ws.company, ofCompany);
    loadUnitPriceMask(ws.masks, ofCompany);
    loadBranch(ws.branch, ofBranch);
    loadUser(ws);
    probeSchema(ws, StartUp::FrontStore);
}

} // namespace korvel
