// The management allocation of a recorded sale: whether it stays as quick on a store with a long history of
// movements, and how many reads each template row costs.

#include "management/allocation.h"

#include "mkstore/make_store.h"
#include "support/figures.h"

namespace korvel::bench {
namespace {

const StoreOptions demo{.sync = false};
const StoreOptions yearsOfMovements{.movements = 200'000, .sync = false};

class MadeStore {
public:
    // The comma operator runs makeStore first, so the folder is filled before the store is built
    // on its path.
    explicit MadeStore(const StoreOptions& options) : store{(makeStore(folder_.path(), options), folder_.path())} {}

private:
    // Declared before the store, so the folder exists when the store is built and is removed only
    // after the store is destroyed.
    QTemporaryDir folder_;

public:
    test::Store store;
};

// Answers at once, so that a run that asked for the form would not wait for a user.
const AllocationForm neverOpened = [](AllocationTree&, const AllocationRequest&) { return FormExit::Cancelled; };

/// A desk with a cash sale of the head office in `NFSaida`, whose payment the branch spreads over `accounts` rows of
/// the one-level chart of the demo, and whose ICMS the company's templates allocate.
class Allocator {
public:
    Allocator(test::Store& store, int accounts) : desk{store}
    {
        // One number serves as the mapping's OID and the sale's NUMORD: 58004 for four rows, 58008
        // for eight. A second allocator of the same size would insert the same keys, so it needs
        // another store.
        const Oid mapping = 58000 + accounts;
        store.run(
            {"insert into TPOCONTABILIZA (OID, RTPO, RFILIAL, RFONTEDOVALOR) values (?, 50401, 50011, 2888)", mapping});
        // The rows alternate between two accounts, so that allocate() can expect two movements for
        // four rows as for eight. The shares are equal and add up to 100: 25 each for four rows,
        // 12.5 for eight.
        for (int row = 0; row < accounts; ++row)
            store.run({"insert into FILTRODERATEIO (OID, RCONTACONTABIL, RPLANODECONTAS, RTPOCONTABILIZA, PERCENTUAL)"
                       " values (?, ?, 57300, ?, ?)",
                       mapping * 100 + row, 57301 + row % 2, mapping, Decimal{100} / accounts});
        store.run({"insert into CFOSAIDCAD (NUMORD, CFO, VALICM) values (?, '5102', 18)", mapping});
        desk.ws.areas.open(
            "NFSaida", Cursor{{Column::text("tpo", 3), Column::text("numnota", 13), Column::integer("oiddocdeorigem"),
                               Column::text("filial", 2), Column::integer("numord"), Column::number("valcontab", 15, 2),
                               Column::number("valipi", 15, 2), Column::number("ValISS", 15, 2), Column::date("dtemis"),
                               Column::integer("condpag")}});
        desk.ws.areas["NFSaida"].append({{"tpo", "201"},
                                         {"numnota", "000900"},
                                         {"oiddocdeorigem", 58900},
                                         {"filial", "01"},
                                         {"numord", mapping},
                                         {"valcontab", 100},
                                         {"dtemis", Date{2025, 3, 10}},
                                         {"condpag", 50501}});
        // A first run here keeps what happens only once out of the figures.
        allocate();
    }

    void allocate() { EXPECT_EQ(LancarRateioGerencial(desk.ws, "S", neverOpened).movements, 2); }

    /// The reads of one allocation.
    double queries()
    {
        // Drops what the setup and earlier runs sent, so that only this allocation is counted.
        desk.wiretap.sent.clear();
        allocate();
        return static_cast<double>(
            std::count_if(desk.wiretap.sent.begin(), desk.wiretap.sent.end(), [](const Statement& statement) {
                // Writes are left out, and so is a statement that opens with another word, such as
                // "with".
                return statement.text().trimmed().startsWith("select", Qt::CaseInsensitive);
            }));
    }

    test::Desk desk;
};

void allocationGrowth(benchmark::State& state)
{
    MadeStore small{demo}, large{yearsOfMovements};
    Allocator inSmall{small.store, 4}, inLarge{large.store, 4};
    std::vector<double> smallTimes, largeTimes;
    for (auto _ : state) {
        smallTimes.push_back(secondsOf([&] { inSmall.allocate(); }));
        largeTimes.push_back(secondsOf([&] { inLarge.allocate(); }));
    }
    state.counters["allocation_ms"] = median(smallTimes) * 1000;
    // Near 1 when the longer history costs nothing.
    state.counters["allocation_growth"] = median(largeTimes) / median(smallTimes);
}
BENCHMARK(allocationGrowth)->Iterations(100);

void queriesPerTemplateRow(benchmark::State& state)
{
    // Both allocators map the same RTPO and RFILIAL, so each has its own store and does not meet
    // the other's templates.
    MadeStore few{demo}, many{demo};
    Allocator ofFour{few.store, 4}, ofEight{many.store, 8};
    // Reads made once per allocation cancel out in the difference: 30 for eight rows and 22 for
    // four would give (30 - 22) / 4 = 2.
    for (auto _ : state)
        state.counters["allocation_queries_per_template_row"] = (ofEight.queries() - ofFour.queries()) / 4;
}
BENCHMARK(queriesPerTemplateRow)->Iterations(1);

} // namespace
} // namespace korvel::bench
