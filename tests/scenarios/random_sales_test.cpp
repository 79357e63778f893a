/*
 * Sells random goods through one cashier and audits the store after each sale. Each seed has its
 * own dice: an even seed sells at the counter, while an odd one draws a budget, adds it to the
 * store and sells from it. The seeds of a test share the store, so each takes a new audit just
 * before its sale and expects exactly one complete sale from it.
 */
#include "support/scenarios/scenario.h"

#include <random>

namespace korvel::test {
namespace {

/// Rates of 7, 12, 18 and 25 %, the state's rate, a base rule, exemption, substitution, a reduced base and deferral.
const QStringList products{"00011", "00012", "00013", "00014", "00015", "00016", "00018",
                           "00019", "00021", "00022", "00023", "00024", "00025", "00026"};

class Dice {
public:
    explicit Dice(int seed) : random_{static_cast<unsigned>(seed)} {}

    // Both ends can be drawn: between(1, 6) is the raw number modulo 6, plus 1. The top must not
    // lie below the bottom, as a range of no values would divide by zero.
    int between(int least, int most) { return least + static_cast<int>(random_() % (most - least + 1)); }
    bool oneIn(int chances) { return between(1, chances) == 1; }
    QString oneOf(const QStringList& choices) { return choices[between(0, static_cast<int>(choices.size()) - 1)]; }
    Decimal cents(int least, int most) { return Decimal::fromScaled(between(least, most), 2); }
    Decimal quantity() { return oneIn(2) ? Decimal{between(1, 20)} : Decimal::fromScaled(between(10, 30'000), 3); }
    /// Up to that many percent of an amount.
    Decimal partOf(Decimal amount, int percent) { return (amount * between(0, percent * 100) / 10'000).rounded(2); }

private:
    // Each draw moves this on, so a draw added, dropped or moved changes what the seed gives from
    // there on.
    std::mt19937 random_;
};

Receipt sellAtCounter(Cashier& cashier, Dice& dice)
{
    std::vector<Cashier::Line> goods;
    for (int lines = dice.oneIn(8) ? 45 : dice.between(1, 9); lines > 0; --lines)
        goods.push_back({dice.oneOf(products), dice.quantity()});

    Ticket ticket = cashier.sell(goods);
    if (dice.oneIn(2))
        ticket.discount(dice.partOf(ticket.customer.nvalmerc, 30));
    if (dice.oneIn(2))
        ticket.freight(dice.cents(1, 9000));

    // Read after the discount and the freight, which the payments have to cover as well.
    Decimal rest = ticket.customer.total();
    // Each payment takes up to 60 % of what is still open: of 100.00 at most 60.00, then 24.00,
    // which leaves 16.00 for cash.
    for (int more = dice.between(0, 2); more > 0; --more) {
        const Decimal part = dice.partOf(rest, 60);
        ticket.pay(dice.oneOf({"Cheque", "Cartão Sabiá"}), part, dice.between(0, 3));
        rest -= part;
    }
    return ticket.payCash(rest).confirm();
}

Budget drawBudget(Dice& dice)
{
    Budget budget{.model = dice.between(1001, 1003)};
    for (int lines = dice.between(1, 12); lines > 0; --lines) {
        Budget::Item item{dice.oneOf(products), dice.quantity(), dice.cents(100, 30'000)};
        item.unitDiscount = dice.oneIn(4) ? dice.partOf(item.price, 15) : 0;
        item.delivery = dice.oneOf({"C", "E", "F", "F"});
        if (item.delivery == "F") {
            // Each delivered item draws its load's freight again, so the last item of a load
            // decides it.
            item.load = dice.oneOf({"A", "B"});
            budget.freightOfLoads[item.load] = dice.oneIn(3) ? 0 : dice.cents(1, 20'000);
        }
        budget.items.push_back(item);
    }
    budget.discount = dice.oneIn(2) ? dice.partOf(budget.goods(), 30) : 0;
    // Four titles of up to 24 % each come to about 96 % of the discounted goods at most.
    for (int titles = dice.between(0, 4); titles > 0; --titles)
        budget.duplicatas.push_back(dice.partOf(budget.goods() - budget.discount, 24));
    return budget;
}

/// The parameter picks a range of seeds. A seed alone decides its sale.
class RandomSalesTest : public StoreTest, public testing::WithParamInterface<int> {};

TEST_P(RandomSalesTest, PassTheAudit)
{
    Cashier cashier{desk};
    const int first = GetParam() * 1000;
    // Ranges start 1000 apart, so the tests share no seed while a sweep stays within 1000.
    for (int seed = first; seed < first + sweepSize(10, 250); ++seed) {
        SCOPED_TRACE(testing::Message{} << "seed " << seed);
        Dice dice{seed};
        const Audit audit{store};
        if (seed % 2 == 0) {
            EXPECT_TRUE(sellAtCounter(cashier, dice).isComplete());
        } else {
            addBudget(store, 10'000 + seed, drawBudget(dice));
            EXPECT_TRUE(cashier.sellBudget(10'000 + seed).confirm().isComplete());
        }
        EXPECT_EQ(audit.completeSales(), 1);
        EXPECT_THAT(audit.findings(), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSalesTest, testing::Range(0, 4));

} // namespace
} // namespace korvel::test
