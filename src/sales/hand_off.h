#pragma once

// The work areas in which a sale is handed to the recorders:
//
//     PediCliVen, ItemCliVen, PrevCliVen   header, items and planned payments, with the columns of the order tables
//     complnf                              the complement typed for the invoice, if any
//     tmptransp, itcarvolu                 its transport data and its volumes
//
// The last three may be closed, which is the same as having no row.

#include "datalayer/workstation.h"

namespace korvel {

class Reads;

/// Has the reads of `ws.nhEmpresa` ask ahead for the columns of the order tables, which the next
/// `createHandOffCursors` of the same piece of work then finds kept.
void readHandOffColumnsAhead(Workstation& ws, Reads& reads);

/// Opens the first three anew: `PediCliVen` with one blank row, the others with none. False when a table could not
/// be read.
bool createHandOffCursors(Workstation& ws);

/// Opens `tmptransp` and `itcarvolu` anew, without rows.
void createTransportCursors(Workstation& ws);

} // namespace korvel
