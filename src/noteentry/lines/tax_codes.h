#pragma once

// The tax fields of a note item: the ICMS rate, the tax situation, the fiscal message and the fiscal classification,
// against the codes that the item's other fields imply and the room left for messages on the printed note.

#include "noteentry/lines/entry_line.h"
#include "noteentry/lines/exit_line.h"

namespace korvel {

/// A note holds three ICMS rates at most.
bool vpercicms(Workstation& ws, const NoteScreen& note);

/// The tax situation `mct`, against the one the item's fields give.
bool vct(Workstation& ws, ExitNote& note);
bool vct(Workstation& ws, EntryNote& note);

/// The message code of an exit item, in the field's variable: zero-padded, and kept so even when refused. F3 on an
/// empty field offers the codes. `pimpdescr` asks for the usage of an IPI message.
bool vcm(Workstation& ws, ExitNote& note, QString& code, bool pimpdescr = false);
/// The message code of an entry item.
bool vcmentr(Workstation& ws, EntryNote& note, QString& code);

/// The fiscal classification of an entry item, and of an exit item (`mcf`, offered by the Down key when empty).
bool vcfentr(Workstation& ws, EntryNote& note, QString& code);
bool vcf(Workstation& ws, ExitNote& note);

/// The lines of an entry note's item area.
int entryNoteLines(const Workstation& ws);

} // namespace korvel
