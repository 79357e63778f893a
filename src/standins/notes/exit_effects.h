#pragma once

// What an exit note typed by hand does once it is posted, through the procedures that a sale and the stock notes go
// through: its header's figures, the stock of its items, its fiscal-book rows. Each step has its undoing, for the
// note that is taken back.

#include "noteentry/lines/exit_line.h"
#include "sales/invoicing/run.h"

namespace korvel {

/// The header's columns beyond those that every posted note has: the operation type's, the customer's state, the
/// seller and commission, the payment condition, transport, and every figure of the totals with the five ICMS slots
/// and the tax totals that the items give, as an invoice's totals give them.
ColumnValues exitNoteHeader(Workstation& ws, const ExitNote& note, const ExitType& type);
/// Writes them into the stored note's header.
bool writeExitHeader(Workstation& ws, const ExitNote& note, const ExitType& type);

enum class StockWay { Out, Back };

/// Takes the items' goods out of the note's branch, or of its deposit, as the stock notes take them: the fiscal and
/// real stock that the note's flags name, the product's totals and the month's exits. `Back` puts them back. False
/// when a statement failed.
bool moveNoteStock(Workstation& ws, const ExitNote& note, const Cursor& items, StockWay way);

/// Writes the fiscal-book rows of the stored note, one for each CFOP of its items, as an invoice's are written.
void bookNote(Workstation& ws, const ExitNote& note);
/// Deletes them.
void unbookNote(Workstation& ws, std::int64_t numOrd);

/// What posting the note leaves undone, one sentence each, for the screen to say: the lots and serial numbers of
/// products that are followed by them, which a note typed by hand does not choose.
QStringList effectsLeftOut(Workstation& ws, const ExitNote& note, const Cursor& items);

} // namespace korvel
