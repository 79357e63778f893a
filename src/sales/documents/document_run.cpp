/*
 * Holds the steps with which both document procedures read a planned payment and write its rows.
 * The DocumentRun constructor gathers what is fixed for the sale; after that the functions work on
 * the row where run.planned stands, and some also on the current row of tipoper. resolveDocument
 * comes before the tests and writes that depend on TIPOPAR, since it may change it. plannedTitle
 * fills a title in memory for the caller to complete and insert, and the charge, seller's share
 * and settlement then refer to the inserted title's OID. Titles start in the stage beingWritten
 * until setStage moves them on.
 */
#include "sales/documents/document_run.h"

#include "credit/titles/acts.h"
#include "datalayer/services/operation_types.h"
#include "datalayer/services/parameters.h"
#include "fiscal/rules/standard_history.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

// Additional data of a document type.
constexpr Oid titleOperationType{16437}, chargeType{22735}, chargeValue{22736};
/// `RTIPODECOBRANCA`
constexpr Oid currentAccountCollection{2485};

// Names are compared on this many characters at most. Both sides are cut alike, so a longer name
// still matches its shortened form.
constexpr int documentNameWidth = 30;

Oid orElse(Oid reference, Oid fallback)
{
    return isSet(reference) ? reference : fallback;
}

Decimal numberDatum(Workstation& ws, Oid item, Oid definition)
{
    return fObterValorDadoAdicional(ws, item, definition, DatumType::Number).number();
}

// Cuts before trimming, so blanks that end up at the cut go too. "Cheque  " and "CHEQUE" both
// become "CHEQUE".
QString comparableName(const QString& name)
{
    return name.left(documentNameWidth).trimmed().toUpper();
}

// Moves the shared cursor Documen and leaves it on the row found.
PaymentDocument listedDocument(Workstation& ws, Oid document)
{
    Cursor& documen = ws.areas["Documen"];
    documen.locate("OID", document);
    return {document, comparableName(documen.text("DOCUMEN")), documen.integer("TIPO")};
}

// Any value other than "0" and "1", an empty one included, counts as on term.
Oid dueKindOf(const Record& payment)
{
    return payment.is("TIPOPAR", "0")   ? oid::dueCash
           : payment.is("TIPOPAR", "1") ? oid::dueDownPayment
                                        : oid::dueOnTerm;
}

struct History {
    Oid oid = oid::none;
    QString text;
};

// The operation type's CODHIST decides: without one the settlement gets no history reference and
// an empty text. Otherwise vHistInte composes the text, and the reference is found separately, as
// the history whose NOME begins with the code.
History historyOfSettlement(const DocumentRun& run, const QString& invoiceNumber, const QString& titleNumber)
{
    Workstation& ws = run.ws;
    const QString code = operationType(ws, Oid{ws.areas["tipoper"].integer("OID")}).trimmed("CODHIST");
    if (code.isEmpty())
        return {};

    Cursor HistPad = readStandardHistories(ws);
    HistoryTexts texts;
    if (!HistPad.failed())
        vHistInte(ws, HistPad, code,
                  {.mNumDoc = invoiceNumber,
                   .mNumDocPag = titleNumber,
                   .mDataCont = ws.program.mDataProc,
                   .mDataVenc = ws.program.mDataProc,
                   .mRazSocCli = run.invoiced.mRazSoc,
                   .mNomeClie = run.invoiced.mNomeClie,
                   .mNomeLPo = itemName(ws, ws.user.mLocUsua),
                   .mNumCtaBco = ""},
                  texts);
    HistPad.locate([&](const Record& history) { return beginsWith(history.text("NOME"), code); });
    return {HistPad.integer("OID"), texts.mHist};
}

} // namespace

// Members are initialised in the order of their declaration in the struct, not in the order
// written here. saleDate reads salesRecord, owedToReseller reads order, and reseller reads branch,
// saleDate and planned, so moving a declaration in the header could make one of them read a member
// that is not yet set.
DocumentRun::DocumentRun(Workstation& ws, const Sale& sale, const InvoicedSale& invoiced)
    : ws{ws}, sale{sale}, invoiced{invoiced}, order{ws.areas["PediCliVen"]}, planned{ws.areas["PrevCliVen"]},
      branch{ws.areas["filiais"].integer("OID")},
      salesRecord{query(ws, ws.nhEmpresa,
                        {"select DTVEN, TOTVEN, OIDDOCDEORIGEM from VENDASSCAD where NUMORD = ?", sale.nNordVen})},
      saleDate{salesRecord["DTVEN"].isEmpty() ? ws.program.mDataProc : salesRecord.date("DTVEN")},
      owedToReseller{resellerTotal(order)}, reseller{.branch = branch,
                                                     .saleDocument = sale.nOIDDocVenda,
                                                     .saleDate = saleDate,
                                                     .paymentCount = planned.visibleCount()}
{
}

