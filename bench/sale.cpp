// A counter sale, from the confirmation button to the printed invoice.

#include "support/checkout/cashier.h"
#include "support/figures.h"
#include "support/floor.h"
#include "support/goods.h"
#include "support/made_store.h"

namespace korvel::bench {
namespace {

// Both leave `sync` off; `durableSale` is the one benchmark here that turns it on.
const StoreOptions demo{.sync = false};
const StoreOptions yearsOfTrade{.products = 100'000, .invoices = 200'000, .sync = false};

test::Store& largeStore()
{
    // Made at the first call and kept until the process ends. `saleGrowth` and `startGrowth`
    // therefore share one store, along with the sales already recorded in it.
    static MadeStore large{yearsOfTrade};
    return large.store;
}

/// A cash desk that has served its first customer.
class Till {
public:
    explicit Till(test::Store& store) : desk{store}, cashier{desk}
    {
        // The handles are replaced before the first sale, whose time is thrown away, so that what
        // only a first sale costs stays out of the figures.
        connectDirectly(desk.ws);
        secondsToSell();
    }

    test::Ticket ringUp() { return cashier.sell(goods(10)); }
    static void confirm(test::Ticket& ticket) { EXPECT_TRUE(ticket.confirm().isComplete()); }
    double secondsToSell()
    {
        // Ringing up the items is done before the clock starts: only the confirmation is timed.
        test::Ticket ticket = ringUp();
        return secondsOf([&] { confirm(ticket); });
    }

    // Declared before `cashier`, which is constructed from it.
    test::Desk desk;
    test::Cashier cashier;
};

void againstFloor(benchmark::State& state)
{
    // The plain sale has a store of its own, so that its time holds no cost of observing
    // statements. The other two must stay alike: each has had one sale from its `Till`, and each
    // replay repeats on the third what was just sold on the second.
    MadeStore stores[3]{MadeStore{demo}, MadeStore{demo}, MadeStore{demo}};
    Till timed{stores[0].store}, watched{stores[1].store}, replayed{stores[2].store};
    Floor floor{watched.desk.ws, replayed.desk.ws};

    std::vector<double> sales, replays;
    for (auto _ : state) {
        sales.push_back(timed.secondsToSell());
        test::Ticket ticket = watched.ringUp();
        replays.push_back(floor.secondsToReplay([&] { Till::confirm(ticket); }));
    }
    state.counters["sale_ms"] = median(sales) * 1000;
    // A median sale of 6 ms over a median replay of 4 ms gives 1.5.
    state.counters["sale_vs_floor"] = median(sales) / median(replays);
}
BENCHMARK(againstFloor)->Iterations(200);

void saleGrowth(benchmark::State& state)
{
    MadeStore smallStore{demo};
    Till small{smallStore.store}, large{largeStore()};

    std::vector<double> inSmall, inLarge;
    for (auto _ : state) {
        // The two stores take turns, so a spell of load on the machine falls on both sides of the
        // ratio.
        inSmall.push_back(small.secondsToSell());
        inLarge.push_back(large.secondsToSell());
    }
    state.counters["sale_growth"] = median(inLarge) / median(inSmall);
}
BENCHMARK(saleGrowth)->Iterations(200);

void statementsPerItem(benchmark::State& state)
{
    test::Store store;
    test::Desk desk{store};
    test::Cashier cashier{desk};
    const auto statementsOf = [&](int items) {
        test::Ticket ticket = cashier.sell(goods(items));
        // Forgets the statements of ringing up, so that just those of the confirmation are
        // counted. The desk must keep its wiretap for this, which is why no `Till` is used.
        desk.wiretap.sent.clear();
        Till::confirm(ticket);
        return static_cast<double>(desk.wiretap.sent.size());
    };

    // Uncounted, since a first sale may send statements that later ones do not.
    statementsOf(10);
    for (auto _ : state) {
        const double ofFive = statementsOf(5);
        state.counters["sale_statements"] = statementsOf(10);
        // What a sale sends regardless of its size cancels out: 60 statements for ten items and 40
        // for five give 4 per item.
        state.counters["sale_statements_per_item"] = (state.counters["sale_statements"] - ofFive) / 5;
    }
}
BENCHMARK(statementsPerItem)->Iterations(1);

double secondsToStart(test::Store& store)
{
    test::Desk desk{store};
    // The cashier is a temporary, so the time covers its destruction too, but not the making of
    // the desk.
    return secondsOf([&] { test::Cashier{desk}; });
}

void startGrowth(benchmark::State& state)
{
    MadeStore smallStore{demo};
    std::vector<double> inSmall, inLarge;
    for (auto _ : state) {
        inSmall.push_back(secondsToStart(smallStore.store));
        // Should the large store not exist yet, it is made while the argument is evaluated, before
        // any clock runs.
        inLarge.push_back(secondsToStart(largeStore()));
    }
    state.counters["checkout_start_growth"] = median(inLarge) / median(inSmall);
}
BENCHMARK(startGrowth)->Iterations(30);

void durableSale(benchmark::State& state)
{
    MadeStore durable{{.sync = true}};
    Till till{durable.store};
    std::vector<double> sales;
    for (auto _ : state)
        sales.push_back(till.secondsToSell());
    state.counters["sale_durable_ms"] = median(sales) * 1000;
}
BENCHMARK(durableSale)->Iterations(30);

} // namespace
} // namespace korvel::bench
