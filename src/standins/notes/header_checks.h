#pragma once

// The checks that a note screen's header makes of its own: who sent the goods, the note's dates and the states it
// names.

#include "noteentry/lines/note_screen.h"

namespace korvel {

/// The name of a registered supplier, or else of a customer, of that OID; empty when there is none.
QString partyName(Workstation& ws, Oid party);

/// The sender of an entry note, `mcodfor`: a registered supplier, or a customer whose goods come back, read into
/// `Fornece` with its names. An entry from a customer (a type beginning with "6") is checked as the counterpart of a
/// note. None (0 or 7) passes; an unknown one is refused with "Fornecedor não cadastrado.".
bool takeSender(Workstation& ws, NoteScreen& note);

/// The issue date of a note lies neither after the processing date nor, on an entry note, after its arrival date.
bool checkIssueDate(Workstation& ws, const NoteScreen& note);
/// The arrival date of an entry note does not come before its issue date.
bool checkArrivalDate(Workstation& ws, const NoteScreen& note);

/// A two-letter state of the states table; a blank passes.
bool checkStateCode(Workstation& ws, const QString& code);

} // namespace korvel
