#include "stock/labels/labels.h"

#include "datalayer/messages.h"
#include "datalayer/printers.h"
#include "datalayer/services/parameters.h"
#include "fiscal/printing/print_options.h"
#include "fiscal/printing/report_output.h"
#include "stock/labels/label_streams.h"

#include <QFile>
#include <QSaveFile>

namespace korvel {
namespace {

const QString labelTitle = "Impressão de Etiquetas";

/// Where no dialog is offered, the print goes where the option's stored settings say.
bool useStoredOutput(Workstation& ws, const LabelOutputRequest& request)
{
    if (!request.skipReportSetUp)
        return openReportOutput(ws, {request.option, request.module, false}, [] {});
    OptionTable table{ws, request.module};
    useTextOptions(ws, table.find(request.option) ? printOptionsOf(table.row()) : PrintOptions{});
    return true;
}

bool askOutput(Workstation& ws, const LabelOutputRequest& request)
{
    const LabelOutputDialog& dialog = ws.component<LabelOutputDialog>();
    if (!dialog.ask)
        return useStoredOutput(ws, request);
    // A workstation that has never printed these labels starts from the defaults, which the user may change.
    if (request.skipReportSetUp)
        useStoredOutput(ws, request);
    return dialog.ask(ws, request);
}

/// The user's own output file, in place.
bool writeOutputFile(const QString& path, const QByteArray& stream)
{
    QFile file{path};
    return file.open(QFile::WriteOnly | QFile::Truncate) && file.write(stream) == stream.size() && file.flush();
}

/// The whole file first, then the file to the port, as a copy would send it. A label printer's working file is read
/// as it stands, so it shows only whole: the stream is written to a file with no name in the same folder, which takes
/// the file's name once all of it is there. The last file goes just before, since putting the new one in its place
/// would pass through a name of its own, which a program that dies at that moment would leave behind. A program that
/// dies meanwhile leaves the last file as it was, or none.
bool sendThroughFile(Workstation& ws, const QString& fileName, const QString& port, const QByteArray& stream)
{
    QSaveFile file{ws.path(fileName)};
    if (!file.open(QFile::WriteOnly) || file.write(stream) != stream.size())
        return false;
    QFile::remove(ws.path(fileName));
    if (!file.commit())
        return false;
    const std::unique_ptr<PrintOutput> output = openPrintOutput(ws.folder, PrintTarget::portOrFile(port));
    return output && output->write(stream) && output->finish();
}

} // namespace

bool Imprime_Etiqueta_Lote_NF(Workstation& ws, const QString& cursorName, bool askOutputFirst, const QString& customer)
{
    const KeepSelection selection{ws.areas};
    Cursor* rows = cursorName.trimmed().isEmpty() ? nullptr : ws.areas.find(cursorName.trimmed());
    if (rows == nullptr || rows->failed() || rows->visibleCount() == 0) {
        aviso(ws, "Não foi possível fazer a impressão.");
        return false;
    }
    const KeepRow row{*rows};

    if (askOutputFirst && !askOutput(ws, {"EtqPLote", "cad", labelTitle, true}))
        return false;

    const QString layout = customer.trimmed().toLower();
    QByteArray stream;
    if (layout.isEmpty())
        stream = standardLotLabels(*rows);
    else if (layout == "beltris")
        stream = beltrisLotLabels(*rows);
    else
        return false;

    if (ws.printing.mdisp == "P")
        return sendThroughFile(ws, "ArqEtiq.tmp", "PRN", stream);
    return !ws.printing.marqsaida.trimmed().isEmpty() &&
           writeOutputFile(ws.path(ws.printing.marqsaida.trimmed()), stream);
}

void fGerarEtiqueta(Workstation& ws, const QString& origin, const QString& model, const QStringList& paNumerosGerados)
{
    if (origin == "SistUsua" && model == "DATAMAX") {
        if (!askOutput(ws, {"3.7", ws.program.sistema, labelTitle}))
            return;
        Printers& printers = ws.component<Printers>();
        printers.printer().sendRaw(datamaxLabels(paNumerosGerados));
        printers.stop();
        printers.directTo(PrintTarget::defaultPrinter());
    } else if (origin == QString{"Orçamento"} && model == "ELTRON") {
        const int across = numberParameter(ws, "QUANT_ETIQUETA_CODIGO_BARRA", ws.company.m_rEmpresa).toInt();
        sendThroughFile(ws, "ArqEtiq.tmp", "PRN", eltronLabels(paNumerosGerados, across));
    } else if (origin == QString{"Orçamento"} && model == "ARGOX") {
        sendThroughFile(ws, "EtqArgox.tmp", "LPT1", argoxLabels(paNumerosGerados));
    }
}

} // namespace korvel
