/*
 * Turns the planned payments of an order's invoices into cash-box entries, titles and payables to
 * a reseller. For each payment, gerdocumenre first asks wouldExceedTheSale; recordPayment then
 * applies the exceptions, resolves the document and chooses between entry, title and payable. The
 * exceptions and the resolved document change the row of run.planned, so later steps see another
 * payment than was planned, and the order of these calls matters. OrderRun carries what passes
 * from one payment to the next: the customer, the instalment count, the cheque information and a
 * payable put off until the end. Titles are sorted into two lists, whose stages are set last.
 */
#include "credit/persons/getters.h"
#include "credit/terms/instalments.h"
#include "datalayer/services/operation_types.h"
#include "datalayer/services/parameters.h"
#include "platform/value/text.h"
#include "sales/documents/document_logs.h"
#include "sales/documents/title_numbers.h"

namespace korvel {
namespace {

/// `DOCDEORIGEM.STATUSEMISSAO` of an order's titles.
constexpr int issuedByInvoicing = 3;

/// Under a cash condition, the payments without a title share one payable to the reseller.
struct SinglePayable {
    // The row of PrevCliVen that the walk must return to when the payable is written.
    int row;
    Oid document;
};

struct OrderRun : DocumentRun {
    OrderRun(Workstation& ws, Sale& sale, const InvoicedSale& invoiced)
        : DocumentRun{ws, sale, invoiced}, pcInfCheque{sale.pcInfCheque}
    {
    }

