/*
 * Records fiscal-printer operations in LOGECF and builds an order's authentication line from those
 * rows. GravaLogECF stores the printer, the counter and the operation's number; fGerarAutenticacao
 * finds them again through the order's sales in VENDASSCAD. That search works only if a sale was
 * logged with its NUMORD as the number.
 */
#include "fiscal/rules/fiscal_printer_log.h"

#include "datalayer/services/branches.h"
#include "datalayer/services/digest.h"
#include "datalayer/services/server_clock.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

Oid branchOfOperation(Workstation& ws)
{
    if (ws.program.sistema != "sis")
        return ws.branch.m_rFilialDefault;
    // The caller has to leave PediCliVen on the row of the operation.
    return branchOid(ws, ws.areas["PediCliVen"].text("FILIAL"));
}

} // namespace

void GravaLogECF(Workstation& ws, const FiscalPrinterOperation& operation)
{
    ColumnValues values{{"NUMEROECF", ws.ecf.cNumImp.trimmed() + "/" + ws.ecf.gcNumSerieECF.trimmed()},
                        {"COO", ws.ecf.cNumCupom},
                        {"NUMEROCUPOM", operation.gcNumNC.value_or("0").trimmed()},
                        {"RFILIAL", branchOfOperation(ws)},
                        {"RCAIXA", ws.user.mLocUsua},
                        {"DATA", fObterDataHora(ws)},
                        {"RTIPOOPERACAO", operation.kind},
                        {"VALOR", operation.value},
                        {"OIDOPERACAO", operation.number}};
    // The column is written only where the table has it, and the table is asked only when there is
    // an act to write.
    if (isSet(operation.financialAct) && emptyCursorOf(ws, ws.nhHv, "LOGECF").has("RATOFINANCEIRO"))
        values.push_back({"RATOFINANCEIRO", operation.financialAct});
    insert(ws, ws.nhHv, "LOGECF", values);
}

QString fGerarAutenticacao(Workstation& ws, const QString& branchCode, std::int64_t order, std::int64_t contract)
{
    Cursor log = query(ws, ws.nhHv,
                       {"select NUMEROECF, COO, RTIPOOPERACAO, OIDOPERACAO from LOGECF where RTIPOOPERACAO in (?) "
                        "and OIDOPERACAO in (select NUMORD from " +
                            ws.server.ckvsql01dbo + "VENDASSCAD where NUMPED = ?)",
                        ValueList{oid::ecfSale, oid::ecfSaleDocument}, order});
    // Judged by the first row found: a COO that does not start with a number above zero counts as
    // no coupon.
    const bool hasCoupon = leadingNumber(log.text("COO")) > 0;
    if (!hasCoupon && contract == 0)
        return {};

    const QString contractText = contract == 0 ? QString{} : QString::number(contract);
    // The clock is no part of this text: branch "01", contract 55 and order 1234 give "01551234".
    // A contract of 0 adds nothing.
    const QString code = fExecutarCriptografia(branchCode + contractText + QString::number(order), DigestKind::Marker);
    const DateTime now = fObterDataHora(ws);
    const QString proof = code + " - " + now.date().toShortText() + " " + now.timeText();
    if (!hasCoupon)
        return contractText + "-" + QString::number(log.integer("OIDOPERACAO")) + "-" + proof;

    // Without a row of the preferred kind, goTop makes sure that the first row is the one read
    // below.
    if (!log.locate("RTIPOOPERACAO", oid::ecfSale))
        log.goTop();
    const QString coupon = log.trimmed("NUMEROECF") + "-" + log.trimmed("COO") + " - " + proof;
    return contract == 0 ? coupon : contractText + "-" + coupon;
}

} // namespace korvel
