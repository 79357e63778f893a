/*
 * Draws a number for an invoice from a counter, registers it as a unique key and carries it into
 * two databases, nhEmpresa for the invoice rows and nhHv for the origin document and its
 * receivables. Each database has its own transaction, so a failure in the second is answered by
 * reversing the first and giving the number back. The header row is the gate: the desk that
 * replaces its blank number first owns the numbering. Hexa units are handed over by a separate
 * call that stamps them with the header's number, so the number has to be there first.
 */
#include "fiscal/invoice/numbering.h"

#include "datalayer/format/formatting.h"
#include "datalayer/services/identifiers.h"
#include "datalayer/services/occurrence_log.h"
#include "datalayer/services/parameters.h"
#include "datalayer/services/server_clock.h"
#include "datalayer/sql/sql.h"
#include "fiscal/rules/standard_history.h"
#include "platform/value/text.h"

namespace korvel::invoice {
namespace {

// Six digits reach 999999. A larger number does not fit, and StrZero then gives asterisks, which
// drawNumber takes as the end of the range.
constexpr int numberDigits = 6;
constexpr int numberWidth = 13;

struct Sequence {
    const char* counter;
    KeyKind kind;
};

QString registeredKey(const Invoice& invoice, const QString& number)
{
    return noteNumberKey(invoice.NFSaida.text("FILIAL"), number, invoice.series());
}

// The service test comes first, so a service invoice counts on NUMATUALNFSERV even under "KOR2".
// Drawing and giving back both take counter and key kind from here, because a number has to be
// released under the kind it was registered with.
Sequence sequenceOf(const Invoice& invoice)
{
    if (invoice.isServiceInvoice() || invoice.options.glFaturaServico)
        return {"NUMATUALNFSERV", KeyKind::NumNfServ};
    if (invoice.psistema == "KOR2")
        return {"NUMNFSD", KeyKind::NumNfSd};
    return {"NUMATUALNF", KeyKind::NumNfSai};
}

/// A number counted and registered for an invoice.
struct Drawn {
    QString number;
    Oid entry; ///< its row in the registry
};

/// The counter only proposes; the registry decides which desk keeps a number. Nothing after a failure.
std::optional<Drawn> drawNumber(const Invoice& invoice)
{
    Workstation& ws = invoice.ws;
    const FailureWatch watch{ws};
    const auto [counter, kind] = sequenceOf(invoice);
    // One entry id serves every attempt of the loop; only the key offered for it changes.
    const Oid entry = fObterNovoOID(ws);

    for (std::int64_t last = 0;;) {
        // Taking the larger of the counter and the last attempt keeps a refused number from being
        // proposed twice. With the counter at "000122" the first try is 000123; if that is refused
        // and other desks have moved the counter to "000130", the next try is 000131.
        last = std::max(last, leadingInteger(readCounter(ws, counter, invoice.branch()))) + 1;
        const QString number = StrZero(last, numberDigits);
        if (number.contains('*'))
            throw RuntimeError{ErrorCode::NumericOverflow, "A numeração das notas fiscais chegou ao fim."};
        // After a failed read the proposal rests on nothing, so the counter is left as it is.
        if (!watch.sawFailure())
            advanceCounter(ws, number, counter, invoice.branch());
        if (watch.sawFailure())
            return {};
        // If a statement failed here, instead of the key being taken, the next round sees it
        // through `watch` and leaves without advancing the counter.
        if (fAlterarChaveUnica(ws, entry, kind, registeredKey(invoice, number)))
            return Drawn{number, entry};
    }
}

/// A number that no invoice took goes back, so that the series has no hole; unless another desk has numbered on
/// meanwhile, and then the hole is at least recorded.
void giveBack(const Invoice& invoice, const Drawn& drawn)
{
    Workstation& ws = invoice.ws;
    const auto [counter, kind] = sequenceOf(invoice);
    const bool isReturned = returnToCounter(ws, drawn.number, counter, invoice.branch());
    fAlterarChaveUnica(ws, drawn.entry, kind, registeredKey(invoice, drawn.number), KeyChange::Release);
    if (!isReturned)
        recordOccurrence(
            ws, QString{"A nota fiscal nº %1, série %2 da filial %3, ficou sem uso: o número foi tirado para uma nota"
                        " que não o recebeu, e outra estação já numerou as seguintes."}
                    .arg(drawn.number, invoice.series().trimmed(), invoice.NFSaida.trimmed("FILIAL")));
}

/// In all the company's rows or in none. False also when the header no longer has the old number: another desk has
/// printed the invoice meanwhile.
bool replaceNumber(const Invoice& invoice, const QString& old, const QString& number)
{
    Workstation& ws = invoice.ws;
    QStringList tables{"ITNFSAICAD", "CFOSAIDCAD"};
    if (invoice.isTransfer())
        tables << "NFENTRACAD"
               << "ITNFENTCAD"
               << "CFOENTRCAD";

    Transaction transaction{ws, ws.nhEmpresa};
    // The header goes first because its condition decides for the other tables, which are matched
    // by NUMORD alone. The coalesce makes a null number count as the blank one that numberInvoice
    // passes as `old`.
    const Written header = update(ws, ws.nhEmpresa, "NFSAIDACAD", {{"NUMNOTA", number}},
                                  {"NUMORD = ? and coalesce(NUMNOTA, ' ') = ?", invoice.numOrd, old});
    if (header.rows == 0)
        return false;
    for (const QString& table : tables)
        update(ws, ws.nhEmpresa, table, {{"NUMNOTA", number}}, {"NUMORD = ?", invoice.numOrd});
    return transaction.commit();
}

// CODIGO gets the trimmed code, while NOME keeps the padding. Under a system code that contains
// "KOR" the name is the invoice's HISTORICO instead.
void rename(const Invoice& invoice, Oid document, const QString& paddedCode)
{
    const QString name = invoice.psistema.contains("KOR") ? trimRight(invoice.NFSaida.text("HISTORICO")) : paddedCode;
    update(invoice.ws, invoice.ws.nhHv, "ITEM", {{"CODIGO", paddedCode.trimmed()}, {"NOME", name}},
           {"OID = ?", document});
}

/// "01/000123" for an only receivable, otherwise "01/000123-1" or "01/000123-A".
void codeReceivables(const Invoice& invoice, const QString& number)
{
    const BranchContext& loaded = invoice.ws.branch;
    if (invoice.parameter(loaded.mDuplINF, "DUPLINF") != "S")
        return;
    const bool startsWithBranch = invoice.parameter(loaded.mCodFilDup, "CODFILDUPL") == "S";
    const bool countsInDigits = invoice.parameter(loaded.mDesdobDup, "DESDOBDUP") == "N";
    const QString branch = startsWithBranch ? invoice.NFSaida.text("FILIAL") + '/' : QString{};
    // Branch "01" and number "000123" give "01/000123", exactly the nine characters kept. Without
    // the branch the base is "000123", padded to nine when it stands alone.
    const QString base = (branch + number).section('-', 0, 0).left(9).trimmed();

    // Only receivables still without a code move the counter on: when the first of three has one,
    // the other two get A and B, or 1 and 2. Whether there is a suffix depends on the count of all
    // rows, coded ones included.
    int counter = 0;
    for (const Row& receivable : invoice.ContaaReceber) {
        if (!receivable["CODIGO"].isEmpty())
            continue;
        ++counter;
        const QString suffix = countsInDigits ? QString::number(counter) : QString{QChar{'A' + counter - 1}};
        rename(invoice, receivable.integer("OID"),
               invoice.ContaaReceber.rowCount() == 1 ? base.leftJustified(9) : (base + '-' + suffix).leftJustified(11));
    }
}

/// The histories of the act that settled the document were written before these numbers existed.
void completeHistories(const Invoice& invoice, Oid document, const QString& number)
{
    Workstation& ws = invoice.ws;
    // The lowest OID picks the document's first action, and through it the act whose facts hold
    // the histories.
    const Oid noidatofinanceiro =
        query(ws, ws.nhHv, {"select RATOFINANCEIRO from ACAOFINANCEIRA where RCONTA = ? order by OID", document})
            .integer("RATOFINANCEIRO");
    if (noidatofinanceiro <= oid::none)
        return;

    const HistoryValues values{.mNumDoc = invoice.ContaaReceber.trimmed("CODIGO"), .mNumNota = number};
    for (const Row& fact :
         query(ws, ws.nhHv, {"select OID, HISTORICO from FATOFINANCEIRO where RATOFINANCEIRO = ?", noidatofinanceiro}))
        update(ws, ws.nhHv, "FATOFINANCEIRO", {{"HISTORICO", Subs_Hist(fact.text("HISTORICO"), values)}},
               {"OID = ?", fact["OID"]});
}

// Runs when the invoice rows are already committed, so false tells the caller to take the number
// out of them again. An invoice without an origin document has nothing to rename, which counts as
// success.
bool renameDocuments(Invoice& invoice, const QString& number)
{
    const Oid document = invoice.NFSaida.integer("OIDDOCDEORIGEM");
    if (!isSet(document))
        return true;

    Transaction transaction{invoice.ws, invoice.ws.nhHv};
    rename(invoice, document, padRight(number, numberWidth));
    if (QStringList{"1", "2", "3", "7"}.contains(invoice.options.tiposaida)) {
        invoice.readReceivables(document);
        codeReceivables(invoice, number);
        // Read again so that completeHistories finds the codes just written and not the blanks.
        invoice.readReceivables(document);
    }
    completeHistories(invoice, document, number);
    return transaction.commit();
}

// These values are stored in TIPODOCUMENTO, so changing one would alter the meaning of rows
// already written.
enum class HexaDocument { ExitInvoice = 1, TransferEntry = 4 };

// An exit writes one history row for each unit, and a transfer that enters the other branch writes
// a second one beside the new ITEMHEXCAD row. A receiver that begins with a letter gets no entry:
// "02" is entered, "F02" is not.
void handOverUnitsOf(const Invoice& invoice, const QString& product, DateTime now)
{
    Workstation& ws = invoice.ws;
    const Cursor& header = invoice.NFSaida;
    const QString receiver = header.trimmed("FILTRANSF");
    const bool entersBranch = invoice.isTransfer() && !receiver.isEmpty() && !receiver.front().isLetter();
    const auto record = [&](const Record& unit, HexaDocument document) {
        insert(ws, ws.nhEmpresa, "HISTORICOHEXA",
               {{"HEXA", unit["CODHEXA"]},
                {"NUMDOC", invoice.numOrd},
                {"USUARIO", ws.user.m_rUsuario},
                {"TIPODOCUMENTO", static_cast<int>(document)},
                {"DATA", now}});
    };

    // Units that carry this number were handed over by an earlier print that did not come to its end.
    const Statement ofProduct{"FILIAL = ? and NUMPED = ? and CODPRO = ? and coalesce(NOTASAI, ' ') <> ?",
                              header["FILIAL"], invoice.order(), product, header["NUMNOTA"]};
    // Selected before the update, since the update sets NOTASAI and the same condition would then
    // match none of these units.
    const Cursor units = query(ws, ws.nhEmpresa, Statement{"select CODHEXA from ITEMHEXCAD where "} += ofProduct);
    update(ws, ws.nhEmpresa, "ITEMHEXCAD", {{"NOTASAI", header["NUMNOTA"]}, {"SERIESAI", invoice.series()}}, ofProduct);
    for (const Row& unit : units) {
        record(unit, HexaDocument::ExitInvoice);
        if (!entersBranch)
            continue;
        insert(ws, ws.nhEmpresa, "ITEMHEXCAD",
               {{"FILIALENT", receiver},
                {"NOTAENT", header["NUMNOTA"]},
                {"SERIEENT", invoice.series()},
                {"FORNENT", invoice.customer()},
                {"CODPRO", product},
                {"CODHEXA", unit["CODHEXA"]}});
        record(unit, HexaDocument::TransferEntry);
    }
}

} // namespace

void numberInvoice(Invoice& invoice)
{
    Workstation& ws = invoice.ws;
    const std::optional<Drawn> drawn = drawNumber(invoice);
    if (!drawn)
        return;

    // The two databases share no transaction, so the first is undone by hand when the second fails.
    if (!replaceNumber(invoice, " ", drawn->number)) {
        // Another desk may have coded the receivables meanwhile, so they are read afresh.
        invoice.readReceivables(invoice.NFSaida.integer("OIDDOCDEORIGEM"));
        giveBack(invoice, *drawn);
    } else if (!renameDocuments(invoice, drawn->number) && replaceNumber(invoice, drawn->number, " ")) {
        // Reached only when the blank is back in the header. Otherwise the number still stands on
        // the invoice, and returning it would let a second invoice draw it.
        giveBack(invoice, *drawn);
    }
    // The stored value decides what the caller goes on with: the number drawn here, one that
    // another desk wrote, or the blank after an undo.
    invoice.NFSaida.set(
        "NUMNOTA",
        query(ws, ws.nhEmpresa, {"select NUMNOTA from NFSAIDACAD where NUMORD = ?", invoice.numOrd}).text("NUMNOTA"));
}

void handOverHexaUnits(const Invoice& invoice, const Items& items)
{
    Workstation& ws = invoice.ws;
    if (!isSet(invoice.order()) || !ws.modules.temfat ||
        fObterValorParametro(ws, "TRATAR_CODIGO_HEXA", ws.company.m_rEmpresa) != "S")
        return;

    QStringList products;
    for (const Item& item : items.all())
        products << item.row.text("CODPRO");
    // handOverUnitsOf takes all the order's units of a product at once, so two items of the same
    // product need a single pass.
    products.removeDuplicates();

    const DateTime now = fObterDataHora(ws);
    Transaction transaction{ws, ws.nhEmpresa};
    for (const QString& product : products)
        handOverUnitsOf(invoice, product, now);
    transaction.commit();
}

} // namespace korvel::invoice
