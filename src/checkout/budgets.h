#pragma once

// A desk takes a budget by marking it, which keeps every other desk and the budget search away from it. Nothing is
// locked. The recording clears the mark of the budget that it invoices.

#include "checkout/customer.h"
#include "datalayer/workstation.h"

namespace korvel {

/// The user has been told of anything but `Taken`, and then nothing is written.
enum class Taking {
    Taken,
    Refused,
    NoteNumberInUse,
    LacksStock, ///< the operator can do nothing about it, so the customer is sent back
};

/// Checks that the working branch's budget may be invoiced now, and marks it. Of two desks only one succeeds.
/// The header is left in the work area `PediCli`; the budget becomes the customer's when the screen answers with it.
Taking takeBudget(Workstation& ws, Customer& customer, std::int64_t numPed);

/// An invoice that was written by hand.
struct ManualNote {
    QString number;
    /// The branch's own when empty.
    QString series;
    Date issued;
};

/// "123" gives "000123" and seven blanks, as invoices store their number.
QString storedNoteNumber(const QString& typed);

/// The same as `takeBudget` for a sale on that note, whose date becomes the processing date until the next customer.
Taking takeBudgetOnManualNote(Workstation& ws, Customer& customer, std::int64_t numPed, const ManualNote& note);

/// Clears the mark of the customer's budget, if any, when the sale is given up. Once its recording has begun the mark
/// stays, so that goods which may have left are not invoiced again.
void releaseBudget(Workstation& ws, const Customer& customer);

/// The budget search, for those that await invoicing. Nothing when none was chosen.
std::optional<std::int64_t> searchBudget(Workstation& ws);

} // namespace korvel
