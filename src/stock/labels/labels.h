#pragma once

// Lot labels and barcode labels, written as the label printers' own commands (see label_streams.h) to a file of the
// working folder, which then goes whole to the printer's port.

#include "datalayer/workstation.h"

namespace korvel {

/// What a label print asks the user before it starts: only where it goes, as a print option's filter with no rows.
struct LabelOutputRequest {
    QString option; ///< "EtqPLote", "3.7"
    QString module; ///< the option table's module: "cad", or the running one
    QString title;
    /// Lot labels write their own file: the chosen printer is not to be set up for a report.
    bool skipReportSetUp = false;
};

/// The dialog that asks it, offered by the program that shows it. It leaves the choice in `ws.printing` and, unless
/// told to skip it, the report's output open on `ws.component<Printers>()`; false when the user cancelled. A program
/// that offers none prints where the option's stored settings say.
struct LabelOutputDialog {
    std::function<bool(Workstation&, const LabelOutputRequest&)> ask;
};

/// Lot labels of the rows of a cursor: the standard layout, or that of the customer "beltris". False when nothing
/// could be printed: an unusable cursor (which is said), a cancelled dialog, an unknown customer, or a port that
/// did not take the file. The cursor's current row and the selected cursor stay as they were.
bool Imprime_Etiqueta_Lote_NF(Workstation& ws, const QString& cursorName, bool askOutput = false,
                              const QString& customer = {});

/// One barcode label per number. `origin` is "SistUsua" or "Orçamento", `model` "DATAMAX", "ELTRON" or "ARGOX"; of
/// those, DATAMAX is served from "SistUsua" and the others from "Orçamento", and any other pair prints nothing.
void fGerarEtiqueta(Workstation& ws, const QString& origin, const QString& model, const QStringList& paNumerosGerados);

} // namespace korvel