    // A reference into the caller's sale, because the base class sees that sale as const. Taking
    // the information here empties it for the caller too.
    std::optional<QString>& pcInfCheque;
    // Debtor of the titles that no finance company takes over. keepPostDated may replace it during
    // the walk, and the payments after that then use the new one.
    Oid customer = isSet(invoiced.customer) ? invoiced.customer : oid::none;
    // Counts the titles numbered after the order; those with a number of their own do not move it.
    int instalments = 0;
    /// Set when the payment condition is cash and the reseller is owed anything.
    std::optional<DateTime> latestCashPayment;
    std::optional<SinglePayable> singlePayable;
    std::vector<Oid> forecasts;
    std::vector<Oid> effectiveTitles;
};

/// How a payment's title departs from the usual. Either exception keeps the title a forecast.
struct Exceptions {
    // When set, it becomes the title's debtor in place of the customer.
    std::optional<Oid> financeCompany;
    // When set, it replaces the resolved document as the title's type; the reseller's payable and
    // the settlement keep the document.
    std::optional<Oid> documentType;
};

bool isReceivedOnDelivery(const Record& payment)
{
    return payment.integer("RECDOCENTREGA") == 1;
}

/// Planned as paid at the sale, but taken by the driver.
bool isCashOnDelivery(const Record& payment)
{
    return isPaidAtSale(payment) && isReceivedOnDelivery(payment);
}

bool isFinanced(const Record& payment)
{
    return payment.integer("TIPODOC") == oid_tipo_fin;
}

DateTime latestPlannedDate(const Cursor& payments)
{
    DateTime latest;
    for (const Row& payment : payments)
        latest = std::max(latest, payment.dateTime("DTPREV"));
    return latest;
}

// The information given with the sale is used once, by the first entry or title that asks, and
// later ones take INFOCHEQUE from their own row. When one payment gets both an entry and a title,
// the entry is written first and so has it.
QString takeChequeInformation(OrderRun& run)
{
    return trimRight(std::exchange(run.pcInfCheque, std::nullopt).value_or(run.planned.text("INFOCHEQUE")));
}

/// An order invoiced in several runs brings its payments each time, and these two kinds would be charged again.
bool wouldExceedTheSale(const DocumentRun& run)
{
    Workstation& ws = run.ws;
    const Cursor& payment = run.planned;
    const bool mayRepeat =
        (payment.is("TIPOPAR", "0") && isReceivedOnDelivery(payment)) ||
        (ws.ecf.glECF && payment.is("TIPOPAR", "2") && payment.integer("TIPODOC") == oid_tipo_chequepre);
    // Without the sale's document there is nothing to compare with, and the payment is recorded.
    if (!mayRepeat || !isSet(run.sale.nOIDDocVenda))
        return false;

    const Cursor titles =
        query(ws, ws.nhHv,
              {"select count(*) as QTD, sum(VALORNAMOEDA1) as VALOR from CONTAARECEBER_R where RDOCDEORIGEM = ?",
               run.sale.nOIDDocVenda});
    // No titles yet means that this is the first run for the sale, so the payment cannot be a
    // repeat.
    if (titles.integer("QTD") == 0)
        return false;
    const Cursor sale =
        query(ws, ws.nhHv, {"select VALORNAMOEDA1 from DOCDEORIGEM_R where OID = ?", run.sale.nOIDDocVenda});
    // With a sale of 500 and titles of 300, a payment of 200 still fits and one of 250 is skipped.
    // If the sale's value cannot be read, the payment is recorded.
    return !sale.failed() && payment.number("VALPREV") + titles.number("VALOR") > sale.number("VALORNAMOEDA1");
}

/// The bank two scopes above an account, or else the account itself.
Oid bankOf(Workstation& ws, Oid account)
{
    // The inner joins yield no row when either scope above the account is missing, and the account
    // then stands in for the bank.
    const Cursor bank = query(ws, ws.nhHv,
                              {"select b.OID from CAIXABANCARIA_R c join ITEM a on a.OID = c.RESCOPO"
                               " join PESSOABANCARIA_R b on b.OID = a.RESCOPO where c.OID = ?",
                               account});
    return isSet(bank.integer("OID")) ? bank.integer("OID") : account;
}

// Follows the instalment to its payment plan and takes the plan's document type. A carnê or a
// cheque of either kind becomes its financed counterpart, another type stays as it is, and no type
// gives oid_tipo_fin.
Oid financedDocumentType(Workstation& ws, Oid planInstalment)
{
    const Oid type = query(ws, ws.nhHv,
                           {"select p.RTIPODEDOCUMENTO from CARENCIAPARCELA c"
                            " join PARCELAPLANO i on i.OID = c.RPARCELAPLANO"
                            " join PLANODEPAGAMENTO p on p.OID = i.RPLANODEPAGAMENTO where c.OID = ?",
                            planInstalment})
                         .integer("RTIPODEDOCUMENTO");
    switch (type) {
    case oid_tipo_carne: return oid_tipo_fincarne;
    case oid_tipo_che:
    case oid_tipo_chequepre: return oid_tipo_fincheque;
    default: return isSet(type) ? type : oid_tipo_fin;
    }
}

/// The finance company pays in the customer's place: its own amount, after its term, into the account agreed with it.
Exceptions passToFinanceCompany(DocumentRun& run)
{
    Workstation& ws = run.ws;
    Cursor& payment = run.planned;
    const Oid company = payment.integer("OIDCLIENTE");
    const int term = fObterValorDadoAdicional(ws, company, oid_aditivo_prazo_pagto, DatumType::Number).number().toInt();
    const Oid account =
        query(ws, ws.nhHv, {"select RPESSOA from ADITIVOFAIXA where RFILIAL = ? and RITEM = ?", run.branch, company})
            .integer("RPESSOA");

    // The new values are worked out from the old row before set is called, so DTPREV is still the
    // planned date to which the term is added. TIPOPAR "2" takes the payment out of those paid at
    // the sale: it is not entered in the cash box as such, and its title is not settled at once.
    payment.set({{"TIPOPAR", "2"},
                 {"VALPREV", payment["VALREC"]},
                 {"DTPREV", payment.date("DTPREV") + term},
                 {"LOCALPORTA", bankOf(ws, account)},
                 {"CONTAPORTA", account}});
    return {company, financedDocumentType(ws, payment.integer("RCARENCIAPARCELA"))};
}

// The finance company goes first, because its result is assigned as a whole and would wipe out a
// type set before. A payment that is both financed and received on delivery thus keeps the company
// and gets the type of the delivery parameter. A parameter of 0 or less changes nothing.
Exceptions applyExceptions(DocumentRun& run)
{
    Exceptions exceptions;
    if (isFinanced(run.planned) && run.planned.is("TIPOPAR", "0"))
        exceptions = passToFinanceCompany(run);
    if (isReceivedOnDelivery(run.planned)) {
        const Oid type = numberParameter(run.ws, "TIPODOC_RECEBIMENTOENTREGA", run.ws.company.m_rEmpresa).toInteger();
        if (type > 0)
            exceptions.documentType = type;
    }
    return exceptions;
}

/// A post-dated cheque needs a debtor, also on a sale that had no customer so far.
void keepPostDated(OrderRun& run)
{
    const Cursor customer =
        query(run.ws, run.ws.nhHv, {"select OID from CLIENTECAD where OID = ?", customerOrDefault(run)});
    // A failed query leaves the customer as it was; a customer that is not in CLIENTECAD becomes
    // none.
    if (!customer.failed())
        run.customer = customer.isEmpty() ? oid::none : customer.integer("OID");
    // Brings the order's own row in line with resolveDocument, which changed TIPOPAR in the cursor
    // alone.
    updatePlannedPayment(run, {{"TIPOPAR", "2"}, {"TIPODOC", oid_tipo_chequepre}});
}

// Cheques and financed payments, by type or by parent type, bear the number on the payment or else
// the invoice's. Other titles bear branch, order and instalment suffix: order 1234 of branch 01
// gives "01/1234" and the suffix for the count so far.
QString titleNumber(OrderRun& run, const PaymentDocument& document)
{
    const auto bearsItsOwnNumber = [](Oid type) {
        return type == oid_tipo_che || type == oid_tipo_chequepre || type == oid_tipo_fin;
    };
    const QString ofOrder = run.invoiced.pfilial + "/" + QString::number(run.invoiced.pnumped);
    const QString number = bearsItsOwnNumber(document.oid) || bearsItsOwnNumber(document.parent)
                               ? ownNumberOr(run.planned, run.invoiced.pnfsai)
                               : ofOrder + instalmentSuffix(run.ws.branch, ++run.instalments);
    // Cash on delivery bears the order's number without a suffix. The choice comes after the
    // number is built, so the instalment count may have moved on all the same.
    return isCashOnDelivery(run.planned) ? ofOrder : number;
}

// On a manual note, where the parameter is "S", the title takes the operation type of the order
// and not the invoice's. The lookup moves tipoper, and a successful one leaves it there, so the
// history of the settlement and the types of later titles follow the order's type too.
Oid titleOperationType(const DocumentRun& run, Oid documentType)
{
    Workstation& ws = run.ws;
    const bool isManualNote = !isBlank(run.sale.mNumNFManual) || run.sale.plNotaSemNum;
    if (!isManualNote || !isSet(run.planned.integer("NUMPED")) ||
        fObterValorParametro(ws, "UTILIZA_TPO_ORCAMENTO_NOTAMANUAL", run.branch) != "S")
        return operationTypeOfTitles(ws, documentType);

    // Kept before the lookup, which moves tipoper off the invoice's type. If the order's type is
    // not found, this OID brings the cursor back, and the return below reads the restored row.
    const Oid ofInvoice = ws.areas["tipoper"].integer("OID");
    const Cursor order =
        query(ws, ws.nhEmpresa, {"select TPO from PEDICLICAD where NUMPED = ?", run.planned["NUMPED"]});
    const Cursor& tipoper = operationType(ws, order.text("TPO"));
    if (tipoper.atEnd())
        operationType(ws, ofInvoice);
    return tipoper.integer("OID");
}

bool isReseller(Workstation& ws, Oid person)
{
    return !queryOnce(ws, ws.nhHv,
                      {"select OID from CLASSIFICACAO where RITEM = ? and RCATEGORIA = ?", person, oid::roleReseller})
                .isEmpty();
}

// On a reseller's sale, the customer represents the sale when classed as a reseller, or else the
// reseller named on the order. On other sales a financed payment names the customer here, because
// the title's debtor may be the finance company.
Oid representativeOf(const DocumentRun& run)
{
    const Oid customer = run.order.integer("CODCLIE");
    if (run.order.is("TIPOVENDA", "R"))
        return isReseller(run.ws, customer) ? customer : run.order.integer("OIDREVENDA");
    return isFinanced(run.planned) ? customer : oid::none;
}

Title titleOf(OrderRun& run, const QString& number, Oid type, const Exceptions& exceptions)
{
    Workstation& ws = run.ws;
    const Cursor& payment = run.planned;
    Title title =
        plannedTitle(run, exceptions.financeCompany.value_or(run.customer), type, titleOperationType(run, type));
    title.item.codigo = number;
    title.item.observacao = takeChequeInformation(run);
    title.document.representative = representativeOf(run);
    title.document.issueStatus = issuedByInvoicing;

    // plannedTitle took the address from the order, which is the customer's. The bill goes to the
    // company, so its own billing address replaces it, or none if it has none.
    if (exceptions.financeCompany) {
        const Oid address = firstAddress(ws, *exceptions.financeCompany, billingAddress).oid;
        title.document.address = isSet(address) ? address : oid::none;
    }
    // Corrects the kind that plannedTitle chose from TIPOPAR alone. A payment that meets neither
    // condition keeps that kind.
    if (payment.is("TIPOPAR", "2") || !payment["RECDOCENTREGA"].isEmpty())
        title.receivable.dueKind = oid::dueOnTerm;
    else if (!isPaidAtSale(payment))
        title.receivable.dueKind = oid::none;
    if (isCashOnDelivery(payment)) {
        title.item.nome = payment.trimmed("NUMDOC") + "/" + itemName(ws, payment.integer("TIPODOC"));
        title.receivable.stage = titleStage::forecast;
    }
    return title;
}

// For a financed payment the row also gets the number of instalments and the largest of them:
// instalments of 100, 100 and 101 give NUMPARC 3 and VALPARC 101. If they cannot be read, the link
// to the title is still written.
void linkPlannedPayment(const DocumentRun& run, Oid title)
{
    ColumnValues values{{"RDOCDEORIGEM", title}};
    if (isFinanced(run.planned)) {
        const Cursor plan = query(
            run.ws, handleOf(run.ws, "PREVPARCELA"),
            {"select count(*) as QTD, max(VALOR) as VALOR from PREVPARCELA where RITEMPREV = ?", run.planned["ITEM"]});
        if (!plan.failed())
            values.insert(values.end(), {{"NUMPARC", plan["QTD"]}, {"VALPARC", plan["VALOR"]}});
    }
    updatePlannedPayment(run, values);
}

void writeTitle(OrderRun& run, const PaymentDocument& document, const Exceptions& exceptions)
{
    Workstation& ws = run.ws;
    const QString number = titleNumber(run, document);
    const Oid type = exceptions.documentType.value_or(document.oid);
    const Title rows = titleOf(run, number, type, exceptions);
    const Oid title = insertReceivable(ws, rows.item, rows.document, rows.receivable);
    const bool staysForecast = !run.planned["RECDOCENTREGA"].isEmpty() || exceptions.documentType;
    (staysForecast ? run.forecasts : run.effectiveTitles).push_back(title);

    linkPlannedPayment(run, title);
    if (const TitleCharge charge = chargeOf(ws, type); !charge.value.isZero())
        writeCharge(ws, title, charge);
    payReseller(run, document.oid, number, title);
    // The seller is recorded with a share of 0 per cent; gerdocumen writes the commission here.
    if (!run.order["CODVEND"].isEmpty())
        writeSellerShare(ws, title, sellerPerson(ws, run.order.text("CODVEND")), 0);
    // Money that the driver collects is not in yet, so such a title stays open.
    if (isPaidAtSale(run.planned) && !isReceivedOnDelivery(run.planned))
        settleAtOnce(run, {title, number, number, document.oid, rows.document.operationType}, run.invoiced.pnfsai);
}

void payResellerWithoutTitle(OrderRun& run, Oid document)
{
    // With no single payable to form, each payment without a title gets its own.
    if (!run.latestCashPayment)
        return payReseller(run, document, run.invoiced.pnfsai);

    // When every payment of the latest date has a title, the last payment of all must stand for the untitled ones.
    const bool isLast = run.reseller.paymentNumber == run.reseller.paymentCount;
    // The first untitled payment of the latest date is chosen and later ones leave it in place.
    // With untitled payments on days 5, 10 and 10, the second is kept.
    if (!run.singlePayable && (run.planned.dateTime("DTPREV") == run.latestCashPayment || isLast)) {
        // It is put off as one more payment after the last, and so takes all that the titles leave over.
        run.singlePayable = {run.planned.rowNumber(), document};
        ++run.reseller.paymentCount;
    }
}

/// After a skipped payment it does not count as the last, since the remainder holds that payment's share too.
void writeSinglePayable(OrderRun& run)
{
    run.planned.goTo(run.singlePayable->row);
    payReseller(run, run.singlePayable->document, run.invoiced.pnfsai);
}

// The exceptions come before the document, because a finance company changes the type, value and
// date of the payment that the later steps read. The tests for the cash box follow both, so they
// go by the changed row.
void recordPayment(OrderRun& run)
{
    if (run.sale.glRotinaGeraNF)
        logRepeatedInvoicing(run);
    const Exceptions exceptions = applyExceptions(run);
    const PaymentDocument document = resolveDocument(run);
    if (document.turnedPostDated)
        keepPostDated(run);

    const Cursor& payment = run.planned;
    // A card payment goes into the cash box even when it is not planned as paid at the sale.
    const bool goesToCashBox = isPaidAtSale(payment) || payment.integer("TIPODOC") == oid_tipo_car;
    if (goesToCashBox && !isReceivedOnDelivery(payment))
        writeCashEntry(run, document.oid, payment.number("VALPREV"),
                       {{"HIST1", takeChequeInformation(run)}, {"RITEMPREV", payment["ITEM"]}});

    if (!goesToCashBox || run.sale.lcheck_out_simplificado || isCashOnDelivery(payment))
        writeTitle(run, document, exceptions);
    else
        payResellerWithoutTitle(run, document.oid);
    // Counts recorded payments, not rows: one that wouldExceedTheSale holds back does not advance
    // it.
    ++run.reseller.paymentNumber;
}

} // namespace

void gerdocumenre(Workstation& ws, Sale& sale, const InvoicedSale& invoiced)
{
    const Frame frame{ws, "gerdocumenre", CallLevel::Kind::Program};
    OrderRun run{ws, sale, invoiced};
    // Taken before the walk, while the dates are still as planned; a finance company's term may
    // move them later.
    if (!run.owedToReseller.isZero() && fFormaDePagarAVista(ws, run.order.integer("RFORMADEPAGAR")))
        run.latestCashPayment = latestPlannedDate(run.planned);

    const KeepRow keep{run.planned};
    for (const int row : run.planned.visibleRows()) {
        run.planned.goTo(row);
        if (!wouldExceedTheSale(run))
            recordPayment(run);
    }
    // Has to wait for the end of the walk, when the titled payments have had their shares and the
    // rest is known.
    if (run.singlePayable)
        writeSinglePayable(run);
    // Either list may be empty, in which case setStage does nothing.
    setStage(ws, run.forecasts, titleStage::forecast);
    setStage(ws, run.effectiveTitles, titleStage::effective);
}

} // namespace korvel
