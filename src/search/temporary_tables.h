#pragma once

// Tables on the company's server that hold a selection too long for a statement, such as the chosen products of a
// report. Each desk gets its own name, made of a root and a token: `#TMPPRO_K3V9Q0ZL2` on SQL Server, where the table
// is private to the connection and goes when it closes; `TMPPRO_K3V9Q0ZL2` on Oracle, where it stays until dropped,
// and the next creation with the same root drops those older than the day before.
//
// The root and the columns come from the program, never from what the user typed.

#include "datalayer/workstation.h"

namespace korvel {

/// Makes a table with those column definitions: "CODPRO char(5), NOME varchar(40)". Its name, or one blank when it
/// could not be made.
QString fTratarTabelaTemporaria(Workstation& ws, const QString& root, const QString& columns);

void fCriarTabelaTemporaria(Workstation& ws, const QString& name, const QString& columns);
void fDroparTabelaTemporaria(Workstation& ws, const QString& name);

} // namespace korvel
