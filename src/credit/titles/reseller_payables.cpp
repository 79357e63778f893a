/*
 * Splits what the store owes a reseller over the planned payments of a sale and writes one payable
 * for each. Gerar_ContaAPagar_Revenda is called once per payment with the same ResellerRun, in
 * which takeShare adds up the shares. The caller advances paymentNumber between calls, because the
 * last payment is recognised by it and takes the remainder.
 */
#include "credit/titles/reseller_payables.h"

#include "credit/titles/documents.h"
#include "datalayer/format/formatting.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/sql.h"

namespace korvel {
namespace {

/// The payment's part of what is received is itself rounded, to a percentage of two decimals.
Decimal shareOf(Decimal total, Decimal payment, Decimal received, int decimals)
{
    // With 100 owed and a payment of 100 out of 300 received, the percentage is 33.33 and the
    // share 33.33. Three such shares make 99.99, and the missing 0.01 is left to the last payment.
    const Decimal percent = ratioOrZero(payment * 100, received).rounded(2);
    return TRUNCA(total * percent / 100, decimals);
}

/// How many of the order's planned payments are in; not known where sales are not received in advance.
std::optional<std::int64_t> receivedInstalments(Workstation& ws, Oid branch, const Record& order)
{
    if (ws.ecf.glECF || fObterValorParametro(ws, "VENDA_RECEBIMENTO_ANTECIPADO", branch).toUpper() != "S")
        return std::nullopt;
    return query(ws, ws.nhEmpresa,
                 {"select count(*) as QTD from PREVCLICAD where NUMPED = ? and RECEBIDO is not null", order["NUMPED"]})
        .integer("QTD");
}

bool isLastPayment(Workstation& ws, const ResellerRun& run, const Record& order)
{
    // In an advance receipt the last payment of this run need not be the last of the order, so the
    // instalments received must also equal those of the whole order. A count that is not known
    // equals no number, and no remainder is added then.
    return run.paymentNumber == run.paymentCount &&
           (!run.advanceInstalments || receivedInstalments(ws, run.branch, order) == *run.advanceInstalments);
}

Decimal takeShare(Workstation& ws, ResellerRun& run, const Record& order, const Record& planned)
{
    const Decimal total = resellerTotal(order);
    const Decimal share =
        shareOf(total, planned.number("VALPREV"), order.number("VALORREC"), ws.masks.currency().mNDecMas);
    // The share is added before the remainder is worked out, so run.shared includes it. For the
    // third payment of the example that gives 33.33 + 100 - 99.99 - 0 = 33.34. Each call adds to
    // the run, so it must happen once per payment.
    run.shared += share;
    return isLastPayment(ws, run, order) ? share + total - run.shared - run.owedEarlier : share;
}

} // namespace

Decimal resellerTotal(const Record& order)
{
    if (!order.is("TIPOVENDA", "R") || !order.is("RECEBER", "C"))
        return 0;
    // An order of 190 with a fee of 10, for which 300 is received, leaves 100 for the reseller.
    return order.number("VALORREC") - (order.number("VALPED") + order.number("TAXANF"));
}

Oid Gerar_ContaAPagar_Revenda(Workstation& ws, ResellerRun& run, const Record& order, const ResellerPayment& payment)
{
    const Frame frame{ws, "Gerar_ContaAPagar_Revenda"};
    const Oid reseller = order.integer("OIDREVENDA");
    const bool atSale = isPaidAtSale(payment.planned);
    const Oid bearer = payment.planned.integer("LOCALPORTA");
    // The payable falls due later than the customer's payment by the number in the parameter, and
    // the same date serves as PROGRAMACAO and VENCIMENTO.
    const Date due = payment.planned.date("DTPREV") +
                     numberParameter(ws, "PRORROGACAO_COMISSAO_REVENDA", ws.company.m_rEmpresa).toInt();
    const NewItem item{.cid = ObjectClass::Payable, .codigo = payment.billNumber.trimmed(), .nome = payment.billNumber};

    const Oid payable = insertDocument(ws, item,
                                       {.type = payment.documentType,
                                        .operationType = numberParameter(ws, "TPO_COMISSAO_REVENDA").toInteger(),
                                        .situation = oid::titleOpen,
                                        .issuer = reseller,
                                        .addressee = run.branch,
                                        .representative = reseller,
                                        .paymentCondition = order.integer("RFORMADEPAGAR"),
                                        .value = takeShare(ws, run, order, payment.planned),
                                        .issued = run.saleDate,
                                        .arrived = run.saleDate,
                                        .scheduled = due});
    // Uses the OID of the document just written, which makes the two rows one title. What is paid
    // at the sale is effective at once; a payment on term starts as a forecast.
    insert(ws, ws.nhHv, "CONTAAPAGAR",
           {{"OID", payable},
            {"RDOCDEORIGEM", run.saleDocument},
            {"VENCIMENTO", due},
            {"RTIPODEVENCIMENTO", atSale ? oid::duePayableAtOnce : oid::dueOnTerm},
            {"RPORTADOR", isSet(bearer) ? bearer : ws.user.mLocUsua},
            {"RGRUPODEBORDERO", oid::none},
            {"SITUACAOPREVISAO", atSale ? titleStage::effective : titleStage::forecast},
            {"SITUACAOPROTESTO", 0},
            {"CREDITOACUMULADO", 0},
            {"COTACAODAMOEDA2", 0}});
    // Only a payment on term has a receivable of the customer to tie the payable to, so
    // payment.receivable is not read otherwise.
    if (!atSale)
        insertObject(ws, item, "VINCULAPAGAMENTO",
                     {{"RNOTAFORNECEDOR", payable},
                      {"RFATURA", payment.receivable},
                      {"RITEM", oid::none},
                      {"VALORORIGINAL", 0}});
    return payable;
}

} // namespace korvel
