#include "credit/titles/acts.h"

#include "datalayer/sql/sql.h"

namespace korvel {
namespace {

/// One statement finds the number and takes it, so that another desk cannot take it in between.
void numberAct(Workstation& ws, Oid act)
{
    execute(ws, ws.nhHv,
            {"update ITEM set NOME = (select cast(isnull(max(cast(a.NOME as int)), 0) + 1 as varchar(20))"
             " from ATOFINANCEIRO_R a where a.OID > 7 and a.NOME <> ' ') where OID = ?",
             act});
}

} // namespace

Oid insertFinancialAct(Workstation& ws, Oid type, Date date, Oid reserved)
{
    const Oid act =
        insertObject(ws, {.cid = ObjectClass::FinancialAct, .oid = reserved}, "ATOFINANCEIRO",
                     {{"RTIPO", type}, {"DATA", date}, {"RESTORNO", oid::none}, {"RDOCDEVOLUCAO", oid::none}});
    if (!ws.server.lgsementeatofinan)
        numberAct(ws, act);
    return act;
}

Oid insertFinancialAction(Workstation& ws, Oid act, Oid title)
{
    return insertDetail(ws, "ACAOFINANCEIRA", {{"RATOFINANCEIRO", act}, {"RCONTA", title}});
}

Oid insertPayment(Workstation& ws, const NewPayment& payment)
{
    return insertDetail(ws, "PAGAMENTO",
                        {{"RACAOFINANCEIRA", payment.action},
                         {"RDOCDEORIGEM", payment.document},
                         {"VALOR", payment.value},
                         {"RTIPO", payment.type},
                         {"RSITUACAO", oid::paymentMade},
                         {"RMOEDA", payment.currency.value_or(ws.masks.mMoedaAtiv)}});
}

Oid settleReceivable(Workstation& ws, Oid receivable, Decimal value, Date date)
{
    const Oid act = insertFinancialAct(ws, oid::actSettlement, date);
    const Oid action = insertFinancialAction(ws, act, receivable);
    insertPayment(ws, {.action = action, .document = receivable, .value = value, .type = oid::paymentFull});
    setTitleSituation(ws, receivable, oid::titleSettled);
    update(ws, ws.nhHv, "CONTAARECEBER", {{"CREDITOACUMULADO", value}, {"PAGAMENTO", date}}, {"OID = ?", receivable});
    return act;
}

} // namespace korvel
