/*
 * Keeps a customer's credits as receivables of negative value, whose CREDITOACUMULADO moves from 0
 * down to that value as sales spend them. A return note becomes a document with such a receivable;
 * a sale later walks the open credits, and each use is an act that joins the credit to the sale's
 * document. Reversal finds the payments again through that act. Rows are read from CONTAARECEBER_R
 * but written to CONTAARECEBER and DOCDEORIGEM. Desks may work at once, so spending and reversing
 * begin with a conditional update, and their acts are written after it.
 */
#include "credit/titles/credit_notes.h"

#include "credit/titles/acts.h"
#include "datalayer/messages.h"
#include "datalayer/services/identifiers.h"
#include "datalayer/services/operation_types.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

#include <map>

namespace korvel {
namespace {

// Reading credits

Cursor openCredits(Workstation& ws, const Statement& which)
{
    // The amount conditions keep only credits with something left: -100 with -30 accumulated still
    // has 70, while -100 with -100 is left out.
    Statement search{
        "select OID, VALORNAMOEDA1, CREDITOACUMULADO from CONTAARECEBER_R"
        " where RSITUACAO = ? and RTIPO = ? and VALORNAMOEDA1 < 0 and CREDITOACUMULADO > VALORNAMOEDA1 and ",
        oid::titleOpen, oid::creditReceivable};
    // The text so far ends in "and", so `which` has to bring a condition; its parameters follow
    // the two bound above.
    search += which;
    // insertCredit makes the processing date the due date, so credits are spent in the order they
    // arose, with the OID to settle ties.
    search += " order by VENCIMENTO, OID";
    return query(ws, ws.nhHv, search);
}

Cursor openCreditsOf(Workstation& ws, Oid customer)
{
    return openCredits(ws, {"RDESTINATARIO = ?", customer});
}

// Neither number of a credit is above zero, so -30 - (-100) = 70 is left. A credit not yet used
// gives 0 - (-100) = 100, the value of its note.
Decimal balanceOf(const Record& credit)
{
    return credit.number("CREDITOACUMULADO") - credit.number("VALORNAMOEDA1");
}

// Making one

/// The origin document of the sale whose goods came back, when the invoice belongs to a checkout sale.
std::optional<Oid> saleDocumentOf(Workstation& ws, std::int64_t exitNote)
{
    if (!isSet(exitNote))
        return std::nullopt;
    const std::int64_t sale =
        query(ws, ws.nhEmpresa, {"select NORDVEN from NFSAIDACAD where NUMORD = ?", exitNote}).integer("NORDVEN");
    if (sale == 0)
        return std::nullopt;
    const Cursor record = query(ws, ws.nhEmpresa, {"select OIDDOCDEORIGEM from VENDASSCAD where NUMORD = ?", sale});
    // The two empty results differ: without a sale GERAR_NOTADECREDITO falls back on the credit
    // itself, but a sale whose row is not found yields oid::none, which is stored as it is.
    return record.isEmpty() ? oid::none : record.integer("OIDDOCDEORIGEM");
}

// The document is taken by value, so the changes below turn a copy into the receivable and leave
// the caller's credit note with its own type and sign.
Oid insertCredit(Workstation& ws, const QString& noteNumber, Oid creditNote, OriginDocument document)
{
    document.type = oid::creditReceivable;
    document.situation = oid::titleOpen;
    // A note of 100 is stored as -100. With the 0 that insertReceivable accumulates, openCredits
    // sees 100 left.
    document.value = -document.value;
    return insertReceivable(
        ws, {.cid = ObjectClass::Receivable, .codigo = "CREDEV" + noteNumber.trimmed(), .nome = "CREDEV" + noteNumber},
        document, {.origin = creditNote, .due = DateTime{ws.program.mDataProc}});
}

// Checking the payments of a sale

bool namesCreditNote(Workstation& ws, const QString& name)
{
    const Cursor* documents = ws.areas.find("DOCUMEN");
    if (!documents)
        return name.compare(itemName(ws, oid_notadecredito), Qt::CaseInsensitive) == 0;

    for (const Row& document : *documents) {
        if (document.trimmed("DOCUMEN") != name)
            continue;
        const Oid family = document.integer("TIPO");
        // The first row with the name decides, and later rows of the same name are not looked at.
        // The OID alone is not enough: a row of the two excluded families does not count even when
        // its OID matches.
        return family != oid_tipo_car && family != oid_tipo_fin && document.integer("OID") == oid_notadecredito;
    }
    return false;
}

Decimal paidWithCredit(Workstation& ws, const Cursor& payments)
{
    const char* valueColumn = payments.has("VALPREV") ? "VALPREV" : "VALOR";
    const char* documentColumn = payments.has("TIPODOC") ? "TIPODOC" : "DESCR";
    Decimal total;
    for (const Row& payment : payments) {
        if (payment[valueColumn].isEmpty())
            continue;
        const Value& document = payment[documentColumn];
        // A text is a name and has to be looked up; any other type is read as the OID itself.
        if (document.type() == Value::Type::Text ? namesCreditNote(ws, document.text().trimmed())
                                                 : document.integer() == oid_notadecredito)
            total += payment.number(valueColumn);
    }
    return total;
}

// Spending

/// Takes the amount off the credit, on condition that it is still open and as it was read.
Written takeFrom(Workstation& ws, const Record& credit, Decimal amount)
{
    // Spending moves the accumulated amount further below zero: taking 50 from a credit at -30
    // writes -80.
    ColumnValues values{{"CREDITOACUMULADO", credit.number("CREDITOACUMULADO") - amount}};
    // Only the use that empties the credit sets the payment date, and reversePayment clears it
    // again.
    if (amount == balanceOf(credit))
        values.push_back({"PAGAMENTO", ws.program.mDataProc});
    // The accumulated amount as read is part of the condition, so if another desk has changed it
    // since, no row matches and spend reads the credit again. The situation is kept in
    // DOCDEORIGEM, hence the subselect.
    return update(ws, ws.nhHv, "CONTAARECEBER", values,
                  {"OID = ? and CREDITOACUMULADO = ?"
                   " and exists (select 1 from DOCDEORIGEM d where d.OID = ? and d.RSITUACAO = ?)",
                   credit["OID"], credit["CREDITOACUMULADO"], credit["OID"], oid::titleOpen});
}

// Runs after takeFrom has changed the row, but `credit` must still be the record read before it:
// balanceOf then gives the balance before this use, which tells a full payment from a partial one.
void recordUse(Workstation& ws, const Record& credit, Decimal amount, Oid saleDocument)
{
    const Oid receivable = credit.integer("OID");
    const bool usedUp = amount == balanceOf(credit);
    const Oid act = insertFinancialAct(ws, oid::actSettlement, ws.program.mDataProc);
    const Oid action = insertFinancialAction(ws, act, receivable);
    // This action gets no payment. It ties the sale to the act, which is how paymentsSettledWith
    // gets from the sale's document to the payment on the credit.
    insertFinancialAction(ws, act, saleDocument);
    insertPayment(ws, {.action = action,
                       .document = receivable,
                       .value = amount,
                       .type = usedUp ? oid::paymentFull : oid::paymentPartial});
    // Unless another desk has given some of it back in the meantime.
    if (usedUp)
        update(ws, ws.nhHv, "DOCDEORIGEM", {{"RSITUACAO", oid::titleSettled}},
               {"OID = ? and VALORNAMOEDA1 = (select c.CREDITOACUMULADO from CONTAARECEBER c where c.OID = ?)",
                receivable, receivable});
}

/// Spends as much of the wanted amount as the credit has left, and returns it.
Decimal spend(Workstation& ws, const Record& credit, Decimal wanted, Oid saleDocument)
{
    const Decimal amount = std::min(balanceOf(credit), wanted);
    const Written taken = takeFrom(ws, credit, amount);
    // A failed update leaves nothing to record. The zero makes the caller try the next credit for
    // the same amount.
    if (!taken)
        return 0;
    if (taken.rows == 0) {
        // Another desk was quicker, and may have left some of it.
        const Cursor current = openCredits(ws, {"OID = ?", credit["OID"]});
        // With 80 wanted from a credit of 100 of which another desk has just taken 50, the second
        // attempt spends the remaining 50 and the caller looks for 30 elsewhere. The recursion
        // ends when an update matches or fails, or when the credit is no longer open with
        // something left.
        return current.isEmpty() ? 0 : spend(ws, current, wanted, saleDocument);
    }
    recordUse(ws, credit, amount, saleDocument);
    return amount;
}

// Giving back

Cursor paymentsSettledWith(Workstation& ws, Oid document)
{
    // The subselect finds the acts with an action on the document, and the joins list the payments
    // on receivables in those acts. An act from recordUse has two actions but one payment, so it
    // gives one row, that of the credit. Acts that already name a reversal are left out.
    return query(ws, ws.nhHv,
                 {"select a.RATOFINANCEIRO, a.RCONTA, p.VALOR from ATOFINANCEIRO f"
                  " join ACAOFINANCEIRA a on a.RATOFINANCEIRO = f.OID"
                  " join CONTAARECEBER_R r on r.OID = a.RCONTA"
                  " join PAGAMENTO p on p.RACAOFINANCEIRA = a.OID"
                  " where f.RESTORNO = ? and f.OID in (select RATOFINANCEIRO from ACAOFINANCEIRA where RCONTA = ?)"
                  " order by p.OID",
                  oid::none, document});
}

/// Reverses one payment and returns the new act, unless the title has less than that accumulated or the payment's
/// act no longer names `lastReversal`. Marking the act comes first, so that only one of two desks goes on.
std::optional<Oid> reversePayment(Workstation& ws, const Record& payment, int sign, Oid lastReversal)
{
    const Oid title = payment.integer("RCONTA");
    // The OID is drawn before its act is written, because the mark on the old act has to name it.
    const Oid reversal = fObterNovoOID(ws);
    // The sign lets one test serve both directions: a credit at -30 with sign -1 covers a payment
    // of 30, and an ordinary title at 100 with sign 1 covers one of 100. For a positive payment, a
    // title accumulated in the other direction fails the test and stays as it is.
    const Written marked =
        update(ws, ws.nhHv, "ATOFINANCEIRO", {{"RESTORNO", reversal}},
               {"OID = ? and RESTORNO = ?"
                " and exists (select 1 from CONTAARECEBER c where c.OID = ? and c.CREDITOACUMULADO * ? >= ?)",
                payment["RATOFINANCEIRO"], lastReversal, title, sign, payment["VALOR"]});
    if (marked.rows == 0)
        return std::nullopt;

    // The database subtracts from the current amount, not from one read earlier, so a change by
    // another desk is not overwritten. For a credit at -30, a payment of 30 gives -30 - (30 * -1)
    // = 0.
    const Written returned =
        execute(ws, ws.nhHv,
                {"update CONTAARECEBER set CREDITOACUMULADO = CREDITOACUMULADO - ?, PAGAMENTO = null where OID = ?",
                 payment.number("VALOR") * sign, title});
    if (!returned) {
        // Without its mark the act can be reversed by a later call.
        update(ws, ws.nhHv, "ATOFINANCEIRO", {{"RESTORNO", lastReversal}}, {"OID = ?", payment["RATOFINANCEIRO"]});
        return std::nullopt;
    }
    setTitleSituation(ws, title, oid::titleOpen);
    insertFinancialAct(ws, oid::actReversal, ws.program.mDataProc, reversal);
    insertFinancialAction(ws, reversal, title);
    return reversal;
}

// The act comes from the caller, so none is created here. The payment carries the whole negative
// value of the credit, which fits because Excluir_Cancelar_NotadeCredito passes only credits with
// their full balance.
void cancelCredit(Workstation& ws, const Record& credit, const NoteCancellation& cancellation)
{
    const Oid receivable = credit.integer("OID");
    update(ws, ws.nhHv, "ITEM", {{"ATUALIZADOEM", cancellation.mDataCanc}}, {"OID = ?", receivable});
    setTitleSituation(ws, receivable, oid::titleCancelled);
    insertPayment(ws, {.action = insertFinancialAction(ws, cancellation.gnOidAtoFinanceiro, receivable),
                       .document = oid::none,
                       .value = credit.number("VALORNAMOEDA1"),
                       .type = oid::paymentCancellation,
                       .currency = credit.integer("RMOEDA1")});
}

} // namespace

Oid GERAR_NOTADECREDITO(Workstation& ws, Oid branch, std::int64_t returnNote, std::int64_t returnedExitNote)
{
    const Frame frame{ws, "GERAR_NOTADECREDITO"};
    const Cursor note = query(
        ws, ws.nhEmpresa,
        {"select NUMNOTA, CODFOR, SERIE, VALCONTAB, DTCHEG, DTEMIS, TPO from NFENTRACAD where NUMORD = ?", returnNote});
    if (note.isEmpty()) {
        aviso(ws, "Integração com o Financeiro não foi realizado !");
        return oid::none;
    }

    const QString number = note.text("NUMNOTA");
    // The situation stays at none for the credit note; insertCredit sets one on its own copy for
    // the receivable.
    const OriginDocument document{.type = oid::creditNoteDocument,
                                  .operationType = operationType(ws, note.trimmed("TPO")).integer("OID"),
                                  .issuer = branch,
                                  .addressee = note.integer("CODFOR"),
                                  .customer = note.integer("CODFOR"),
                                  .series = note.text("SERIE"),
                                  .value = note.number("VALCONTAB"),
                                  .issued = note.date("DTEMIS"),
                                  .arrived = note.date("DTCHEG")};
    // The credit note has to exist first, since the return note, the category, the receivable and
    // the UTILIZACAO row all refer to its OID.
    const Oid creditNote =
        insertDocument(ws, {.cid = ObjectClass::OriginDocument, .codigo = number.trimmed(), .nome = number}, document);
    update(ws, ws.nhEmpresa, "NFENTRACAD", {{"OIDDOCDEORIGEM", creditNote}}, {"NUMORD = ?", returnNote});
    classify(ws, creditNote, oid::creditNoteCategory);

    const Oid credit = insertCredit(ws, number, creditNote, document);
    insertDetail(ws, "UTILIZACAO",
                 {{"RITEM", creditNote},
                  {"RUTILIZADO", saleDocumentOf(ws, returnedExitNote).value_or(credit)},
                  {"RUNIDADE", oid::none}});
    return creditNote;
}

Decimal creditBalance(Workstation& ws, Oid customer)
{
    Decimal total;
    for (const Row& credit : openCreditsOf(ws, customer))
        total += balanceOf(credit);
    return total;
}

// Only compares and reserves nothing, so a later Utilizar_Creditos_Cliente can cover less if
// another desk spends in between.
bool VERIFICA_CREDITO_CLIENTE(Workstation& ws, Oid customer, const Cursor* payments, const QString& callerKind)
{
    // This is a substring test, so "CHECKOUT" matches the first list. Qt finds an empty string in
    // every string, which is why an empty kind is ruled out first.
    const auto callerIsIn = [&](const QString& kinds) { return !callerKind.isEmpty() && kinds.contains(callerKind); };
    if (payments && callerIsIn("ORCAMENTO_CHECKOUT_ECF"))
        return paidWithCredit(ws, *payments) <= creditBalance(ws, customer);
    if (callerIsIn("CREDIARIO"))
        return creditBalance(ws, customer) > 0;
    return true;
}

Decimal Utilizar_Creditos_Cliente(Workstation& ws, Oid customer, Decimal value, Oid saleDocument)
{
    const Frame frame{ws, "Utilizar_Creditos_Cliente"};
    Decimal covered;
    for (const Row& credit : openCreditsOf(ws, customer)) {
        // A value of 120 against credits of 100 and 50 takes 100, then 20, and stops. A value of
        // zero or less takes nothing.
        if (covered >= value)
            break;
        covered += spend(ws, credit, value - covered, saleDocument);
    }
    return covered;
}

void Estornar_Creditos_Utilizados(Workstation& ws, Oid document, Reversal what)
{
    if (!isSet(document))
        return;
    const Frame frame{ws, "Estornar_Creditos_Utilizados"};
    const int sign = what == Reversal::SpentCredits ? -1 : 1;

    // Each payment gets a reversal of its own, and an act of several payments ends up naming the last.
    std::map<Oid, Oid> lastReversals;
    for (const Row& payment : paymentsSettledWith(ws, document)) {
        // The entry holds what the act's RESTORNO should be now. With two payments in one act, the
        // first expects none and writes its reversal, and the second expects that reversal and
        // replaces it. A refused payment leaves the entry alone, so the next one still expects the
        // right OID.
        Oid& last = lastReversals.try_emplace(payment.integer("RATOFINANCEIRO"), oid::none).first->second;
        last = reversePayment(ws, payment, sign, last).value_or(last);
    }
}

void Excluir_Cancelar_NotadeCredito(Workstation& ws, Oid creditNote, Decimal noteValue,
                                    const std::optional<NoteCancellation>& cancellation)
{
    // Every title without an origin would count as belonging to a note that has no document.
    if (!isSet(creditNote))
        return;
    const Frame frame{ws, "Excluir_Cancelar_NotadeCredito"};
    const Cursor credits =
        query(ws, ws.nhHv,
              {"select OID, RMOEDA1, VALORNAMOEDA1, CREDITOACUMULADO from CONTAARECEBER_R where RDOCDEORIGEM = ?",
               creditNote});
    for (const Row& credit : credits) {
        // A partly spent credit is passed over: -100 with -30 accumulated has 70 left, not the 100
        // of its note. Once that use is reversed it matches again.
        if (balanceOf(credit) != noteValue)
            continue;
        if (cancellation)
            cancelCredit(ws, credit, *cancellation);
        else
            deleteObject(ws, credit.integer("OID"));
    }
}

} // namespace korvel
