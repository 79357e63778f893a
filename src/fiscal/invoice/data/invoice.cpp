/*
 * Reads an invoice and what its printing needs, in batches that build on one another. The first
 * brings the header with its complement, order and checkout sale; the second uses the header's
 * values to find the branch, the receivables and the payment terms; the third brings the issuer's
 * data. Only then are the print parameters stored in the workstation's branch context and `form`
 * made from them. An invoice without a header stops after the first batch, and the rest stays
 * unread.
 */
#include "fiscal/invoice/data/invoice.h"

#include "datalayer/format/formatting.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/dialect.h"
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

/// "0" at once, "1" in a batch, "2" by hand, as the category that the branch's parameter names.
QString issueMode(const Cursor& category)
{
    // The position in this list is the mode, so the order of the names matters. An unknown name
    // gives an empty text, which is not "0" and so does not count as issuing at once.
    const qsizetype mode = QStringList{"PADEMISNFIMEDIATA", "PADEMISNFEMLOTE", "PADEMISNFMANUAL"}.indexOf(
        category.trimmed("NOMEINTERNO").toUpper());
    return mode < 0 ? QString{} : QString::number(mode);
}

void reloadPrintParameters(Workstation& ws, Oid branch, const Cursor& issueCategory)
{
    const auto parameter = [&](const char* name) { return fObterValorParametro(ws, name, branch); };
    ws.branch.mNumAutNF = parameter("NUMAUTNF");
    ws.branch.mPadEmNFSD = parameter("PADEMISNFSD");
    ws.branch.mLinServ = parameter("LINSERV");
    // A width of 0 becomes 1 and one of 90 becomes 70, so the description column can neither
    // vanish nor outgrow its limit.
    ws.branch.mTamDesPro = std::clamp(wholeNumber(parameter("TAMDESCPRO")), 1, widestDescription);
    ws.branch.mMensPag = parameter("MENSPAG");
    ws.branch.mPadEmisNF = issueMode(issueCategory);
    ws.branch.nTamDescCM = wholeNumber(parameter("TAMANHO_DESCRICAO_MENSAGEM_NF"));
}

// Takes several values from the branch context that `reloadPrintParameters` fills, so it must run
// after it. A positive form length or `mdescmerc` already on the workstation wins over the
// fallback.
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
    : ws{ws}, numOrd{numOrd}, psistema{std::move(psistema)}, options{options}
{
    // The order and the sale are found through the header, so that they come with it.
    Reads company{ws, ws.nhEmpresa};
    company.add({"select * from NFSAIDACAD where NUMORD = ?", numOrd}, NFSaida);
    company.add({"select * from COMPLNFFAT where NUMORD = ?", numOrd}, ComplNF);
    company.add({"select * from PEDICLICAD where NUMPED in"
                 " (select NUMPED from NFSAIDACAD where NUMORD = ? and NUMPED not in (0, 7))",
                 numOrd},
                curPedicli);
    if (isOfCheckout())
        company.add(
            {"select * from VENDASSCAD where NUMORD in (select NORDVEN from NFSAIDACAD where NUMORD = ?)", numOrd},
            Vendass);
    company.run();
    if (NFSaida.isEmpty())
        return;
    if (!isSet(order()))
        curPedicli = {};

    Reads objects{ws, ws.nhHv};
    objects.addOnce(
        {"select * from FILIALCAD where CODEMPRESA = ? and FILIAL = ?", ws.company.mEmprAtiv, NFSaida["FILIAL"]},
        filiais);
    // Joins the same batch. For a checkout invoice the sale names the document of the receivables,
    // otherwise the header does; both come from the batch before.
    readReceivables(objects, (isOfCheckout() ? Vendass : NFSaida).integer("OIDDOCDEORIGEM"));
    if (!NFSaida["CODNATOP"].isEmpty())
        objects.add({"select OID as CODNATOP, NOME as DESNATOP from CATEGORIA_R where OID = ?", NFSaida["CODNATOP"]},
                    natoper);
    // Kept for the layout, which asks for the name as it prints it.
    Cursor paymentTerms;
    objects.addOnce(paymentTermsSearch(), paymentTerms);
    objects.run();
    // Without receivables the whole invoice counts as one instalment.
    firstInstalment = ContaaReceber.isEmpty() ? NFSaida.number("VALCONTAB") : ContaaReceber.number("VALORNAMOEDA1");

    Cursor issueCategory, address, phone, registration;
    objects.addOnce({"select NOMEINTERNO from CATEGORIA where OID = ?",
                     leadingInteger(fObterValorParametro(ws, "PADEMISNF", branch()))},
                    issueCategory);
    objects.add(addressSearch(ws, branch()), address);
    objects.add(phoneSearch(branch()), phone);
    objects.add(stateRegistrationSearch(branch()), registration);
    objects.run();
    issuer = {firstAddressIn(address), communicationIn(phone), stateRegistrationIn(registration)};
    reloadPrintParameters(ws, branch(), issueCategory);
    form = formSettingsOf(*this);
}

bool Invoice::isOfDeposit() const
{
    // A code with no leading number, or with 0, is a deposit's, except "00": "D1" gives true, "01"
    // and "00" give false.
    return leadingInteger(NFSaida.text("FILIAL")) == 0 && !NFSaida.is("FILIAL", "00");
}

Decimal Invoice::otherExpenses() const
{
    // The column is optional; a header without it has no such expenses.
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

// Reads the receivables again in an exchange of their own, and leaves `firstInstalment` as it was.
void Invoice::readReceivables(Oid document)
{
    Reads objects{ws, ws.nhHv};
    readReceivables(objects, document);
    objects.run();
}

void Invoice::readReceivables(Reads& objects, Oid document)
{
    // Without a document, a query for no rows still gives the cursor its columns, and as its text
    // does not vary, `addOnce` can keep it.
    if (isSet(document))
        objects.add({"select * from CONTAARECEBER_R where RDOCDEORIGEM = ? order by OID", document}, ContaaReceber);
    else
        objects.addOnce(SqlSintaxeNRegistros(ws, "CONTAARECEBER_R", 0), ContaaReceber);
}

void Invoice::showResellerShares()
{
    const int count = ContaaReceber.rowCount();
    // The empty case must leave here, because the total is divided by `count` below.
    if (!options.resellerSale || count == 0 ||
        fObterValorParametro(ws, "ORCAMENTO_COM_REVENDA", ws.company.m_rEmpresa) != "S")
        return;

    const Decimal total = NFSaida.number("VALCONTAB");
    // Truncating leaves the odd cents to the first row: 100.00 in 3 gives a share of 33.33, and
    // the first row gets 100.00 - 66.66 = 33.34, so the rows still add up to the total.
    const Decimal share = TRUNCA(total / count, 2);
    for (int row = 1; row <= count; ++row)
        ContaaReceber.setAt(row, "VALORNAMOEDA1", row == 1 ? total - share * (count - 1) : share);
    // The whole total, and not the share that row 1 has just received.
    firstInstalment = total;
}

} // namespace korvel::invoice
