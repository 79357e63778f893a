#pragma once

#include "noteentry/lines/note_screen.h"

#include <array>

namespace korvel {

/// The description lines of an exit item, as the dialog edits them.
struct DescriptionLines {
    std::array<QString, 15> MTexto;
    int mlinhas = 0; ///< the lines offered
    int mmaxlen = 0; ///< their width
};

/// Prepares the description lines of the item in hand: those it has, else its standard text or the product's
/// technical text. The user edits them, but for a standard text, which goes as it is; an item being added or
/// altered gets them stored in `FORAESTFAT`. `foraest` is left with the lines that were stored before.
void vdescitem(Workstation& ws, NoteScreen& note);

/// Leaving one line of the dialog: the first may not stay blank, and a later blank one ends the input. Tells
/// whether the box may be left, and whether the input ends.
struct LineVerdict {
    bool leaves = true;
    bool ends = false;
};
LineVerdict EscEdit(Workstation& ws, const DescriptionLines& lines, const QString& ptexto);

} // namespace korvel
