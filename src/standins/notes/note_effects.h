#pragma once

// What a posted note moves besides itself, each effect with the one that takes it back: the stock that its operation
// type moves, its titles, and the purchase order that an entry receives. Each reads what it takes back from the
// note's own rows, so that it gives back exactly what posting moved.

#include "standins/notes/recorded_note.h"

namespace korvel {

/// Moves the stock of the items of the note `numOrd` as its operation type's flags say, at the note's branch, or in
/// the deposit that the note's branch code names, in the products' first units and at their unit prices in the
/// month's accumulators; `sign` -1 takes that back. False when a statement failed.
bool moveStoredNoteStock(Workstation& ws, NoteSide side, std::int64_t numOrd, int sign = 1);

/// The products of those items that are kept by lot or by serial number, which the screens cannot yet give lots or
/// numbers to.
QStringList productsWithLots(Workstation& ws, const Cursor& items);

/// An instalment of a note, as the screen lays it out.
struct NoteInstalment {
    QString number; ///< the bill's
    Date due;
    Decimal value;
};

/// Writes the note's origin document and, for each instalment, a payable of an entry's supplier or a receivable of an
/// exit's customer, due on its date. The document's OID, or `oid::none` when something failed.
Oid writeNoteTitles(Workstation& ws, const NoteScreen& note, NoteSide side,
                    const std::vector<NoteInstalment>& instalments);

/// Counts what the entry note `numOrd` brings of each product as received on the purchase order of its item, or else
/// of its header; `sign` -1 takes that back. An order whose items are all received no longer lists them as open.
bool receivePurchaseOrder(Workstation& ws, std::int64_t numOrd, int sign = 1);

} // namespace korvel
