#pragma once

// The journeys of a cashier and of the price survey on the real programs, which run alike on every kind of store.

#include "support/programs/running_program.h"
#include "support/store/store_test.h"

#include <functional>

namespace korvel::test {

/// What the cashier does between opening the day and closing it.
using Journey = std::function<void(RunningProgram& checkout)>;

struct CheckoutJourney {
    const char* name;
    Journey sell;
};

void PrintTo(const CheckoutJourney& journey, std::ostream* out);

/// A counter sale, the sale of budget 1002, and the manual note of budget 1001.
extern const std::vector<CheckoutJourney> checkoutJourneys;

/// The invoices that a shift with that sale left in a new store, and what it printed.
QString saleOn(Place place, const Journey& sell);

/// Surveys every product of a new store once, and checks what the survey wrote.
void surveyEveryProduct(Place place);

/// On the menu's entry note, receives the twelve hammers of purchase order 501 with their payable, checks what F6
/// wrote, takes the note back with F7 and checks that it is all gone.
void receiveTheHammers(Place place);

} // namespace korvel::test
