#include "fiscal/invoice/data/invoice.h"

#include "datalayer/format/formatting.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel::invoice {
namespace {

constexpr int usualFormLength = 66;
constexpr int widestDescription = 70;

int wholeNumber(const QString& text)
{
    return leadingNumber(text).toInt();
}

/// "0" at once, "1" in a batch, "2" by hand.
QString issueMode(Workstation& ws, Oid branch)
{
    const Oid category = leadingInteger(fObterValorParametro(ws, "PADEMISNF", branch));
    const QString name =
        queryOnce(ws, ws.nhHv, {"select NOMEINTERNO from CATEGORIA where OID = ?", category}).trimmed("NOMEINTERNO");
    const qsizetype mode =
        QStringList{"PADEMISNFIMEDIATA", "PADEMISNFEMLOTE", "PADEMISNFMANUAL"}.indexOf(name.toUpper());
    return mode < 0 ? QString{} : QString::number(mode);
}

void reloadPrintParameters(Workstation& ws, Oid branch)
{
    const auto parameter = [&](const char* name) { return fObterValorParametro(ws, name, branch); };
    ws.branch.mNumAutNF = parameter("NUMAUTNF");
    ws.branch.mPadEmNFSD = parameter("PADEMISNFSD");
    ws.branch.mLinServ = parameter("LINSERV");
    ws.branch.mTamDesPro = std::clamp(wholeNumber(parameter("TAMDESCPRO")), 1, widestDescription);
    ws.branch.mMensPag = parameter("MENSPAG");
    ws.branch.mPadEmisNF = issueMode(ws, branch);
    ws.branch.nTamDescCM = wholeNumber(parameter("TAMANHO_DESCRICAO_MENSAGEM_NF"));
}

FormSettings formSettingsOf(const Invoice& invoice)
{
    Workstation& ws = invoice.ws;
    const BranchContext& loaded = ws.branch;
    const auto parameter = [&](const char* name) { return fObterValorParametro(ws, name, invoice.branch()); };
    return {.mlinform = ws.printing.mlinform > 0 ? ws.printing.mlinform : usualFormLength,
            .mdescmerc = loaded.mDescMerc > 0 ? loaded.mDescMerc : wholeNumber(parameter("DESCMERC")),
            .mtamdespro = loaded.mTamDesPro,
            .ntamdesccm = loaded.nTamDescCM,
            .nctexliv = std::max(wholeNumber(parameter("NCTEXLIV")), 0),
            .mnumautnf = loaded.mNumAutNF == "S",
            .mpaginanf = invoice.parameter(loaded.mPaginaNF, "PAGINANF") == "S",
            .mservdife = invoice.parameter(loaded.mServDifE, "SERVDIFE") == "S",
            .menlocdif = parameter("MENLOCDIF") == "S",
            .issuesAtOnce = loaded.mPadEmisNF == "0",
            .mmensag = parameter("MENSAG"),
            .mmenspag = loaded.mMensPag};
}

} // namespace

Invoice::Invoice(Workstation& ws, std::int64_t numOrd, QString psistema, const InvoicePrintOptions& options)
    : ws{ws}, numOrd{numOrd}, psistema{std::move(psistema)}, options{options},
      NFSaida{query(ws, ws.nhEmpresa, {"select * from NFSAIDACAD where NUMORD = ?", numOrd})}
{
    if (NFSaida.isEmpty())
        return;
    filiais = queryOnce(
        ws, ws.nhHv,
        {"select * from FILIALCAD where CODEMPRESA = ? and FILIAL = ?", ws.company.mEmprAtiv, NFSaida["FILIAL"]});
    reloadPrintParameters(ws, branch());
    form = formSettingsOf(*this);

    ComplNF = query(ws, ws.nhEmpresa, {"select * from COMPLNFFAT where NUMORD = ?", numOrd});
    if (isSet(order()))
        curPedicli = query(ws, ws.nhEmpresa, {"select * from PEDICLICAD where NUMPED = ?", order()});
    if (isOfCheckout())
        Vendass = query(ws, ws.nhEmpresa, {"select * from VENDASSCAD where NUMORD = ?", NFSaida["NORDVEN"]});

    readReceivables((isOfCheckout() ? Vendass : NFSaida).integer("OIDDOCDEORIGEM"));
    firstInstalment = ContaaReceber.isEmpty() ? NFSaida.number("VALCONTAB") : ContaaReceber.number("VALORNAMOEDA1");
}

bool Invoice::isOfDeposit() const
{
    return leadingInteger(NFSaida.text("FILIAL")) == 0 && !NFSaida.is("FILIAL", "00");
}

Decimal Invoice::otherExpenses() const
{
    return NFSaida.has("OUTRASDESPESASINCLUSAS") ? NFSaida.number("OUTRASDESPESASINCLUSAS") : Decimal{};
}

Decimal Invoice::goodsAndServices() const
{
    return NFSaida.number("VALCONTAB") - NFSaida.number("VALIPI") - NFSaida.number("VALFRETE") -
           NFSaida.number("VALSEGURO") - NFSaida.number("VALSUBSTRI") - otherExpenses();
}

QString Invoice::parameter(const QString& loaded, const QString& name) const
{
    return isBlank(loaded) ? fObterValorParametro(ws, name, branch()) : loaded.trimmed();
}

void Invoice::readReceivables(Oid document)
{
    ContaaReceber =
        isSet(document)
            ? query(ws, ws.nhHv, {"select * from CONTAARECEBER_R where RDOCDEORIGEM = ? order by OID", document})
            : emptyCursorOf(ws, ws.nhHv, "CONTAARECEBER_R");
}

void Invoice::showResellerShares()
{
    const int count = ContaaReceber.rowCount();
    if (!options.resellerSale || count == 0 ||
        fObterValorParametro(ws, "ORCAMENTO_COM_REVENDA", ws.company.m_rEmpresa) != "S")
        return;

    const Decimal total = NFSaida.number("VALCONTAB");
    const Decimal share = TRUNCA(total / count, 2);
    for (int row = 1; row <= count; ++row)
        ContaaReceber.setAt(row, "VALORNAMOEDA1", row == 1 ? total - share * (count - 1) : share);
    firstInstalment = total;
}

} // namespace korvel::invoice
