#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// Selects the cursor when it is open, and otherwise leaves the selection alone.
void Seleciona_Cursor(Workstation& ws, const QString& alias);
/// Makes a named cursor a plain writable copy of its visible rows. The selection stays; without one it is selected.
void AtualizarCursor(Workstation& ws, const QString& alias);
/// Adds empty columns to a named cursor. The selection stays; without one it is selected.
void fAcrescentarColunaNoCursor(Workstation& ws, const QString& alias, const std::vector<Column>& columns);
/// The alias under which a table is open, given that alias or the seven letters of its file; otherwise empty.
QString vdbf(Workstation& ws, const QString& name);

/// Goes to the first row at or after the key that passes the filter, which stays in force in place of any other.
bool softseek(Cursor& cursor, const Value& key, RowPredicate filter = {});
/// The number of the first of ten indexes whose key text the given one begins with, whatever the case; else 1.
int GetOrder(const Cursor& cursor, const QString& keyText);

/// A cursor's indexes, for `restoreindexes`.
std::vector<IndexTag> saveindexes(const Cursor& cursor);
/// Leaves the cursor with exactly these indexes and none of them active.
void restoreindexes(Cursor& cursor, const std::vector<IndexTag>& aindexfiles);

enum class CallerPart { File, Procedure };
/// In capitals, the name or the source file of the `Frame` that called the innermost one; empty when there is none.
QString RetornaProgramaAnterior(const Workstation& ws, CallerPart part = CallerPart::File);
/// In capitals, the variable or field being validated; empty when there is none.
QString SysVN(const Workstation& ws);

} // namespace korvel