// Looks the document up by OIDCLIENTE first, so that an administrator or company named on the
// payment goes before the plain type in TIPODOC. The change to TIPOPAR is made in the shared
// cursor, where later steps and the callers see it; TIPODOC stays as it was there.
PaymentDocument resolveDocument(DocumentRun& run)
{
    Cursor& payment = run.planned;
    PaymentDocument document =
        listedDocument(run.ws, orElse(payment.integer("OIDCLIENTE"), payment.integer("TIPODOC")));
    // Strictly later: with a processing date of 10 May, a cheque for 10 May stays as planned and
    // one for 11 May becomes post-dated. A cheque already on term is turned too, since TIPOPAR is
    // not asked.
    if (payment.date("DTPREV") > run.ws.program.mDataProc && isOfKind(run.ws, document, oid_tipo_che)) {
        document = listedDocument(run.ws, oid_tipo_chequepre);
        document.turnedPostDated = true;
        payment.set("TIPOPAR", "2");
    }
    return document;
}

// Compares names, not OIDs, because the document may be listed under an OID that is no type. The
// query takes the types below the given kind whose third character in CAMPOOBRIGATORIO is "1". A
// document without a name matches nothing, even if a type's name were blank.
bool isOfKind(Workstation& ws, const PaymentDocument& document, Oid kind)
{
    const Cursor types = queryOnce(ws, ws.nhHv,
                                   {"select t.NOME from DESCENDENCIA d join TIPODEDOCUMENTO_R t on t.OID = d.RSUB"
                                    " where d.RSUPER = ? and substring(t.CAMPOOBRIGATORIO, 3, 1) = '1'",
                                    kind});
    return !document.name.isEmpty() && std::ranges::any_of(types, [&](const Row& type) {
        return comparableName(type.text("NOME")) == document.name;
    });
}

Oid customerOrDefault(const DocumentRun& run)
{
    const Oid customer = run.order.integer("CODCLIE");
    return isSet(customer) ? customer : numberParameter(run.ws, "CLIENTE_PADRAO_FL", run.branch).toInteger();
}

Oid sellerPerson(Workstation& ws, const QString& codvend)
{
    if (isBlank(codvend))
        return 0;
    return queryOnce(ws, handleOf(ws, "VENDEDOCAD"), {"select RPESSOA from VENDEDOCAD where CODVEND = ?", codvend})
        .integer("RPESSOA");
}

// The fallback is read at the time of the call, so it follows any move of tipoper made earlier in
// the run.
Oid operationTypeOfTitles(Workstation& ws, Oid documentType)
{
    return orElse(numberDatum(ws, documentType, titleOperationType).toInteger(), ws.areas["tipoper"].integer("OID"));
}

// The entry bears the processing date, whereas titles and settlements bear the sale's date. Where
// the payment names no place, the user's own cash box takes the money.
void writeCashEntry(const DocumentRun& run, Oid document, Decimal value, const ColumnValues& further)
{
    Workstation& ws = run.ws;
    const Cursor& payment = run.planned;
    ColumnValues entry{{"NUMORD", run.sale.nNordVen},
                       {"FILIAL", run.order["FILIAL"]},
                       {"NUMPED", run.order["NUMPED"]},
                       {"CODIGO", run.order["CODCLIE"]},
                       {"TPO", run.order["TPO"]},
                       {"LOCALPORTA", orElse(payment.integer("LOCALPORTA"), ws.user.mLocUsua)},
                       {"CONTA", orElse(payment.integer("CONTAPORTA"), oid::none)},
                       {"DOCUMEN", document},
                       {"NUMDOC", payment["NUMDOC"]},
                       {"NUMDOCPAG", payment["NUMDOC"]},
                       {"QUANTPARCELA", payment["NUMPARC"]},
                       {"DATALANC", ws.program.mDataProc},
                       {"DATADISP", ws.program.mDataProc},
                       {"VALLANC", value},
                       {"TIPOLANC", "C"},
                       {"MOEDA", "01"},
                       {"CUS", "0"},
                       {"NUMORDFIS", ""},
                       {"CODUTIL", ""},
                       {"ATUALIZ", 1},
                       {"INTEGRADO", 0},
                       {"PROVIS", 0},
                       {"IMPOGER", 0}};
    // The further columns are appended without a check for repeats, so they must not name a column
    // listed above.
    entry.insert(entry.end(), further.begin(), further.end());
    insert(ws, "LANCHECCXA", entry);
}

