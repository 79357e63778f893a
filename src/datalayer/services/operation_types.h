#pragma once

// Operation types (TPO) form a tree, and a type inherits each attribute that it does not set. The cursor `tipoper`
// lists those that accept entries; a row's attribute columns are filled on first use and stay for the run.

#include "datalayer/workstation.h"

namespace korvel {

/// An attribute's text, trimmed; empty when neither the type nor an ancestor sets it.
QString fObterValorTpo(Workstation& ws, Oid type, Oid attribute);

/// Fills the attribute columns of the current row of `tipoper`, and sets its `leutpo` unless a read failed.
void Gravar_Atributos_Tpo(Workstation& ws);

/// `tipoper`, opened if need be, on the type with that code (its column `tpo`) and with its attributes filled.
/// It stands past the end, where all reads as empty, when there is no such type. The selection stays.
Cursor& operationType(Workstation& ws, const QString& code);
/// The same by OID.
Cursor& operationType(Workstation& ws, Oid type);

/// The read of the whole tree of types, made once while reads are kept: a piece of work may ask for it ahead.
Statement operationTypeTree();

/// The rows that `tipoper` starts with; a failed result when they could not be read.
Cursor readOperationTypes(Workstation& ws);

} // namespace korvel
