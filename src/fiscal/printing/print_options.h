#pragma once

// Each module keeps, in a local table, how each workstation prints each of its reports.

#include "datalayer/workstation.h"

namespace korvel {

/// A row of such a table. The defaults are those of a new one.
struct PrintOptions {
    QString disp = "P"; ///< "V" screen, "A" file, "P" printer
    QString arqsaida;   ///< the file, or a port
    QString impsaida;   ///< the printer, as choice lists show it
    int nlinform = 66;
    int nlivcab = 0;
    int nlivrod = 0;
    QString repespec;
    QString tiphoriz;
    QString tipvert;
    QString tipletra;
    QString carver;
    QString impcent = "S";
    QString impmasc = "S";
    bool lTemReport = false; ///< drawn by the graphic engine
    int orientacao = 0;
};

/// Older tables lack the printer and the two graphic columns, which then keep their defaults.
PrintOptions printOptionsOf(const Record& row);

/// Copies device, form, control choices and amount styles to `ws.printing`.
void useTextOptions(Workstation& ws, const PrintOptions& options);
/// The reverse: `stored`, with those settings as `ws.printing` has them.
PrintOptions textOptionsInUse(const Workstation& ws, PrintOptions stored);
/// How a stored printer name finds its installed printer.
enum class PrinterMatch {
    Exact,
    /// The first installed printer whose name the stored one begins with: "Laser (rede 2)" finds "Laser".
    StoredNameBegins,
};

/// Makes that printer the report's. The port stays as it was when no such printer is installed.
void usePrinter(Workstation& ws, const QString& name, PrinterMatch match = PrinterMatch::Exact);
/// Sets `glFormulario_Report`. The text of a graphic report goes to a screen file, from which it is drawn.
void useGraphicOptions(Workstation& ws, const PrintOptions& options);

/// Sends the print in progress what a stored expression such as `Chr(27)+Chr(77)` gives. A blank one sends nothing;
/// nor does a faulty one, which is shown.
void sendControlSequence(Workstation& ws, const QString& expression);

/// A module's option table, open for a scope. `relaven`, and a table that was open already, stay open afterwards.
class OptionTable {
public:
    /// `module` is "VEN", "EST"...
    OptionTable(Workstation& ws, const QString& module);
    ~OptionTable();
    Q_DISABLE_COPY_MOVE(OptionTable)

    /// Tells the user when the table could not be opened.
    bool checkAvailable();
    /// Gives an older table its graphic columns.
    void upgrade();

    /// Goes to the workstation's row of an option. Both codes are matched by their beginnings.
    bool find(const QString& option);
    const Record& row() const { return rows_; }
    /// Adds the workstation's row of an option, and goes to it.
    void add(const QString& option, const PrintOptions& options);
    /// Changes the current row.
    void store(const PrintOptions& options);

private:
    Workstation& ws_;
    const KeepSelection selection_;
    const QString alias_;
    const bool staysOpen_;
    Cursor& rows_;
};

} // namespace korvel
