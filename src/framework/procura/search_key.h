#pragma once

#include "framework/procura/procura.h"

namespace korvel {

/// The fields that a column's entry lists: one, or up to three for a compound key.
QStringList keyFieldsOf(const SearchColumn& column);

/// What is typed into one key box.
struct KeyPart {
    Column field;
    Value value; ///< a date or a text
};

/// The value of key box number `box` (from 0) with leading zeros, when that part of the active index is a code.
Value withLeadingZeros(const Cursor& cursor, int box, const Value& typed);

/// What to seek in the cursor's active index for the boxes up to the one that was left.
Value keyToSeek(const Cursor& cursor, const std::vector<KeyPart>& parts);

} // namespace korvel
