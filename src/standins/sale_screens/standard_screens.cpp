/*
 * Runs the screen for each step of a sale and turns how it ended into the answer that the checkout
 * goes on with. `last_` carries the outcome of a sale from remember() to the next ckoEsco(). A
 * budget stays held from step to step; it is released when it is given up, when its sale is over,
 * or when the program ends in one of its screens.
 */
#include "standins/sale_screens/standard_screens.h"

#include "checkout/budgets.h"
#include "platform/system/runtime_error.h"
#include "standins/sale_screens/budget_screens.h"
#include "standins/sale_screens/choice_screen.h"
#include "standins/sale_screens/goods_screen.h"
#include "standins/sale_screens/payment_screen.h"
#include "standins/sale_screens/sale_data.h"

namespace korvel {
namespace {

/// Runs a screen that the loop goes on from after an error. A budget is only given up when the program ends in it.
void holdingBudget(Workstation& ws, const Customer& customer, const std::function<void()>& screen)
{
    try {
        screen();
    } catch (const EndProgram&) {
        releaseBudget(ws, customer);
        throw;
    }
}

} // namespace

Operation StandardScreens::ckoEsco(Workstation& ws, const Checkout& checkout)
{
    // What a failure or a kill left behind is told before the first customer.
    if (std::exchange(isStarting_, false))
        for (const Row& sale : unfinishedSales(ws)) {
            QString progress = sale.trimmed("SITUACAO");
            if (hasUnconfirmedPrint(ws, sale.integer("NUMORD")))
                progress += ", impressa, não confirmada";
            last_.unfinished.emplace_back(sale.integer("NUMORD"), progress);
        }
    // The exchange empties `last_`, so an outcome or an unfinished sale is handed to the choice
    // screen a single time.
    ChoiceScreen screen{ws, !checkout.lcheck_out_simplificado, std::exchange(last_, {})};
    screen.run();
    return screen.chosen;
}

std::int64_t StandardScreens::ckoNPed(Workstation& ws, Customer& customer)
{
    BudgetNumberScreen screen{ws, customer};
    screen.run();
    return screen.taken;
}

bool StandardScreens::CkoMerc(Workstation& ws, Customer& customer)
{
    if (!customer.hasBudget()) {
        GoodsScreen screen{ws, customer};
        screen.run();
        return screen.wasCancelled();
    }

    bool isGivenUp = false;
    holdingBudget(ws, customer, [&] {
        takeBudgetValues(ws, customer);
        BudgetGoodsScreen screen{ws, customer};
        screen.run();
        isGivenUp = screen.wasCancelled();
    });
    // The budget is kept when the goods are accepted, because the later steps still work on it.
    if (isGivenUp)
        releaseBudget(ws, customer);
    return isGivenUp;
}

void StandardScreens::ckoCDoc(Workstation& ws, Customer& customer)
{
    holdingBudget(ws, customer, [&] { BudgetDocumentsScreen{ws, customer}.run(); });
}

ScreenStatus StandardScreens::CkoVend(Workstation& ws, Customer& customer)
{
    // The guard stands outside the try, so it runs after the budget is released, and also on the
    // way back to the goods.
    const auto remembering = qScopeGuard([&] { remember(ws, customer, 0); });
    try {
        takeBudgetValues(ws, customer);
        if (openPaymentDocuments(ws)) {
            BudgetSaleScreen screen{ws, customer};
            screen.run();
            // Going back keeps the budget held for the next visit. The other ways out release it,
            // and here any exception does, unlike in holdingBudget().
            if (screen.status == ScreenStatus::BackToGoods)
                return screen.status;
        }
    } catch (...) {
        releaseBudget(ws, customer);
        throw;
    }
    releaseBudget(ws, customer);
    return ScreenStatus::Done;
}

ScreenStatus StandardScreens::ckoPaga(Workstation& ws, Customer& customer)
{
    if (!openPaymentDocuments(ws))
        return ScreenStatus::BackToGoods;
    PaymentScreen screen{ws, customer};
    // Declared after `screen`, the guard runs before the screen is destroyed and can still read
    // its change.
    const auto remembering = qScopeGuard([&] { remember(ws, customer, screen.change()); });
    screen.run();
    return screen.wasCancelled() ? ScreenStatus::BackToGoods : ScreenStatus::Done;
}

void StandardScreens::remember(Workstation& ws, const Customer& customer, Decimal change)
{
    // The assignment replaces the whole record, so invoices of an earlier sale do not stay in it.
    last_ = {.outcome = customer.outcome, .numOrd = customer.sale.nNordVen, .change = change};
    if (customer.outcome != SaleOutcome::Complete)
        return;
    // A sale may have been split into several invoices.
    for (const Row& invoice : saleInvoices(ws, customer.sale.nNordVen))
        last_.invoices.emplace_back(invoice.trimmed("NUMNOTA"), invoice.number("VALCONTAB"));
    // Where the query gives no row, the note number and the total that the customer carries are
    // used as the one invoice.
    if (last_.invoices.empty())
        last_.invoices.emplace_back(customer.numNota, customer.total());
}

} // namespace korvel
