#pragma once

// The purchase order that an entry note receives, named once in its header or for each item.

#include "noteentry/lines/entry_line.h"

namespace korvel {

enum class OrderPlace {
    Header, ///< the note's order: it must still have open items, and a new note takes its header from it
    Item,   ///< the item's order: it must still have the item's product open
};

/// Checks the purchase order typed (7 for none) as `vnumped` does, and then that it is still open. On the header it
/// works out the value of the open items, `mvalcontab`, or at their full price `mvalnfche` where the company keeps
/// special discounts apart; a note being inserted takes the order's branch, type, supplier, terms, freight, expenses,
/// discount, date and representative, and its value from those. The item's order leaves the header's as it was.
bool vpedent(Workstation& ws, EntryNote& note, std::int64_t pnumped2, OrderPlace place);

} // namespace korvel
