#pragma once

// What the exit and entry notes' product codes share: the check digit, standard texts and their search.

#include "noteentry/lines/note_screen.h"

#include <optional>

namespace korvel {

/// The number that a code begins with, as typed: "12a" gives 12, and a code without digits 0.
Decimal leadingNumber(const QString& code);

/// The five digits of a code typed with its check digit as the sixth, once zero-padded to six; nothing when the
/// digit is wrong or the code is "00000".
std::optional<QString> withoutCheckDigit(const QString& typed);

/// The standard texts whose code begins with the typed text, asterisks aside, offered for a choice; the chosen code,
/// or nothing when there was none or the user gave up.
std::optional<QString> chooseStandardText(Workstation& ws, const QString& typed);

/// The width of the code column of the screen's product cursor.
int productCodeWidth(const Cursor& produto);

/// The lines of a standard text that are filled, from its description up to the first blank one, at most `lines`.
/// A product has its description only.
int standardTextLines(const Record& text, int lines = 5);

/// A product by its code, or by internal code and then by reference; no row when there is none.
Cursor productByCode(Workstation& ws, const QString& code);
Cursor productByReference(Workstation& ws, const QString& code);
Cursor standardText(Workstation& ws, const QString& code);
/// A blank product row, for the screen to show when no product is in hand.
Cursor noProduct(Workstation& ws);

} // namespace korvel
