/*
 * Settles where a report prints and starts the print. openReportOutput loads the settings kept for
 * the report, derives a target from them, starts the printer on it and only then touches the masks
 * and the page counters. The steps pass their data through ws.printing, which loadOptions fills
 * and the later ones read, so their order matters. A false result leaves masks and counters as
 * they were.
 */
#include "fiscal/printing/report_output.h"

#include "datalayer/messages.h"
#include "datalayer/printers.h"
#include "fiscal/printing/print_options.h"
#include "fiscal/printing/report_masks.h"
#include "platform/value/text.h"

#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <span>

namespace korvel {
namespace {

/// Beyond any form, so that the first line written starts a page.
constexpr int pastTheLastLine = 200;

bool loadOptions(Workstation& ws, const ReportOption& report, const std::function<void()>& review)
{
    OptionTable table{ws, report.module};
    if (!table.checkAvailable())
        return false;

    if (!table.find(report.option)) {
        // The defaults replace the present settings even when maxbtnimp is set; that flag only
        // keeps a stored row from being loaded.
        table.add(report.option, {});
        useTextOptions(ws, {});
        review();
    } else if (!ws.printing.maxbtnimp) {
        const PrintOptions options = printOptionsOf(table.row());
        useTextOptions(ws, options);
        if (table.row().has("impsaida"))
            usePrinter(ws, options.impsaida);
        if (table.row().has("lTemReport"))
            useGraphicOptions(ws, options);
    }
    return true;
}

QString newScreenFile(const Workstation& ws)
{
    QString name;
    // Eight hexadecimal digits, as in "00c0ffee.dbf", drawn again while a file of that name
    // exists.
    do
        name = QString{"%1.dbf"}.arg(QRandomGenerator::global()->generate(), 8, 16, QChar{'0'});
    while (QFile::exists(ws.path(name)));
    return name;
}

PrintTarget targetOf(const PrintContext& print)
{
    if (print.mdisp != "P")
        return isBlank(print.marqsaida) ? PrintTarget::defaultPrinter() : PrintTarget::portOrFile(print.marqsaida);
    if (isBlank(print.mportimpsaida))
        return PrintTarget::portOrFile("PRN");
    // Two backslashes mark a network path, which is opened as such. Any other port goes by the
    // printer's name in mimpsaida.
    return print.mportimpsaida.contains(R"(\\)") ? PrintTarget::portOrFile(print.mportimpsaida)
                                                 : PrintTarget::printer(print.mimpsaida);
}

void sendChosen(Workstation& ws, std::span<const QString> sequences, const QString& choice)
{
    // toInt gives 0 for blank or non-numeric text, so such a choice sends nothing; "2" sends
    // sequences[1].
    if (const int number = choice.toInt(); number >= 1 && number <= std::ssize(sequences))
        sendControlSequence(ws, sequences[number - 1]);
}

} // namespace

bool openReportOutput(Workstation& ws, const ReportOption& report, const std::function<void()>& review)
{
    PrintContext& print = ws.printing;
    // Runs on each way out, so that after a failed start too the next report loads its own
    // settings.
    const auto forgetSettings = qScopeGuard([&print] { print.maxbtnimp = false; });
    if (!loadOptions(ws, report, review))
        return false;
    if (print.mdisp == "A" && isBlank(print.marqsaida)) {
        errorBox(ws, "Relatório em arquivo texto, este tem que ser especificado!");
        return false;
    }

    // The name has to be in place before targetOf reads it.
    if (print.mdisp == "V" && report.mayGoToScreen)
        print.marqsaida = newScreenFile(ws);
    if (print.mdisp == "P")
        print.mdispsaida = '"' + trimRight(print.xdispsaida + " " + print.marqsaida) + '"';
    Printers& printers = ws.component<Printers>();
    printers.directTo(targetOf(print));
    if (!printers.start())
        return false;

    prepareReportMasks(ws);
    print.pag = 1;
    print.lin = pastTheLastLine;
    // A file takes the text alone: the control strings are for a printer, also one that "A" names by its port.
    if (print.mdisp != "V" && !(print.mdisp == "A" && namesFile(print.marqsaida))) {
        sendChosen(ws, print.mcarhoriz, print.mtiphoriz);
        sendChosen(ws, print.mcarvert, print.mtipvert);
        sendChosen(ws, print.mcarletra, print.mtipletra);
    }
    return true;
}

} // namespace korvel
