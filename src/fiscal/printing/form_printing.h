#pragma once

// Setting the printer up for pre-printed forms, by an option of the sales table `relaven`:
//
//     const PrintingAs printing{ws, "ven"};
//     DefPorta(ws, "BOL1");
//     PrintJob job{ws};
//     ConfImp(ws, "BOL1");

#include "datalayer/printers.h"

namespace korvel {

/// For a scope, makes the run that module's and workstation "1", as whom all forms are printed.
class PrintingAs {
public:
    PrintingAs(Workstation& ws, const QString& sistema);
    ~PrintingAs();
    Q_DISABLE_COPY_MOVE(PrintingAs)

private:
    Workstation& ws_;
    QString sistema_;
    QString mCodTerm_;
};

/// Lets the user pick one of the printers; nothing when they cancel. `printerDialog` makes one.
using PrinterChooser = std::function<std::optional<InstalledPrinter>(const std::vector<InstalledPrinter>&)>;

/// Directs the next print to the option's output: that of the working branch when it has its own, and the default
/// printer when there is none. With a chooser it offers another printer first, and tells whether it could.
bool DefPorta(Workstation& ws, const QString& option, const PrinterChooser& chooser = {});

/// Copies the option's settings to `ws.printing` (blank ones when it has no row), and sends its pitch, spacing and
/// font to the print in progress.
void ConfImp(Workstation& ws, const QString& option);

/// Takes the next key, if one is waiting. When it is Esc, ends the print and returns true.
bool abortapro(Workstation& ws);

} // namespace korvel
