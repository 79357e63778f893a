/*
 * Writes the traces of a sale whose documents look incomplete or repeated, without changing the
 * sale's data. reportIncompleteEntry informs the operator, logs the three decisive values and then
 * appends a listing of the open cursors, made by listingOf. logRepeatedInvoicing works without a
 * prompt and appends one block about the payment on which run.planned stands.
 */
#include "sales/documents/document_logs.h"

#include "datalayer/services/occurrence_log.h"
#include "fiscal/rules/text_logs.h"
#include "platform/system/station.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

// One line for each row, with its number and then COLUMN=value pairs separated by two blanks. The
// closing line tells where the cursor stands, with 0 for past the end, and two empty lines set the
// listing off from the next.
QStringList listingOf(const Cursor& cursor)
{
    QStringList lines;
    for (const Row& row : cursor) {
        QStringList cells{numberText(row.rowNumber(), 7)};
        for (const auto& [column, value] : row.values())
            cells << column + "=" + value.describe();
        lines << cells.join("  ");
    }
    return lines << "Pocisionado no registro: " + QString::number(cursor.atEnd() ? 0 : cursor.rowNumber()) << ""
                 << "";
}

// In SQL a null NUMORDFAT does not satisfy "not in" either, so null, 0 and 7 all leave an item
// out.
bool hasItemsInvoicedForDelivery(Workstation& ws, std::int64_t order)
{
    return !query(
                ws, ws.nhEmpresa,
                {"select ITEM from ITEMCLICAD where NUMPED = ? and TIPOENTR = 'F' and NUMORDFAT not in (0, 7)", order})
                .isEmpty();
}

} // namespace

void reportIncompleteEntry(const DocumentRun& run, Oid document)
{
    // FILIAL and TPO are tested on the order because writeCashEntry copies them from there. One
    // missing value of the three is enough for a report.
    if (!run.order["FILIAL"].isEmpty() && !run.order["TPO"].isEmpty() && document != 0)
        return;

    Workstation& ws = run.ws;
    ws.prompts.ask({.text = "\rAtenção!\r\r\rO sistema não gravou corretamente os documentos dessa venda!\r"
                            "Contacte o pessoal responsável e tente se lembrar se efetuou alguma operação\r"
                            "diferente, por menor que seja, para ajudar a solucionar esse problema.\r"
                            "Obrigado pela compreensão.",
                    .title = ws.program.cNomeSistema,
                    .icon = MessageBox::Icon::Stop});
    LOGERRO(ws, "Filial: " + run.order.text("FILIAL") + "\rTPO: " + run.order.text("TPO") +
                    "\rDOCUMENTO: " + numberText(document));

    QStringList lines{""};
    // A cursor that is not open is left out, so the listing can still be written when an area is
    // missing.
    for (const char* alias : {"PrevCliVen", "PediCliVen", "ItemCliVen"})
        if (const Cursor* cursor = ws.areas.find(alias))
            lines << alias << listingOf(*cursor);
    appendLines(ws.path(occurrenceFileName(ws)), lines);
}

void logRepeatedInvoicing(const DocumentRun& run)
{
    Workstation& ws = run.ws;
    if (!hasItemsInvoicedForDelivery(ws, run.invoiced.pnumped))
        return;

    // The values are those of the row at the time of the call. recordPayment in gerdocumenre calls
    // this before its other steps, so the block shows the payment as planned, before a finance
    // company or a post-dated cheque changes it.
    const Cursor& payment = run.planned;
    const QString stars{29, u'*'};
    appendLines(
        ws.path("DuplicidadeContaCorrente.LOG"),
        {stars + " OCORRÊNCIA " + stars,
         ws.program.mDataProc.toShortText() + " - " + DateTime{ws.clock->now()}.timeText() +
             " - Sistema: " + ws.program.cNomeSistema + " -  Versão: " + ws.program.mVersaoW,
         "Numped: " + QString::number(run.invoiced.pnumped), "noidDocVend: " + QString::number(run.sale.nOIDDocVenda),
         "recDocEntrega: " + QString::number(payment.integer("RECDOCENTREGA")),
         "TipoDoc: " + QString::number(payment.integer("TIPODOC")), "TipoPar: " + payment.text("TIPOPAR"),
         "DtPrev: " + payment.date("DTPREV").toShortText(), ws.ecf.glECF ? "glECF: T" : "glECF: F",
         "Máquina: " + computerName() + " # " + qEnvironmentVariable("USERNAME", qEnvironmentVariable("USER"))});
}

} // namespace korvel
