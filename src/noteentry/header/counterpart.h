#pragma once

// The other party of a note: the customer of an exit, or the customer or supplier that its operation type names,
// with the identity and main address that the note prints, and the freight ICMS rate between the two states.

#include "noteentry/lines/note_screen.h"

namespace korvel {

/// The counterpart typed (7 for none) is read into `Cliente`, or into `Fornece` for an entry from a customer
/// (type "6..."); a supplier is read for an exit to a supplier (type "3..."). Without a counterpart the identity
/// typed stays, or is cleared when there is no company name. An unknown one, or one without a state, is refused.
bool vclihor(Workstation& ws, NoteScreen& note, Oid pcodclie);

/// Sets the freight ICMS rate `maliqfte` between the branch's state and the note's, that of a contributor when
/// `party` is one; 0 on a note of subgroup 13 or without a state.
void takeFreightRate(Workstation& ws, NoteScreen& note, Oid party);

/// Copies a party's company name, name, documents and main address (in order of street) into the note.
void takeIdentity(Workstation& ws, NoteScreen& note, const Record& party);

} // namespace korvel
