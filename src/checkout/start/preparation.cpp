/*
 * Everything the sale loop relies on is loaded here once, and the part that belongs to a single
 * customer is reset before each one. prepareCheckout reads parameters, opens tables and cursors,
 * and sets up the cheque reader, in an order where later steps use what earlier ones left in the
 * workstation. What stays fixed for the run is returned in Checkout; the rest lives in the shared
 * contexts and work areas. nextCustomer then restores the date and the cursors from that state.
 */
#include "checkout/start/preparation.h"

#include "checkout/start/work_cursors.h"
#include "credit/persons/getters.h"
#include "datalayer/messages.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/sql.h"
#include "platform/cursor/local_table.h"
#include "platform/value/text.h"
#include "sales/hand_off.h"

namespace korvel {
namespace {

constexpr Oid usersCashBox{16139};

struct LegacyTable {
    const char* name;
    const char* unavailable;
    const char* alias = "";
};

// Opened from top to bottom. paramet.est gets the alias ParaEst, under which loadFromTables reads
// and closes it.
constexpr LegacyTable legacyTables[] = {
    {"vendedo.cad", "Tabela de vendedores não está disponível"},
    {"senhven.cad", "Tabela de senhas de permissões não está disponível"},
    {"produto.cad", "Tabela de produtos não está disponível"},
    {"similar.cad", "Tabela de similar não está disponível"},
    {"classif.cad", "Tabela de classificação fiscal não está diponível"},
    {"itemfil.est", "Tabela de itens de estoque não está disponível"},
    {"paramet.est", "Tabela de parâmetros do estoque não está disponível", "ParaEst"},
    {"itemfor.cad", "Tabela de itens de pedido de fornecedor não está disponível"},
    {"pedifor.cad", "Tabela de pedidos de fornecedores não está diponível"},
    {"itemcli.cad", "Arquvo de itens de pedido de cliente não está disponível"},
    {"pedicli.cad", "Tabela de pedidos de clientes não está disponível"},
    {"prevcli.cad", "Tabela de previsões de pedidos de clientes não está disponível"},
    {"tabloca.cad", "Tabela de tabelas de locais físicos não está disponível"},
    {"filiais.cad", "Tabela de Filiais não está disponível"},
    {"TabPara.fat", "Tabela de parametros do faturamento não está disponível"},
    {"texlivr.fat", "Tabela de Texto Livre não está disponível"},
    {"tabtran.fat", "Tabela de Transportadora não está disponível"},
    {"TabMetr.cad", "Tabela de Meios de Transporte não está disponível"},
    {"CadaCFO.Cad", "Tabela de CFOs não está disponível"},
    {"TabRote.cad", "Tabela de roteiros não está disponível"},
    {"complnf.fat", "Arquivo Complementos da Nota Fiscal não está disponível"},
    {"natoper.cad", "Tabela de Natureza de Operacoes não está disponível"},
    {"depfech.cad", "Tabela de Depósitos Fechados não está disponível"},
    {"carvolu.fat", "Tabela de Caracteristica de Volume não está disponível"},
    {"ItNfsai.cad", "Arquivo Itens Notas Fiscais de Saidas não está disponível"},
    {"Nfsaida.cad", "Tabela de Notas Fiscais de Saidas não está disponível"},
    {"tabmens.cad", "Tabela de Tabela de Mensagens não está disponível"},
    {"clafisc.cad", "Tabela de Classificacees Fiscais não está disponível"},
    {"estados.cad", "Arquivo estados nao disponivel"},
    {"parfili.fat", "Tabela de parametros não está disponível"},
    {"foraest.fat", "Tabela de produtos Fora Estoque não está disponível"},
    {"basecal.fat", "Tabela de Base de Calculo reduzida não está disponível"},
    {"fornfis.fat", "Arquivo Formatado da Nota Fiscal não está disponível"},
};

// A value of 3 gives the mask "999,999,999.999". A missing column, zero or a negative number keeps
// the two decimals from DefinindoVariaveisPublicas, which therefore has to run first.
void loadPriceDecimals(Workstation& ws)
{
    const Cursor& paramet = legacyTable(ws, "paramet.cad");
    const int decimals = paramet.has("NDECPRUNIT") ? paramet.number("NDECPRUNIT").toInt() : 0;
    if (decimals <= 0)
        return;
    ws.masks.mndecprunit = decimals;
    ws.masks.mmascprunit = "999,999,999." + QString(decimals, '9');
}

bool openLocalFile(Workstation& ws, const QString& file, const QString& alias, const QString& unavailable)
{
    // An area that is already open is kept as it is, and its file is not read again.
    if (ws.areas.isOpen(alias))
        return true;
    // A missing file is not opened at all; the default Cursor goes through the same failure test
    // as a file that could not be read.
    Cursor table = QFile::exists(ws.path(file)) ? openLocalTable(ws.path(file)) : Cursor{};
    if (table.failed()) {
        aviso(ws, unavailable);
        return false;
    }
    ws.areas.open(alias, std::move(table), file);
    return true;
}

bool openLegacyTables(Workstation& ws)
{
    // all_of stops at the first table that fails, so the user sees one message and the remaining
    // tables stay unopened.
    return std::ranges::all_of(legacyTables, [&ws](const LegacyTable& table) {
        const bool isOpen = abrearq(ws, table.name, OpenMode::Shared, table.alias);
        if (!isOpen)
            aviso(ws, table.unavailable);
        return isOpen;
    });
}

// Needs the legacy tables open. ParaEst serves for digref alone and is closed at once, while
// parfili stays open, searched for the working branch.
void loadFromTables(Workstation& ws)
{
    ws.branch.mdigref = ws.areas["ParaEst"].trimmed("digref");
    ws.areas.close("ParaEst");

    const Oid branch = workingBranch(ws).integer("OID");
    ws.branch.mestfil = firstAddress(ws, branch).state;
    ws.branch.mserie = fObterValorParametro(ws, "SERIE", branch);
    ws.company.mnovalegis = "S";
    ws.areas["parfili"].locate("FILIAL", ws.branch.mFilUsua);
}

} // namespace

Oid configuredCashBox(Workstation& ws)
{
    return fObterValorDadoAdicional(ws, ws.user.m_rUsuario, usersCashBox, DatumType::Number).integer();
}

// PERTOCHEQUE is read first because AberturaArquivos opens confcdl only for a known model, and the
// set-up in turn needs that area. A table that cannot be opened ends the preparation, but a reader
// that fails only leaves lativaimpcheque false.
std::optional<Checkout> prepareCheckout(Workstation& ws, CheckReader& reader)
{
    Checkout checkout;
    // Upper case lets a parameter stored as "s" match model "S".
    checkout.cusapertocheque = fObterValorParametro(ws, "PERTOCHEQUE").toUpper();
    const bool hasReader = isReaderModel(checkout.cusapertocheque);
    if (hasReader)
        RegistrandoFuncoesDLLPerto(reader, checkout.cusapertocheque);

    DefinindoVariaveisPublicas(ws, checkout);
    if (!AberturaArquivos(ws, checkout))
        return std::nullopt;

    ws.company.mnffat = legacyTable(ws, "paramet.cad").number("nffatura") == 1;
    checkout.lcheck_out_simplificado =
        fObterValorParametro(ws, "CHECKOUTSIMPLIFICADO", ws.branch.m_rFilialDefault) == "S";
    // Without a reader the set-up is not even tried, so the user gets no message about a device
    // that is not configured.
    checkout.lativaimpcheque = hasReader && setUpCheckReader(ws, reader);
    return checkout;
}

void DefinindoVariaveisPublicas(Workstation& ws, Checkout& checkout)
{
    BranchContext& branch = ws.branch;
    const auto text = [&](const char* name) { return fObterValorParametro(ws, name, branch.m_rFilialDefault); };
    // Converts only the leading number of the parameter's text.
    const auto number = [&](const char* name) { return leadingNumber(text(name)).toInt(); };

    branch.mDuplINF = text("DUPLINF");
    branch.mCodFilDup = text("CODFILDUPL");
    branch.mDesdobDup = text("DESDOBDUP");
    branch.mDescMerc = number("DESCMERC");
    branch.mMenLocDif = text("MENLOCDIF");
    branch.mRemTexLiv = text("REMTEXLIV");
    branch.mNLTexLiv = text("NLTEXLIV");
    branch.mNCTexLiv = text("NCTEXLIV");
    // An empty parameter counts as "1".
    if (branch.mNCTexLiv.isEmpty())
        branch.mNCTexLiv = "1";
    // Texts are cut into lines of this width, so it is divided by.
    branch.mTamDesPro = std::max(1, number("TAMDESCPRO"));
    branch.nTamDescCM = number("TAMANHO_DESCRICAO_MENSAGEM_NF");
    branch.gnareavenfilial = number("CODIGO_AREA_VENDA_FRENTELOJA");

    ws.company.mApuraIpi = fObterValorParametro(ws, "APURA_IPI");
    // Starting values for unit prices; loadPriceDecimals overrides them when the company's table
    // has a positive number of decimals.
    ws.masks.mndecprunit = 2;
    ws.masks.mmascprunit = "999,999,999.99";
    // Taken before any customer is served, because nextCustomer resets the processing date to this
    // value.
    checkout.mDataProcAnterior = ws.program.mDataProc;
}

// Expects the parameters to be loaded already: the reader's model decides about confcdl. The steps
// build on each other, with the tables open before loadFromTables and packFormatter read them.
bool AberturaArquivos(Workstation& ws, Checkout& checkout)
{
    const Frame frame{ws, "AberturaArquivos"};
    loadPriceDecimals(ws);
    if (!openLocalFile(ws, "relaven.cad", "relaven", "Tabela de configurações de relatório não está disponível"))
        return false;
    // The result is ignored on purpose of the flow: without confcdl the checkout still opens, and
    // setUpCheckReader later finds no area and reports the reader as unusable.
    if (isReaderModel(checkout.cusapertocheque))
        openLocalFile(ws, "ConfCDL.DBF", "confcdl",
                      "Tabela de configurações da impressora de cheques não está disponível");
    // The hand-off cursors are created only after all the tables have opened.
    if (!openLegacyTables(ws) || !createHandOffCursors(ws))
        return false;
    loadFromTables(ws);

    checkout.formatter = packFormatter(ws.areas["fornfis"]);
    // An empty formatter is only announced; the preparation goes on and still succeeds.
    if (checkout.formatter.formata.isEmpty())
        aviso(ws, "Formatador de Notas Fiscais esta vazio");
    createWorkCursors(ws);
    return true;
}

// Requires AberturaArquivos to have succeeded, since complnf must be open to be cleared. The date
// is reset in the workstation, where a manual note may have changed it for its own sale.
Customer nextCustomer(Workstation& ws, const Checkout& checkout)
{
    ws.program.mDataProc = checkout.mDataProcAnterior;
    createWorkCursors(ws);
    ws.areas["complnf"].clear();
    ws.areas.close("NFDevolucao");

    Customer customer;
    // Copied into the sale because GravNota is handed the sale and not the Checkout.
    customer.sale.mDataProcAnterior = checkout.mDataProcAnterior;
    customer.sale.lcheck_out_simplificado = checkout.lcheck_out_simplificado;
    return customer;
}

// Returns the shared filiais cursor itself, not a copy, so callers should read their fields before
// anything moves it. Whether the branch was found is not reported.
const Record& workingBranch(Workstation& ws)
{
    Cursor& filiais = legacyTable(ws, "filiais.cad");
    filiais.locate("FILIAL", ws.branch.mFilUsua);
    return filiais;
}

} // namespace korvel
