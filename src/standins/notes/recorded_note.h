#pragma once

// The least recording of a note that a host screen shows, so that what the suite does once a note is recorded (its
// cost composition, requisitions, service-order returns) can be reached from it.

#include "noteentry/lines/note_screen.h"

namespace korvel {

enum class NoteSide { Entry, Exit };

/// Writes the header of the note in hand, not yet posted, and its items as the screen holds them.
void recordNote(Workstation& ws, const NoteScreen& note, const Cursor& items, NoteSide side);
/// Marks a recorded note as posted, as the stock would once it has taken the note.
void postNote(Workstation& ws, std::int64_t numOrd, NoteSide side);

/// Removes a note that `recordNote` wrote, with its items and their cost components.
void eraseNote(Workstation& ws, std::int64_t numOrd, NoteSide side);

} // namespace korvel
