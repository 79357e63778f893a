#pragma once

// The order of a note, a customer's on exits and a purchase order on entries, and the note's own number.

#include "noteentry/lines/note_screen.h"

namespace korvel {

enum class OrderKind { Customer, Purchase };

struct OrderField {
    OrderKind kind = OrderKind::Customer;
    bool required = false;
    bool salesManagement = false; ///< the caller works with the orders of sales management
};

/// The order typed (7 for none) is read into `Pedidos` with its items in `ItensPed`. An unknown order, one without
/// items or an unreleased purchase order is refused; a purchase order of another supplier is only warned of, unless
/// its branch does not let a note change the order. A customer order gives the note its customer and seller.
bool vnumped(Workstation& ws, NoteScreen& note, std::int64_t p_numped, OrderField field = {});

/// The note's number, six digits or six, a slash and six, into `mnumnota`. A blank one passes only where the
/// invoicing numbers the notes itself.
bool vnota(Workstation& ws, NoteScreen& note, const QString& pnota);

/// Whether the invoicing numbers the screen's notes itself, so that one may be posted without a number.
bool isNumberedBySystem(const Workstation& ws, const NoteScreen& note);

} // namespace korvel
