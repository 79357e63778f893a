#pragma once

// What an exit note typed by hand records beside what every note records, through the procedures that a sale goes
// through: its header's figures and its fiscal-book rows.

#include "noteentry/lines/exit_line.h"
#include "sales/invoicing/run.h"

namespace korvel {

/// The header's columns beyond those that every posted note has: the operation type's, the customer's state, the
/// seller and commission, the payment condition, transport, and every figure of the totals with the five ICMS slots
/// and the tax totals that the items give, as an invoice's totals give them.
ColumnValues exitNoteHeader(Workstation& ws, const ExitNote& note, const ExitType& type);

/// What every stored item bears of the header: the note's number, series and date, and whether its stock moved.
ColumnValues exitItemFigures(const ExitNote& note, const ExitType& type);

/// Gives each receivable of the note's document to the note's seller, as a sale's titles are given to its seller.
/// False when a statement failed.
bool shareWithSeller(Workstation& ws, const ExitNote& note, Oid document);

/// Whether the note is an other exit that puts its goods into a closed deposit of its branch, which alone they enter:
/// the branch's stock does not move.
bool goesToDeposit(const ExitNote& note, const ExitType& type);
/// Whether the note sends its goods on to a destination that receives them: a transfer that names its branch or
/// deposit, or an other exit to a deposit.
bool hasReceivingDestination(const ExitNote& note, const ExitType& type);
/// Brings a stored note's goods into its destination as a sale's transfer brings them: a branch gets its entry
/// note under the same number, and the stock that the type moves, in transit where that branch holds transfers so; a
/// deposit gets the stock that the type moves. `sign` -1 takes that back. False when a statement failed.
bool receiveAtDestination(Workstation& ws, const ExitNote& note, const ExitType& type, int sign = 1);

/// Writes the fiscal-book rows of the stored note, one for each CFOP of its items, as an invoice's are written.
void bookNote(Workstation& ws, const ExitNote& note);
/// Deletes them.
void unbookNote(Workstation& ws, std::int64_t numOrd);

} // namespace korvel
