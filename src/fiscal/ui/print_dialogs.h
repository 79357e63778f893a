#pragma once

#include "fiscal/printing/form_printing.h"
#include "fiscal/printing/report_output.h"

namespace korvel {

/// What a report calls before its first line: `openReportOutput`, with `f7param` for a workstation that has no
/// settings yet. True means failure: there is nothing to print to.
bool fimpressao(Workstation& ws, const ReportOption& report);

/// Shows the workstation's settings for a report. Ok uses them for the next one, and Salvar also stores them.
void f7param(Workstation& ws, const ReportOption& report);

struct ReportDevices {
    bool saveToFile = false; ///< the report may be saved as a document
    bool noScreen = false;
};

/// Asks where a graphic report goes: "V" screen, "P" printer, or "A" the document `gcNomeArquivoReportFFiltro`.
QString paramreport(Workstation& ws, ReportDevices devices = {});

/// The list of printers that `DefPorta` may offer.
PrinterChooser printerDialog(Workstation& ws);

} // namespace korvel
