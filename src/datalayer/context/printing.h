#pragma once

#include <QStringList>

#include <array>
#include <optional>

namespace korvel {

/// How a report that the graphic engine draws is to come out.
struct GraphicReport {
    QString device;      ///< "V", "P" or "A"
    QString output;      ///< the file for "A", otherwise the printer
    int orientation = 1; ///< 1 portrait, 2 landscape
};

/// The workstation's printers, and the settings of the print in hand.
struct PrintContext {
    QString mCodTerm;     ///< workstation code of the print settings
    QStringList aWinImp;  ///< names of the installed printers
    QStringList aInstImp; ///< the same, as choice lists show them

    // Control texts of character printers
    QString mcarver;
    std::array<QString, 6> mcarhoriz; ///< pitches
    std::array<QString, 3> mcarvert;  ///< line spacings
    std::array<QString, 4> mcarletra; ///< fonts

    QString xdispsaida; ///< default output device of reports
    QString mdispsaida; ///< starts as that; for a report on the printer, also names its output

    // The option in hand
    QString mdisp; ///< "V" screen, "A" file, "P" printer
    QString mimpsaida;
    QString mportimpsaida;
    QString marqsaida;
    int mlinform = 0;  ///< form length
    int mlivcab = 0;   ///< free lines at the head of a form
    int mlivrod = 0;   ///< and at its foot
    QString mrepespec; ///< "S": every page repeats the report's filter
    // Which pitch, spacing and font, from "1"; blank for none.
    QString mtiphoriz;
    QString mtipvert;
    QString mtipletra;
    QString mimpcent = " "; ///< "N": amounts without cents
    QString mimpmasc = " "; ///< "N": amounts without thousands marks
    bool maxbtnimp = false; ///< these settings are already those of the next report

    // The report in hand
    int pag = 0;
    int lin = 0;
    std::optional<GraphicReport> glFormulario_Report;
    QString gcNomeArquivoReportFFiltro; ///< the document that a graphic report is saved as

    /// While it exists, a printer that is not ready sets it to "S" instead of stopping the program.
    std::optional<QString> gcErroBoleta;
};

} // namespace korvel
