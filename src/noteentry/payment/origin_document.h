#pragma once

// A note's financial side made anew: its titles, their immediate settlements and its origin document go, and an
// empty origin document takes their place.

#include "noteentry/lines/note_screen.h"

namespace korvel {

/// The origin document of a note that is being posted, classed as an entry or exit note's, with the note's value,
/// dates, parties and payment condition. Nothing is left of it when it fails: then `oid::none`.
Oid writeNoteDocument(Workstation& ws, const NoteScreen& note, bool isEntry);
/// Deletes a note's origin document with its titles and the acts that settled those due at once. False at the first
/// failure.
bool deleteNoteDocument(Workstation& ws, Oid document, bool isEntry);

/// Deletes the payables of an entry note (`pcursor` "NFEntra", in any case) or the receivables of an exit note,
/// the acts that settled those due at once, and the note's origin document; then writes a new document for the
/// note and links the note to it. It stops at the first statement that fails, and links the note only once the new
/// document is whole. `note.OIDDocdeOrigem` follows the note's row, and so does the note's cursor when it is open.
void ApagaContaPagRec(Workstation& ws, NoteScreen& note, const QString& pcursor);

} // namespace korvel
