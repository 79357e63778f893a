/*
 * Turns the planned payments of a checkout sale into cash-box entries, titles to receive and
 * payables to a reseller. gerdocumen builds one CheckoutRun, puts run.planned on a row and calls
 * recordPayment, so that row is shared state which the steps read and resolveDocument may change.
 * Money received at the sale passes through receiveAtSale and enter, while writeTitle writes a
 * title with its charge, shares and settlement and collects its OID. The collected titles get
 * their final stage together, after the last payment.
 */
#include "credit/titles/credit_notes.h"
#include "datalayer/services/parameters.h"
#include "platform/value/text.h"
#include "sales/documents/document_logs.h"
#include "sales/documents/return_notes.h"
#include "sales/documents/title_numbers.h"

namespace korvel {
namespace {

/// `TIPODEDOCUMENTO.RFONTEDOVALOR`
constexpr Oid interestSource{2956};

// Commission of the sale's invoices as a percentage of the sale's total: 30 of commission on a
// total of 1200 gives 2.5. A total of zero gives 0, which avoids dividing by it.
Decimal commissionPercent(const DocumentRun& run)
{
    const Decimal total = run.salesRecord.number("TOTVEN");
    if (total.isZero())
        return 0;
    const Cursor invoices =
        query(run.ws, run.ws.nhEmpresa,
              {"select sum(COMISSAO) as COMISSAO from NFSAIDACAD where NORDVEN = ?", run.sale.nNordVen});
    return invoices.number("COMISSAO") * 100 / total;
}

// The initialisers below read ws, branch and planned, which the base class has set up by then.
struct CheckoutRun : DocumentRun {
    using DocumentRun::DocumentRun;

