/*
 * Appends lines to text logs in Windows-1252: step times of an order in one file per day, and
 * messages in a file named after the processing date.
 */
#include "fiscal/rules/text_logs.h"

#include "datalayer/printers.h"
#include "platform/value/text.h"

#include <QFile>

namespace korvel {
namespace {

constexpr int ruleWidth = 95;
constexpr int stepWidth = 55;

struct TimingLog {
    /// The order of the last line.
    QString gcNumPedLog;
};

} // namespace

void appendLines(const QString& path, const QStringList& lines)
{
    // The file is opened without text translation, so the line ends are written out as "\r\n"
    // here. If it cannot be opened, the lines are dropped and the caller is not told.
    QFile file{path};
    if (file.open(QIODevice::Append))
        file.write(toWindows1252(lines.join("\r\n") + "\r\n"));
}

void LogLinkTime(Workstation& ws, std::optional<std::int64_t> order, const QString& step, DateTime moment)
{
    const QString number = order ? QString::number(*order) : "(Indeterminado)";
    QStringList lines;
    // A dashed rule precedes the first line and each change of order.
    if (std::exchange(ws.component<TimingLog>().gcNumPedLog, number) != number)
        lines << QString{ruleWidth, u'-'};
    lines << "Pedido: " + number + " - " + padRight(step.trimmed(), stepWidth) + " --> " + moment.date().toShortText() +
                 " " + moment.timeText();
    appendLines(ws.path("LogLinkTime" + ws.clock->now().toString("ddMMyy") + ".txt"), lines);
}

void fGravarLOG(Workstation& ws, const QString& message)
{
    appendLines(ws.path(ws.program.mDataProc.toDigits() + ".LOG"),
                {message + " | " + DateTime{ws.clock->now()}.timeText()});
    // Besides logging, each call directs the workstation's Printers to the default printer.
    ws.component<Printers>().directTo(PrintTarget::defaultPrinter());
}

} // namespace korvel
