/*
 * Directs a print to the output stored for an option and sends the option's control sequences to
 * it. The two steps share the current row of `relaven`: DefPorta leaves it on the row it chose,
 * and ConfImp goes on from there. DefPorta therefore comes before the print starts, and ConfImp
 * after.
 */
#include "fiscal/printing/form_printing.h"

#include "datalayer/messages.h"
#include "datalayer/sql/legacy_tables.h"
#include "fiscal/printing/print_options.h"
#include "platform/value/text.h"

namespace korvel {
namespace {

using InstalledPrinters = std::vector<InstalledPrinter>;

bool isOption(const Record& row, const QString& option)
{
    return row.trimmed("numopcao") == option;
}

/// Leaves `relaven` on the row, where `ConfImp` finds it. A row without a branch serves them all.
QString outputOf(Workstation& ws, const QString& option)
{
    Cursor& relaven = legacyTable(ws, "relaven.cad");
    const auto locateFor = [&](const QString& branch) {
        return relaven.locate([&](const Record& row) {
            return isOption(row, option) && (!row.has("filial") || row.is("filial", branch));
        });
    };
    // The branch's own row wins, and a row with a blank branch is tried only when there is none.
    // An empty result later means the default printer.
    return locateFor(ws.branch.mFilUsua) || locateFor("") ? relaven.trimmed("arqsaida") : QString{};
}

bool isNetworkPath(const QString& output)
{
    return output.contains(R"(\\)");
}

bool wantsAnotherPrinter(Workstation& ws, const QString& output)
{
    const QString connection =
        isNetworkPath(output) ? "Você está conectado à uma impressora de Rede.\r" + output
                              : "Você está conectado à impressora " + (output.contains("LPT") ? " local." : output);
    return ws.prompts.ask({connection + "\rDeseja escolher outra impressora ?", ws.program.cNomeSistema,
                           MessageBox::Icon::Question, MessageBox::Buttons::YesNo, Answer::No}) == Answer::Yes;
}

// Installed names are compared before the port patterns, so a printer called "COMPRAS" is not
// mistaken for a COM port. A name that fits nothing, say "Laser", is taken as a port or file when
// a choice was offered, and otherwise as a printer's name.
PrintTarget targetOf(const QString& output, const InstalledPrinters& printers, bool choiceOffered)
{
    if (output.isEmpty())
        return PrintTarget::defaultPrinter();
    for (const InstalledPrinter& printer : printers)
        if (printer.name.compare(output, Qt::CaseInsensitive) == 0)
            return PrintTarget::printer(printer.name);

    // A name that ends with ":" is a port, such as a spool printer's "BOL1:".
    const bool isPortOrFile = isNetworkPath(output) || output.contains("LPT", Qt::CaseInsensitive) ||
                              output.contains("COM", Qt::CaseInsensitive) || output.contains('.') ||
                              output.endsWith(':');
    return isPortOrFile || choiceOffered ? PrintTarget::portOrFile(output) : PrintTarget::printer(output);
}

} // namespace

// The members keep the former values while the new ones take their place, so nested scopes unwind
// in reverse order.
PrintingAs::PrintingAs(Workstation& ws, const QString& sistema)
    : ws_{ws}, sistema_{std::exchange(ws.program.sistema, sistema)}, mCodTerm_{std::exchange(ws.printing.mCodTerm, "1")}
{
}

PrintingAs::~PrintingAs()
{
    ws_.program.sistema = sistema_;
    ws_.printing.mCodTerm = mCodTerm_;
}

bool DefPorta(Workstation& ws, const QString& option, const PrinterChooser& chooser)
{
    Printers& printers = ws.component<Printers>();
    const InstalledPrinters installed = printers.installed();
    const bool canChoose = chooser && !installed.empty();
    QString output = outputOf(ws, option);

    if (canChoose) {
        // A user who declines or cancels keeps the stored output, and the result is still true.
        if (const auto chosen = wantsAnotherPrinter(ws, output) ? chooser(installed) : std::nullopt)
            output = chosen->port;
    } else if (chooser) {
        // No printer is installed to choose from, so only an output that can pass for a file name
        // goes on. Leaving here keeps the previous print target.
        if (output.isEmpty() || !output.front().isLetter() || output.contains("LPT"))
            return false;
        aviso(ws, "Seu relatório foi direcionado para o arquivo : " + output);
    }
    printers.directTo(targetOf(output, installed, chooser != nullptr));
    return canChoose;
}

void ConfImp(Workstation& ws, const QString& option)
{
    Cursor& relaven = legacyTable(ws, "relaven.cad");
    // A row that already fits is kept, because locating again would stop at the option's first
    // row, whatever its branch.
    if (!isOption(relaven, option))
        relaven.locate([&](const Record& row) { return isOption(row, option); });
    const PrintOptions options = printOptionsOf(relaven);
    useTextOptions(ws, options);

    // The option stores only the choice and `paramet` the sequence: a `tiphoriz` of "2" reads the
    // column CARHORIZ2.
    const Cursor& paramet = legacyTable(ws, "paramet.cad");
    for (const QString& column :
         {"CARHORIZ" + options.tiphoriz, "CARVERT" + options.tipvert, "CARLETRA" + options.tipletra}) {
        // A blank choice names no column.
        if (paramet.has(column))
            sendControlSequence(ws, paramet.text(column));
    }
}

bool abortapro(Workstation& ws)
{
    if (!ws.prompts.waitForEscape({}))
        return false;
    Printers& printers = ws.component<Printers>();
    printers.abort();
    // Without this the next print would still go to the aborted form's output.
    printers.directTo(PrintTarget::defaultPrinter());
    return true;
}

} // namespace korvel
