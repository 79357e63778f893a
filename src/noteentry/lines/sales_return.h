#pragma once

// Goods sold that come back: an entry note of sales return names, for each item, the exit note of the sale.

#include "noteentry/lines/entry_line.h"

namespace korvel {

/// Checks the item in hand against the exit note that `notaf` names: its first six characters are the note's
/// number, zero-padded as the notes store it, and its last three the series. A blank number passes unless the
/// store wants every return to name its note. Where several notes of the branch `mfil` share the number, the user
/// chooses one. The note must be of the emitter `memi` and have sold the product `mpro`, and what it sold less what
/// came back already must cover the quantity in hand. Then the note's `NUMORD` goes into `mnumorddev` and its
/// seller into `mcodvend`. A note without items passes as it is.
bool testnfs(Workstation& ws, EntryNote& note, const QString& notaf, const QString& mfil, Oid memi,
             const QString& mpro);

/// "Notas com o mesmo número": the user chooses one of the notes of `curNotas` (`numnota`, `serie`, `valcontab`,
/// `numord`, `dtemis`), and `notes` is put on its first row of that `NUMORD`. False when the user gives up the return.
bool devnfduplicada(Workstation& ws, Cursor& curNotas, Cursor& notes);

} // namespace korvel
