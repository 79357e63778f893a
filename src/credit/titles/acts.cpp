#include "credit/titles/acts.h"

#include "datalayer/services/identifiers.h"
#include "datalayer/sql/sql.h"
#include "platform/system/runtime_error.h"

namespace korvel {
namespace {

/// An act's number is the text of its `NOME`, whose highest no index can find. `NUMERO` repeats it as a number.
bool hasNumberColumn(Workstation& ws)
{
    return emptyCursorOf(ws, ws.nhHv, "ATOFINANCEIRO").has("NUMERO");
}

std::int64_t highestActNumber(Workstation& ws, bool indexed)
{
    if (!indexed)
        return query(ws, ws.nhHv,
                     "select max(cast(NOME as int)) as NUMERO from ATOFINANCEIRO_R where OID > 7 and NOME <> ' '")
            .integer("NUMERO");

    // Other programs of the suite write acts without the column; each of theirs is read here once.
    execute(ws, ws.nhHv,
            "update ATOFINANCEIRO set NUMERO = isnull((select cast(i.NOME as int) from ITEM i"
            " where i.OID = ATOFINANCEIRO.OID and i.OID > 7 and i.NOME <> ' '), 0) where NUMERO is null");
    return query(ws, ws.nhHv, "select max(NUMERO) as NUMERO from ATOFINANCEIRO").integer("NUMERO");
}

/// The registry decides between desks that have read the same highest number. Gives 0 after a failure, which has
/// been reported: an act without a number is better than a payment without its act.
std::int64_t claimActNumber(Workstation& ws, Oid act, bool indexed)
{
    const FailureWatch watch{ws};
    std::int64_t number = highestActNumber(ws, indexed) + 1;
    if (watch.sawFailure())
        return 0;
    try {
        while (!fAlterarChaveUnica(ws, act, KeyKind::NumAto, QString::number(number)))
            ++number;
        return number;
    } catch (const RuntimeError&) {
        return 0;
    }
}

} // namespace

Oid insertFinancialAct(Workstation& ws, Oid type, Date date, Oid reserved)
{
    NewItem act{.cid = ObjectClass::FinancialAct, .oid = reserved != 0 ? reserved : fObterNovoOID(ws)};
    ColumnValues values{{"RTIPO", type}, {"DATA", date}, {"RESTORNO", oid::none}, {"RDOCDEVOLUCAO", oid::none}};
    if (!ws.server.lgsementeatofinan) {
        const bool indexed = hasNumberColumn(ws);
        const std::int64_t number = claimActNumber(ws, act.oid, indexed);
        if (number != 0)
            act.nome = QString::number(number);
        if (indexed)
            values.push_back({"NUMERO", number});
    }
    return insertObject(ws, act, "ATOFINANCEIRO", values);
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
