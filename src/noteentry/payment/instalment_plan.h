#pragma once

// The instalments of a note's payment condition and the managerial cost of the note: the present value of what is
// paid, at the monthly rate of the note's terms.

#include "noteentry/lines/note_screen.h"

#include <vector>

namespace korvel {

struct Instalment {
    Date due;
    Decimal amount;
    Decimal percent; ///< of the amount to pay; 0 takes a share of what is left
};
using InstalmentPlan = std::vector<Instalment>;

/// The plan of the condition on which `TabVenc` stands, for that amount, with amounts to the decimals given: an
/// instalment at emission, one further instalment and the numbered ones, each by its percent or by an equal share of
/// what is left, and what rounding leaves over added to the first. Empty past the end.
InstalmentPlan conditionPlan(const Cursor& condition, Date emission, Decimal amount, int decimals);

/// The same instalments as equal monthly ones of that amount from the month after emission; the first takes the
/// cents that do not divide.
void spreadMonthly(InstalmentPlan& plan, Date emission, Decimal amount);

/// The base raised to a whole exponent, 0 or more.
Decimal power(Decimal base, int exponent);
/// The factor of one day, whose thirtieth power is the month's 1 + `monthlyRate` / 100.
Decimal dailyFactor(Decimal monthlyRate);

/// What the instalments are worth at emission, at a monthly rate in percent compounded daily over 30 days.
Decimal presentValue(const InstalmentPlan& plan, Date emission, Decimal monthlyRate);

/// Lets the user go through the instalments and change their amounts, showing their sum beside what is due: Enter
/// takes a line's amount and goes to the next, the arrows move between lines, and Escape or leaving the last line ends
/// the going-through.
void correctInstalments(Workstation& ws, InstalmentPlan& plan, Decimal due);

/// Works out `mcusparger` for a note with that down payment. Where the company values its purchases by their terms,
/// the condition's plan is offered; a declined one becomes equal monthly instalments, and the amounts may be
/// corrected until they add up to what is due. False when the plan has no instalment: the cost is then the note's
/// value.
bool vcacupart(Workstation& ws, NoteScreen& note, Decimal pvalentrad);

} // namespace korvel
