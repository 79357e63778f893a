#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// The folder matters only to report-option files.
enum class OpenMode { Shared, Exclusive, SharedInCompanyFolder, ExclusiveInCompanyFolder };
enum class OpenAs { Table, View };

/// Opens and selects whatever stands for a historical name such as "paramet.cad", by default under its first seven
/// letters:
///  - "filiais.cad": the branches that the user may use; "tipoper.cad": always the cursor `tipoper`;
///  - "relaven.cad" and the other report-option files: the workstation's local table;
///  - a table of `aTabelasSPT`: one blank row; any other: all its rows, or its updatable view, whose key
///    columns the container may list as `Keys` in a section such as "[view tabrotecad]".
/// False, with no row left under the alias, when it could not be read.
bool abrearq(Workstation& ws, const QString& name, OpenMode mode = OpenMode::Shared, const QString& alias = {},
             OpenAs openAs = OpenAs::Table);

/// The cursor under the first seven letters of the name, opened when it is not open yet. The selection stays.
/// When it cannot be opened it reads as a failed result.
Cursor& legacyTable(Workstation& ws, const QString& name);

/// The file or view that `abrearq` is opening now, for the notice of a file in use; otherwise empty.
QString PArq(Workstation& ws);

/// The OIDs of the branches that the user may use: `{"... where OID in (?)", authorisedBranches(ws)}`.
ValueList authorisedBranches(const Workstation& ws);

} // namespace korvel
