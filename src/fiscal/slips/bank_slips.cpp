/*
 * Assigns a sale's open receivables to the branch's collection account and prints a bank slip for
 * each one that is owed by a customer. `impboleto` reads the account and the receivables, writes
 * the assignment, and then asks whether to print. For each assigned receivable, `readSlip` gathers
 * the data, `MontaBol` lays it out as text lines, and `printUntilConfirmed` repeats the print job
 * until the user accepts it or gives up. The assignment comes before the question, so declining to
 * print does not undo it.
 */
#include "fiscal/slips/bank_slips.h"

#include "credit/objects.h"
#include "credit/titles/documents.h"
#include "datalayer/messages.h"
#include "datalayer/services/parameters.h"
#include "datalayer/sql/sql.h"
#include "fiscal/printing/form_printing.h"
#include "fiscal/slips/slip_layout.h"

#include <QScopeGuard>

namespace korvel {
namespace {

// `DefPorta` and `ConfImp` must both get this name, so that port and printer setup come from one
// option.
constexpr auto printOption = "BOL1";

// Additional data of a document type.
constexpr Oid paidBySlip{23844}, chargeType{22735}, chargePercentage{22736};
/// The source of value that makes a charge an interest.
constexpr Oid interestSource{2956};

/// The branch's collection account: its agency's name, and the bank above that with its instructions.
Cursor readCollectionAccount(Workstation& ws)
{
    return query(ws, ws.nhHv,
                 {"select a.RESCOPO as LOCALPORTADOR, c.NESCOPO, b.FICHALINHA1, b.FICHALINHA2, b.FICHALINHA3, "
                  "b.FICHALINHA4, b.FICHALINHA5 from CAIXABANCARIA_V c join PESSOABANCARIA_V a on a.OID = c.RESCOPO "
                  "left join PESSOABANCARIA b on b.OID = a.RESCOPO where c.OID = ?",
                  ws.branch.nContaBol});
}

// Matches only receivables that the account's bank already bears. The order by OID fixes the order
// in which slips are printed.
Cursor readReceivables(Workstation& ws, Oid originDocument, Oid bank)
{
    return query(ws, ws.nhHv,
                 {"select r.OID, r.RTIPO, r.CODIGO, r.EMISSAO, r.VENCIMENTO, r.VALORNAMOEDA1, r.RDESTINATARIO, "
                  "m.SIMBOLO from CONTAARECEBER_R r left join MOEDA m on m.OID = r.RMOEDA1 "
                  "where r.RDOCDEORIGEM = ? and r.RSITUACAO = ? and r.RPORTADOR = ? order by r.OID",
                  originDocument, oid::titleOpen, bank});
}

/// Gives those that now belong to the account.
std::vector<Row> assignToAccount(Workstation& ws, const Cursor& receivables, Oid bank)
{
    std::vector<Row> assigned;
    // A receivable joins the result only when its type says "S", in either case, and its update
    // succeeds. One that fails either test gets no slip.
    for (const Row& receivable : receivables) {
        const Value bySlip = fObterValorDadoAdicional(ws, receivable.integer("RTIPO"), paidBySlip, DatumType::Text);
        if (bySlip.text().toUpper() == "S" &&
            update(ws, ws.nhHv, "CONTAARECEBER", {{"RPORTADOR", bank}, {"RCONTADECOBRANCA", ws.branch.nContaBol}},
                   {"OID = ?", receivable["OID"]}))
            assigned.push_back(receivable);
    }
    return assigned;
}

// Works in two steps: it finds the charge type linked to the document type, then checks that this
// lies under the charge types and has the interest source. Another kind of charge yields nothing,
// so its percentage is never printed as interest.
std::optional<Decimal> monthlyInterestOf(Workstation& ws, Oid documentType)
{
    const Oid type = fObterValorDadoAdicional(ws, documentType, chargeType, DatumType::Number).integer();
    const Cursor interest = queryOnce(ws, ws.nhHv,
                                      {"select OID from TIPODEDOCUMENTO_R where OID = ? and RSUPER = ? "
                                       "and RFONTEDOVALOR = ?",
                                       type, oid::chargeTypes, interestSource});
    if (interest.isEmpty())
        return std::nullopt;
    return fObterValorDadoAdicional(ws, documentType, chargePercentage, DatumType::Number).number();
}

// Prefers a billing address, narrowed by `codEndCob`, and falls back to the customer's first
// address of whatever kind.
Address billingAddressOf(Workstation& ws, Oid customer, Oid codEndCob)
{
    const Address address = firstAddress(ws, customer, billingAddress, codEndCob);
    return isSet(address.oid) ? address : firstAddress(ws, customer);
}

/// Nothing when the receivable is not owed by a customer.
std::optional<Slip> readSlip(Workstation& ws, const Record& receivable, const Record& account, Oid codEndCob)
{
    const Oid addressee = receivable.integer("RDESTINATARIO");
    const Cursor customer =
        queryOnce(ws, ws.nhHv, {"select CID, NOME, RAZSOC, CGC from CLIENTECAD where OID = ?", addressee});
    if (customer.isEmpty())
        return std::nullopt;

    // The customer's name is RAZSOC, or NOME where RAZSOC is empty. The interest stays unset for a
    // type without it, and `fieldsOf` then leaves out both interest fields.
    Slip slip{
        .number = receivable.trimmed("CODIGO"),
        .issued = receivable.date("EMISSAO"),
        .due = receivable.date("VENCIMENTO"),
        .value = receivable.number("VALORNAMOEDA1"),
        .currencySymbol = receivable.trimmed("SIMBOLO"),
        .monthlyInterest = monthlyInterestOf(ws, receivable.integer("RTIPO")),
        .customer = customer.trimmed(customer["RAZSOC"].isEmpty() ? "NOME" : "RAZSOC"),
        .cgc = customer.trimmed("CGC"),
        .isIndividual = customer.integer("CID") == static_cast<int>(ObjectClass::Individual),
        .phone = fObterTelefone(ws, addressee),
        .address = billingAddressOf(ws, addressee, codEndCob),
        .agency = account.trimmed("NESCOPO"),
    };
    // Counts from 1 to match the column names: the first instruction takes FICHALINHA1 and the
    // fifth FICHALINHA5.
    int number = 0;
    for (QString& instruction : slip.instructions)
        instruction = account.text("FICHALINHA" + QString::number(++number));
    return slip;
}

bool answersYes(Workstation& ws, const QString& question, const QString& title)
{
    return ws.prompts.ask({question, title, MessageBox::Icon::Question, MessageBox::Buttons::YesNo, Answer::Yes}) ==
           Answer::Yes;
}

/// One print job. False when the printer was not ready.
bool printSlip(Workstation& ws, const Record& layout, const QStringList& lines)
{
    ws.printing.gcErroBoleta = "";
    // Resets the value on each way out of the function, so it is set only while a slip is being
    // printed.
    const auto release = qScopeGuard([&ws] { ws.printing.gcErroBoleta.reset(); });

    DefPorta(ws, printOption);
    PrintJob job{ws};
    ConfImp(ws, printOption);
    ImprBole(job.printer(), layout, lines);
    return job.finish();
}

/// False when the user gave up on the printer.
bool printUntilConfirmed(Workstation& ws, const Record& layout, const QStringList& lines)
{
    // A printed slip that the user rejects is printed again without a further question. Only a
    // failed job offers the way out: Yes tries again, No returns false.
    for (;;) {
        if (printSlip(ws, layout, lines)) {
            if (answersYes(ws, "Impressão correta?", ws.program.cNomeSistema))
                return true;
        } else if (!answersYes(ws, "Impressora não está pronta ! Tentar novamente ?", "Erro de Impressão !")) {
            return false;
        }
    }
}

} // namespace

void impboleto(Workstation& ws, Oid originDocument, Oid codEndCob)
{
    if (!isSet(originDocument))
        return;
    const Frame frame{ws, "impboleto"};
    const ReadOnce readOnce{ws};

    const Cursor account = readCollectionAccount(ws);
    const Oid bank = account.integer("LOCALPORTADOR");
    const Cursor receivables = readReceivables(ws, originDocument, bank);
    // Tested before the bank, so that a sale with nothing to collect ends without a message even
    // where the account names no bank.
    if (receivables.isEmpty())
        return;
    if (!isSet(bank))
        return aviso(ws, "Local Portador não encontrado para emissão de boleta! ");

    // Done before the layout is looked up, so receivables stay assigned even when the bank has no
    // layout.
    const std::vector<Row> bySlip = assignToAccount(ws, receivables, bank);
    const Cursor layout = query(ws, ws.nhEmpresa, {"select * from FORBOLECAD where CODBAN = ?", bank});
    if (layout.isEmpty())
        return aviso(ws, "Não existe formatador de boleta para este banco! ");
    if (!answersYes(ws, "Imprime Boleto?", ws.program.cNomeSistema))
        return;

    const PrintingAs printing{ws, "ven"};
    for (const Row& receivable : bySlip) {
        // A receivable without a customer is passed over, and the loop goes on with the next.
        const std::optional<Slip> slip = readSlip(ws, receivable, account, codEndCob);
        if (!slip)
            continue;
        // Giving up ends the whole run, not just this slip. Slips confirmed earlier have had their
        // status written by then.
        if (!printUntilConfirmed(ws, layout, MontaBol(layout, *slip, ws.masks.currency().submask(4))))
            return;
        update(ws, ws.nhHv, "DOCDEORIGEM", {{"STATUSEMISSAO", 1}}, {"OID = ?", receivable["OID"]});
    }
}

} // namespace korvel
