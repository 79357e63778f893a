#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// An operation that must leave a trace. What is left out is stored as empty.
struct LoggedOperation {
    std::int64_t numOrd = 0; ///< internal number of the note
    QString arquivo;         ///< the table concerned
    QString codOpera;        ///< "I" inserted, "C" cancelled
    QString opcao;           ///< the screen or menu option
    QString filial;
    QString numDoc;           ///< number of the note or order
    QString referencia;       ///< what happened, in words
    std::int64_t codClie = 0; ///< customer or supplier
    QString codPro;
    QString sistema; ///< by default the running module
};

/// Writes who did it, and when, to LOGOPERCAD. A failure is reported, and the caller goes on.
void GravaLog(Workstation& ws, const LoggedOperation& operation);

} // namespace korvel
