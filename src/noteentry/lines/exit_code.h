#pragma once

#include "noteentry/lines/note_screen.h"

namespace korvel {

/// The product code of an exit line: a product, a reference, a standard text ("T" and four digits, or the start of
/// one to search), or the generic codes "00000" and "99999". It loads `produto`, writes the found code to
/// `mcodpro` (six blanks when none), and checks that the item fits on the printed note. With `ptipo`, the lines of
/// the product's fiscal messages are checked too. One entry can give several warnings.
bool vprodsa(Workstation& ws, NoteScreen& note, const QString& pcodpro, bool ptipo = true);

} // namespace korvel
