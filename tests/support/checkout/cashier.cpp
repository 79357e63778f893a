/*
 * Sells at a desk by calling the checkout's own functions in the order of a real sale. The
 * `Cashier` constructor starts the front store and prepares the checkout; `sell` and `sellBudget`
 * then fill a `Ticket`, and `confirm` records it. The payments lie in the work cursor ItensaVista
 * of the workstation, not in the ticket, so a ticket must be finished before the next one is
 * begun.
 */
#include "support/checkout/cashier.h"

#include "checkout/program.h"
#include "framework/application.h"
#include "standins/sale_screens/sale_data.h"
#include "support/front_store/start_front_store.h"

namespace korvel::test {

void declineReprints(Desk& desk)
{
    desk.prompts.allow("] novamente?", Answer::No);
}

Ticket& Ticket::discount(Decimal value)
{
    customer.nvaldesc = value;
    return *this;
}

Ticket& Ticket::freight(Decimal value)
{
    customer.nvalfrete = value;
    return *this;
}

Ticket& Ticket::seller(const QString& code)
{
    customer.cCodVen = code;
    return *this;
}

Ticket& Ticket::pay(const QString& document, Decimal value, int instalments, const QString& number)
{
    ws_.areas["ItensaVista"].append(
        {{"descr", document}, {"valor", value}, {"numparc", instalments}, {"numdoc", number}});
    return *this;
}

Receipt Ticket::confirm(Confirmation kind)
{
    if (taking != Taking::Taken)
        return {};
    // The total is read only here, so it takes in a discount or freight set at any time before.
    // One payment row of whatever kind is enough to keep the cash row out.
    if (!customer.hasBudget() && ws_.areas["ItensaVista"].isEmpty())
        payCash(customer.total());

    const Frame loop{ws_, "ckocheck", CallLevel::Kind::Program};
    // The result is read from the customer afterwards, because an error that unwinds to this frame
    // hands nothing back.
    runLoopStep(loop, [&] { confirmSale(ws_, customer, kind); });
    if (customer.outcome == SaleOutcome::NotRecorded)
        return {};
    return {customer.outcome, customer.sale.nNordVen, customer.sale.nOIDDocVenda, customer.numNota};
}

Cashier::Cashier(Desk& desk, const QString& user, const QString& branch) : ws_{desk.ws}
{
    // The recording shows a form.
    static const bool isSetUp = (setUpApplication(), true);
    Q_UNUSED(isSetUp)

    declineReprints(desk);
    startFrontStore(desk, user);
    ws_.program.cNomeSistema = checkoutName;
    ws_.user.mLocUsua = configuredCashBox(ws_);
    if (!branch.isEmpty())
        ws_.branch.mFilUsua = branch;

    // Comes after the program name, cash box and branch are set, since it is handed the
    // workstation that holds them.
    const std::optional<Checkout> prepared = prepareCheckout(ws_, reader);
    EXPECT_TRUE(prepared) << "The checkout did not start";
    checkout = prepared.value_or(Checkout{});
    // Drops what the start sent, so that a test finds only the traffic of its own sales.
    desk.wiretap.sent.clear();
}

Ticket Cashier::nextTicket()
{
    openPaymentDocuments(ws_);
    return {ws_, nextCustomer(ws_, checkout)};
}

Ticket Cashier::sell(const std::vector<Line>& goods)
{
    Ticket ticket = nextTicket();
    for (const Line& line : goods) {
        const Cursor product = findProduct(ws_, line.product);
        EXPECT_FALSE(product.isEmpty()) << "There is no product " << line.product.toStdString();
        addGoods(ws_, ticket.customer, product, line.quantity);
    }
    return ticket;
}

Ticket Cashier::sellBudget(std::int64_t numPed, const std::optional<ManualNote>& note)
{
    Ticket ticket = nextTicket();
    Customer& customer = ticket.customer;
    ticket.taking = note ? takeBudgetOnManualNote(ws_, customer, numPed, *note) : takeBudget(ws_, customer, numPed);
    if (ticket.taking == Taking::Taken) {
        // Set only for a budget that was taken, and before its values are fetched into the same
        // customer.
        customer.cTemOrcamento = Operation::Budget;
        customer.nNumPed = customer.nnumpedconsulta = numPed;
        takeBudgetValues(ws_, customer);
    }
    return ticket;
}

} // namespace korvel::test
