#pragma once

// The bills of a note paid in instalments: an entry note's become payables of its supplier, an exit note's
// receivables.

#include "noteentry/lines/note_screen.h"

namespace korvel {

enum class Bills { Payable, Receivable };

/// An instalment's value must be above 0. The total `mtotdup` counts every instalment all the same.
bool vvaldup(NoteScreen& note, Decimal pvaldup);

/// What `vdupdesd` searches for a bill number: the first receivable of a document other than `document` that the
/// number begins (`NUMDUP`), or the payables of that very number with their `OID`.
Statement billsNumbered(Workstation& ws, Bills kind, const QString& number, Oid document);

/// The number of instalment `pinddup` (from 0) in `mnumdup`: not used by another document (a payable of the same
/// supplier, or any receivable that it begins), nor by another instalment of the note. A refused number gives the
/// instalment back the number it had accepted before.
bool vdupdesd(Workstation& ws, NoteScreen& note, int pinddup, Bills kind);

} // namespace korvel
