/*
 * Builds a plain listing of an order from two queries and sends it either to the printer or to a
 * text file. The programs registered here run later, on positional arguments. The quote report
 * takes the copies from its second argument and the order from the current row of the PediCli
 * area. A data program takes a number and a request's file name, works out which order the number
 * means, writes the listing and leaves the file's path in RequestInHand.
 */
#include "standins/order_listings.h"

#include "datalayer/format/formatting.h"
#include "datalayer/printers.h"
#include "datalayer/sql/sql.h"
#include "platform/value/text.h"
#include "sales/requests/document_requests.h"
#include "shell/program/outside_programs.h"

#include <QSaveFile>

namespace korvel {
namespace {

/// Empty when there is no such order.
QStringList listingOf(Workstation& ws, std::int64_t numPed)
{
    // The order is read before its items, so that an order without items still gives a title and a
    // total, and only a missing one gives an empty list.
    const Cursor order = query(ws, ws.nhEmpresa, {"select RAZAOCLI, VALPED from PEDICLICAD where NUMPED = ?", numPed});
    if (order.isEmpty())
        return {};

    QStringList lines{"Pedido " + QString::number(numPed) + " - " + order.trimmed("RAZAOCLI")};
    const Cursor items = query(
        ws, ws.nhEmpresa, {"select CODPRO, QUANT, UNID, PRECO from ITEMCLICAD where NUMPED = ? order by ITEM", numPed});
    for (const Row& item : items)
        lines << item.text("CODPRO") + PontVirg(item.number("QUANT"), "9,999,999.999") + ' ' + item.text("UNID") +
                     PontVirg(item.number("PRECO"), "999,999,999.99");
    // The total is the order's own VALPED, not a sum of the lines above it.
    return lines << padRight("Total", 22) + PontVirg(order.number("VALPED"), "999,999,999.99");
}

void printQuote(Workstation& ws, std::int64_t copies)
{
    const QStringList lines = listingOf(ws, ws.areas["PediCli"].integer("NUMPED"));
    PrintJob job{ws};
    // With zero or fewer copies no page is printed, but the job is still finished.
    for (; copies > 0; --copies) {
        job.printer().printBelow(lines.join('\n'));
        job.printer().eject();
    }
    job.finish();
}

/// A data program is not told the origin of its number, but the request's fourth line has it.
std::int64_t orderOfRequest(Workstation& ws, std::int64_t number, const QString& requestPath)
{
    QFile request{requestPath};
    // The number is kept when the request cannot be read or has no such line. Otherwise it is a
    // NUMORD, and the order is found through the sale that carries it.
    if (!request.open(QIODevice::ReadOnly) || !request.readAll().contains("\n003004"))
        return number;
    return query(ws, ws.nhEmpresa, {"select NUMPED from VENDASSCAD where NUMORD = ?", number}).integer("NUMPED");
}

void writeDataFile(Workstation& ws, std::int64_t number, const QString& requestName)
{
    RequestInHand& request = ws.component<RequestInHand>();
    const QStringList lines = listingOf(ws, orderOfRequest(ws, number, ws.path(request.temporaryFolder + requestName)));
    // The name is cut at its first dot, so A1.B.TMP gives A1.TXT. QSaveFile replaces the target
    // only on commit, so a failed write leaves no half-written file under that name.
    QSaveFile file{ws.path(request.temporaryFolder + requestName.section('.', 0, 0) + ".TXT")};
    if (lines.isEmpty() || !file.open(QIODevice::WriteOnly))
        return;
    file.write(toWindows1252(QString{lines.join("\r\n") + "\r\n"}));
    // Set only after the commit, so that the request does not name a file that was not written.
    if (file.commit())
        request.dataFiles = file.fileName();
}

} // namespace

void addOrderListings(Workstation& ws)
{
    using Arguments = OutsidePrograms::Arguments;
    // The programs added below keep a reference to ws, which must outlive them.
    OutsidePrograms& programs = ws.component<OutsidePrograms>();
    programs.add("OrcRorc", [&ws](const Arguments& arguments) { printQuote(ws, arguments.at(1).integer()); });
    for (const QString& name : dataProgramNames())
        programs.add(name, [&ws](const Arguments& arguments) {
            writeDataFile(ws, arguments.at(0).integer(), arguments.at(1).text());
        });
}

} // namespace korvel
