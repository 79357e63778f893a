#pragma once

// A note's financial side made anew: its titles, their immediate settlements and its origin document go, and an
// empty origin document takes their place.

#include "noteentry/lines/note_screen.h"

namespace korvel {

/// Deletes the payables of an entry note (`pcursor` "NFEntra", in any case) or the receivables of an exit note,
/// the acts that settled those due at once, and the note's origin document; then writes a new document for the
/// note and links the note to it. It stops at the first statement that fails, and links the note only once the new
/// document is whole. `note.OIDDocdeOrigem` follows the note's row, and so does the note's cursor when it is open.
void ApagaContaPagRec(Workstation& ws, NoteScreen& note, const QString& pcursor);

} // namespace korvel