    /// Cash entries and planned payments point to each other only where sales may be received in advance.
    const bool linksPayments =
        !ws.ecf.glECF && fObterValorParametro(ws, "VENDA_RECEBIMENTO_ANTECIPADO", branch).toUpper() == "S";
    TitleNumbers numbers{ws, planned, {invoiced.pfilial, invoiced.pnumped, invoiced.pnfsai, sale.advanceInstalments}};
    /// The return notes that no payment has taken yet; nothing where returned goods are not entered note by note.
    std::optional<std::deque<ReturnNote>> returnNotes =
        sameText(ws.branch.gcInt_CheckFech_Devolucao, "S") ? offeredReturnNotes(ws) : std::nullopt;
    /// Read for the first title.
    std::optional<Decimal> commission;
    std::vector<Oid> titles;
};

Decimal owedByEarlierReceipts(const DocumentRun& run)
{
    const Oid saleDocument = run.salesRecord.integer("OIDDOCDEORIGEM");
    if (!isSet(saleDocument))
        return 0;
    return query(run.ws, run.ws.nhHv,
                 {"select sum(VALORNAMOEDA1) as VALOR from CONTAAPAGAR_R where RDOCDEORIGEM = ?", saleDocument})
        .number("VALOR");
}

bool isInterest(Workstation& ws, Oid chargeType)
{
    return !queryOnce(ws, ws.nhHv,
                      {"select OID from TIPODEDOCUMENTO_R where OID = ? and RSUPER = ? and RFONTEDOVALOR = ?",
                       chargeType, oid::chargeTypes, interestSource})
                .isEmpty();
}

// Links the new entry to its payment by filling RITEMPREV where an entry of this sale has null, 0
// or 7 there. It must follow each write directly: entries of earlier payments are then filled
// already, whereas a later update would credit them to the wrong payment.
void enter(const CheckoutRun& run, Oid document, Decimal value, const ColumnValues& further = {})
{
    writeCashEntry(run, document, value, further);
    if (run.linksPayments)
        update(run.ws, "LANCHECCXA", {{"RITEMPREV", run.planned["ITEM"]}},
               {"NUMORD = ? and (RITEMPREV is null or RITEMPREV in (0, 7))", run.sale.nNordVen});
}

void receiveAtSale(CheckoutRun& run, Oid document)
{
    const Decimal value = run.planned.number("VALPREV");
    if (document == oid_notadecredito)
        Utilizar_Creditos_Cliente(run.ws, run.order.integer("CODCLIE"), value, run.sale.nOIDDocVenda);

    if (run.returnNotes && run.planned.integer("TIPODOC") == oid_tipo_dev) {
        // Each note taken gives an entry of its own, with the note's value and NUMORD. The notes
        // come out of the run's list, so a later payment is offered what is left.
        for (const ReturnNote& note : takeReturnNotes(*run.returnNotes, value))
            enter(run, document, note.value, {{"NUMORDDEV", note.numOrd}});
        fExcluirChaveUnicaNfDEvolucao(run.ws);
    } else {
        enter(run, document, value);
    }
    reportIncompleteEntry(run, document);
}

void writeTitle(CheckoutRun& run, const PaymentDocument& document)
{
    Workstation& ws = run.ws;
    const QString number =
        run.sale.gnConstanteNumDup + run.numbers.ofTitle(run.planned, isOfKind(ws, document, oid_tipo_dup));
    const Oid operationType = operationTypeOfTitles(ws, document.oid);

    Title rows = plannedTitle(run, customerOrDefault(run), document.oid, operationType);
    // The item's code is trimmed; the reseller's bill and the settlement get the number as it was
    // built.
    rows.item.codigo = number.trimmed();
    rows.document.series = isBlank(run.sale.mSerieNFManual) ? ws.branch.mserie : run.sale.mSerieNFManual;
    const Oid title = insertReceivable(ws, rows.item, rows.document, rows.receivable);
    run.titles.push_back(title);

    if (run.linksPayments)
        updatePlannedPayment(run, {{"RDOCDEORIGEM", title}});
    if (const TitleCharge charge = chargeOf(ws, document.oid); isInterest(ws, charge.type))
        writeCharge(ws, title, charge);
    payReseller(run, document.oid, number, title);
    // An optional, so that a commission of 0 also counts as read and is not queried again for the
    // next title.
    if (!run.commission)
        run.commission = commissionPercent(run);
    writeSellerShare(ws, title, sellerPerson(ws, run.invoiced.codvend), *run.commission);
    if (isPaidAtSale(run.planned))
        settleAtOnce(run, {title, rows.item.codigo, number, document.oid, operationType}, run.numbers.invoiceNumber());
}

void recordPayment(CheckoutRun& run)
{
    const PaymentDocument document = resolveDocument(run);
    // Asked after resolveDocument, which may have moved the payment to TIPOPAR "2"; asked earlier,
    // a cheque dated ahead would go into the cash box as money received.
    const bool atSale = isPaidAtSale(run.planned);
    if (atSale)
        receiveAtSale(run, document.oid);

    // A payment received at the sale gets a title as well under lcheck_out_simplificado. Otherwise
    // there is no title number to lend the reseller's payable, and ofPayable supplies one.
    if (!atSale || run.sale.lcheck_out_simplificado)
        writeTitle(run, document);
    else if (!run.owedToReseller.isZero())
        payReseller(run, document.oid, run.numbers.ofPayable(run.planned, document.oid));
    ++run.reseller.paymentNumber;
}

} // namespace

void gerdocumen(Workstation& ws, const Sale& sale, const InvoicedSale& invoiced)
{
    const Frame frame{ws, "gerdocumen"};
    CheckoutRun run{ws, sale, invoiced};
    if (sale.advanceInstalments) {
        // Both values must be in run.reseller before the walk, since payReseller hands that record
        // over with each payment.
        run.reseller.advanceInstalments = sale.advanceInstalments;
        run.reseller.owedEarlier = owedByEarlierReceipts(run);
    }

    const KeepRow keep{run.planned};
    for (const int row : run.planned.visibleRows()) {
        run.planned.goTo(row);
        recordPayment(run);
    }
    setStage(ws, run.titles, sale.gnSituacaoPrevisao.value_or(titleStage::effective));
}

} // namespace korvel
