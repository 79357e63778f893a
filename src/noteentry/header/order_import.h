#pragma once

// A customer order taken into an exit note: what is left to deliver of it, and what the note takes from its header.

#include "noteentry/lines/note_screen.h"

namespace korvel {

/// The order field of an exit note: the order typed (7 for none) is read as `vnumped` reads a customer's, one of
/// another branch is taken only when the user confirms it, and one with nothing left to deliver is refused once its
/// customer has been read. The items still to be delivered go into `toDeliver`: from the first item, for as long as
/// the items belong to the order typed, by its number at the note's branch or, for items that carry the number at
/// the branch that asked for the goods, by that number and branch.
///
/// An accepted order gives the note its customer with identity and address, seller, payment, freight, insurance and
/// discount, carriers, addresses, observation, operation type and the seller's commission; under sales management,
/// its number and payment condition there, and the note's value from what is left to deliver.
bool vpedisai(Workstation& ws, NoteScreen& note, std::int64_t pnumped);

} // namespace korvel
