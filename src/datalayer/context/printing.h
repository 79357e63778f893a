#pragma once

#include <QStringList>

#include <array>
#include <optional>

namespace korvel {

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

    QString mdispsaida; ///< default output device of reports
    QString mimpsaida;
    QString mportimpsaida;
    QString marqsaida;
    int mlinform = 0;       ///< form length
    QString mimpcent = " "; ///< "N": amounts without cents
    QString mimpmasc = " "; ///< "N": amounts without thousands marks

    /// While it exists, a printer that is not ready sets it to "S" instead of stopping the program.
    std::optional<QString> gcErroBoleta;
};

} // namespace korvel
