#pragma once

// The dialog in which the user gives a report its filter and chooses where it goes (see search/filter.h).

#include "search/conditions.h"

namespace korvel {

/// How a report opens the dialog.
struct FilterCall {
    QString parq1;         ///< the table of the first query
    int pqtcam1 = 0;       ///< its rows, the first ones
    bool pfiltra1 = false; ///< run the first query into `pcursor1`
    QString parq2;         ///< the table of the second query, whose rows follow
    int pqtcam2 = 0;
    bool pfiltra2 = false;
    QString popcao;   ///< the report's print option
    QString psistema; ///< the module of the option table: "VEN", "EST"... ("kor" and "sis" keep theirs in "cad")
    /// The report's title. Without one the caption is "Filtro ".
    std::optional<QString> pcaption;
    QString pvide = "V"; ///< "P": the report may not go to the screen
    QString porder1;
    QString porder2;
    QString pcursor1; ///< by default the first seven letters of the table
    QString pcursor2;
    bool preport = false; ///< the report is drawn: "Parâmetros" asks only for the device, and no text output opens
    int pcampofoco = 1;   ///< the row that has the focus first
    bool tlinibebotaoparametro = false; ///< the report prints with the settings of the quote
    bool tlsalvarreportarquivo = false; ///< a drawn report may be saved as a document
    bool lImpEtiq = false;              ///< labels: the caller opens the output itself
};

/// Shows the rows and waits. "Imprimir" checks every row, opens the output, writes the values and operators back
/// (see conditions.h), runs the queries and returns true. "Cancelar", or an option table that cannot be read, returns
/// false, and so does a query that the server refused, after which the output is closed again.
bool fFiltro(Workstation& ws, Filter& filter, FilterCall call);

} // namespace korvel
