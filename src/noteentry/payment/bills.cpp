#include "noteentry/payment/bills.h"

#include "datalayer/messages.h"
#include "datalayer/sql/dialect.h"
#include "datalayer/sql/sql.h"

namespace korvel {

bool vvaldup(NoteScreen& note, Decimal pvaldup)
{
    note.mtotdup = 0;
    for (const Decimal value : note.mvalordup)
        note.mtotdup += value;
    return pvaldup > 0;
}

namespace {

/// Whether another document of the supplier, or any other document, already has a bill of that number.
bool isTaken(Workstation& ws, const NoteScreen& note, const QString& number, Bills kind)
{
    const Cursor Duplica = query(ws, ws.nhHv, billsNumbered(ws, kind, number, note.OIDDocdeOrigem));
    if (kind == Bills::Receivable)
        return !Duplica.isEmpty();
    for (const Row& bill : Duplica) {
        if (bill.trimmed("NUMDUP") != number)
            continue;
        const Cursor same =
            query(ws, ws.nhHv,
                  {"select OID from CONTAAPAGAR_R where OID = ? and REMITENTE = ? and RDOCDEORIGEM <> ?",
                   bill.integer("OID"), note.mcodfor, note.OIDDocdeOrigem});
        if (!same.isEmpty())
            return true;
    }
    return false;
}

} // namespace

Statement billsNumbered(Workstation& ws, Bills kind, const QString& number, Oid document)
{
    if (kind == Bills::Receivable) {
        // Any receivable that the number begins is one too many, so the first found says it. A bill number may hold
        // "_" or "%", which stand for themselves here; Oracle compares in capitals.
        const bool inCapitals = ws.server.isOracle();
        const Statement others{QString{"select CODIGO as NUMDUP from CONTAARECEBER_R where %1 like ? escape '\\'"
                                       " and RDOCDEORIGEM <> ?"}
                                   .arg(inCapitals ? "upper(CODIGO)" : "CODIGO"),
                               escapeLike(inCapitals ? number.toUpper() : number) + "%", document};
        return SqlSintaxeNRegistros(ws, others, 1);
    }
    // Only a payable of the number itself counts. The server's comparison also finds it in other capitals, which the
    // caller leaves out.
    return {"select CODIGO as NUMDUP, OID from CONTAAPAGAR_R where CODIGO = ?", number};
}

bool vdupdesd(Workstation& ws, NoteScreen& note, int pinddup, Bills kind)
{
    const KeepSelection keep{ws.areas};
    while (note.xdupdesd.size() < note.mnumdup.size())
        note.xdupdesd.append(QString{});
    const QString number = note.mnumdup.at(pinddup).trimmed();
    if (number.isEmpty())
        return false;
    QString& accepted = note.xdupdesd[pinddup];
    if (number == accepted.trimmed())
        return true;

    const auto refuse = [&](const QString& warning) {
        aviso(ws, warning);
        note.mnumdup[pinddup] = accepted;
        return false;
    };
    if (isTaken(ws, note, number, kind))
        return refuse("Duplicata já Cadastrada!");
    const auto uses = std::count_if(note.mnumdup.cbegin(), note.mnumdup.cend(),
                                    [&number](const QString& other) { return other.trimmed() == number; });
    if (uses > 1)
        return refuse("Já Existe Duplicata com Este Número!");
    accepted = note.mnumdup.at(pinddup);
    return true;
}

} // namespace korvel