// Leaves the code, the series and the remarks to the caller. Debtor and customer are the same
// here; a caller for whom a finance company owes the money passes that company, and replaces the
// address, which is the one on the order.
Title plannedTitle(const DocumentRun& run, Oid debtor, Oid documentType, Oid operationType)
{
    const Cursor& payment = run.planned;
    const Oid cashBox = run.ws.user.mLocUsua;
    return {.item = {.cid = ObjectClass::Receivable, .nome = trimRight(payment.text("COMPLDOC"))},
            .document = {.type = documentType,
                         .operationType = operationType,
                         .situation = oid::titleOpen,
                         .issuer = run.branch,
                         .addressee = debtor,
                         .customer = debtor,
                         .representative = run.order.is("TIPOVENDA", "R") ? run.order.integer("OIDREVENDA") : oid::none,
                         .address = orElse(run.order.integer("CODENDCOB"), oid::none),
                         .paymentCondition = run.order.integer("RFORMADEPAGAR"),
                         .value = payment.number("VALPREV"),
                         .issued = run.saleDate,
                         .arrived = run.saleDate},
            .receivable = {.origin = run.sale.nOIDDocVenda,
                           .due = payment.dateTime("DTPREV"),
                           .dueKind = dueKindOf(payment),
                           .bearer = orElse(payment.integer("LOCALPORTA"), cashBox),
                           .collectionKind = currentAccountCollection,
                           .collectionAccount = orElse(payment.integer("CONTAPORTA"), cashBox),
                           .stage = titleStage::beingWritten}};
}

// Writes to the table and does not set run.planned. A value that later steps of the run must see
// has to be set in the cursor as well, as resolveDocument does with TIPOPAR.
void updatePlannedPayment(const DocumentRun& run, const ColumnValues& values)
{
    update(run.ws, "PREVCLICAD", values, {"ITEM = ?", run.planned["ITEM"]});
}

// Returns both data as found and leaves it to the callers whether a charge is due: gerdocumen goes
// by the type, gerdocumenre by a value other than zero.
TitleCharge chargeOf(Workstation& ws, Oid documentType)
{
    return {numberDatum(ws, documentType, chargeType).toInteger(), numberDatum(ws, documentType, chargeValue)};
}

void writeCharge(Workstation& ws, Oid title, const TitleCharge& charge)
{
    insertDetail(ws, "ENCARGO", {{"RITEM", title}, {"RTIPO", charge.type}, {"VALOR", charge.value}});
}

void writeSellerShare(Workstation& ws, Oid title, Oid seller, Decimal percent)
{
    insertDetail(ws, "DIVISAODAVENDA",
                 {{"RDOCDEORIGEM", title}, {"RVENDEDOR", seller}, {"TIPODEVENDEDOR", 1}, {"PERCENTUAL", percent}});
}

// The reseller's share is worked out from run.reseller and the row of run.planned, so both must be
// on the payment meant when this is called.
void payReseller(DocumentRun& run, Oid document, const QString& billNumber, Oid title)
{
    if (!run.owedToReseller.isZero())
        Gerar_ContaAPagar_Revenda(run.ws, run.reseller, run.order, {run.planned, document, billNumber, title});
}

// The act comes first because the financial fact refers to it by RATOFINANCEIRO. Value and date
// are the same in both, so the cash box shows what the title was settled with.
void settleAtOnce(const DocumentRun& run, const SettledTitle& title, const QString& invoiceNumber)
{
    Workstation& ws = run.ws;
    const Decimal value = run.planned.number("VALPREV");
    const History history = historyOfSettlement(run, invoiceNumber, title.number);
    const Oid act = settleReceivable(ws, title.oid, value, run.saleDate);
    insertObject(ws, {.cid = ObjectClass::FinancialFact, .codigo = title.code, .nome = title.number}, "FATOFINANCEIRO",
                 {{"RATOFINANCEIRO", act},
                  {"RFATOFINANCEIRO", oid::none},
                  {"RFONTEPAGADORA", ws.user.mLocUsua},
                  {"RTIPO", title.document},
                  {"RTPO", title.operationType},
                  {"RMOEDA", ws.masks.mMoedaAtiv},
                  {"RHISTORICO", history.oid},
                  {"HISTORICO", history.text},
                  {"VALOR", value},
                  {"SINAL", 1},
                  {"DATA", run.saleDate},
                  {"DISPONIBILIDADE", run.saleDate},
                  {"EMISSAO", 1},
                  {"TRANSFERENCIA", 0},
                  {"SITUACAO", 1}});
}

// One statement serves all the titles. An empty list is skipped, since "OID in ()" would not be
// valid SQL.
void setStage(Workstation& ws, std::span<const Oid> titles, int stage)
{
    if (!titles.empty())
        update(ws, ws.nhHv, "CONTAARECEBER", {{"SITUACAOPREVISAO", stage}}, {"OID in (?)", ValueList(titles)});
}

} // namespace korvel
