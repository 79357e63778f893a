#pragma once

#include "checkout/budgets.h"
#include "checkout/confirmation/confirmation.h"
#include "checkout/start/preparation.h"
#include "standins/silent_check_reader.h"
#include "support/store/store_test.h"

namespace korvel::test {

/// Answers No whenever the desk offers to print an invoice again, as it does after each one. A `Cashier` does so.
void declineReprints(Desk& desk);

/// What became of a sale.
struct Receipt {
    SaleOutcome outcome = SaleOutcome::NotRecorded;
    /// Of the sales record and the first invoice; 0 when nothing was recorded.
    std::int64_t numOrd = 0;
    Oid originDocument = oid::none;
    QString numNota;

    bool isComplete() const { return outcome == SaleOutcome::Complete; }
};

/// One customer's sale, up to its confirmation. The work cursors are the desk's, so a desk has one at a time.
class Ticket {
public:
    // For a counter sale.
    Ticket& discount(Decimal value);
    Ticket& freight(Decimal value);
    Ticket& seller(const QString& code);
    /// By the document's name: "Dinheiro", "Cheque", "Cartão Sabiá", "Financeira Jatobá".
    Ticket& pay(const QString& document, Decimal value, int instalments = 0, const QString& number = {});
    Ticket& payCash(Decimal value) { return pay("Dinheiro", value); }

    /// Presses the confirmation, as a step of the sale loop: an error that unwinds to the loop ends here. A counter
    /// sale without payments is paid in cash. A budget that was refused is not confirmed.
    Receipt confirm(Confirmation kind = Confirmation::Standard);
    /// Gives the sale up, which frees a budget of which nothing was recorded.
    void abandon() { releaseBudget(ws_, customer); }

    Customer customer;
    /// How the taking of the budget went.
    Taking taking = Taking::Taken;

private:
    friend class Cashier;
    Ticket(Workstation& ws, Customer next) : customer{std::move(next)}, ws_{ws} {}

    Workstation& ws_;
};

/// Sells at a desk along the real road, from the front-store start-up to the printed invoice, but types into no sale
/// screen. The store's parameters are changed before it is made.
///
///     Cashier cashier{desk};
///     cashier.sell({{"00011", 2}}).discount(1).payCash(28.98_d).confirm();
///     cashier.sellBudget(1002).confirm();
class Cashier {
public:
    struct Line {
        QString product;
        Decimal quantity;
    };

    /// Works at the user's default branch and cash box, or at this branch.
    explicit Cashier(Desk& desk, const QString& user = "CAIXA", const QString& branch = {});

    /// At list prices.
    Ticket sell(const std::vector<Line>& goods);
    /// Takes the budget with the real checks and mark; a refusal shows its message.
    Ticket sellBudget(std::int64_t numPed, const std::optional<ManualNote>& note = {});

    SilentCheckReader reader;
    Checkout checkout;

private:
    Ticket nextTicket();

    Workstation& ws_;
};

} // namespace korvel::test
