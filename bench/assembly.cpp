// The assembly list of the demo's lot, from reading its quotes to its laid-out pages, in a store with few categories
// and in one with many. No commit waits for the disk.

#include "datalayer/sql/sql.h"
#include "stock/kits/assembly_list.h"
#include "stock/kits/assembly_report.h"
#include "support/figures.h"

namespace korvel::bench {
namespace {

/// A tree of categories under the address kinds and the product classes: ten to a parent, depth first.
void addCategories(Workstation& ws, int count)
{
    Transaction transaction{ws, ws.nhHv};
    const std::array roots{Oid{40002}, Oid{40000}};
    std::vector<Oid> parents{roots.begin(), roots.end()};
    for (int number = 0; number < count; ++number) {
        const Oid oid = 900'000 + number;
        const Oid parent = parents[number / 10 % parents.size()];
        insert(ws, ws.nhHv, "ITEM", {{"OID", oid}, {"CID", 1}, {"NOME", "Categoria " + QString::number(number)}});
        insert(ws, ws.nhHv, "CATEGORIA",
               {{"OID", oid}, {"RSUPER", parent}, {"NOMEINTERNO", "CATEGORIA_" + QString::number(number)}});
        parents.push_back(oid);
    }
    transaction.commit();
}

/// A desk in the demo store with that many more categories.
class Store {
public:
    explicit Store(int categories) { addCategories(desk_.ws, categories); }

    /// The report of lot 101, once.
    double secondsOfReport()
    {
        Workstation& ws = desk_.ws;
        return secondsOf([&ws] {
            Cursor list = newAssemblyList();
            loadAssemblyLot(ws, list, 101, NMONTAGEM_ESTOQUE);
            std::vector<std::int64_t> quotes;
            for (const AssemblyOrder& order : markedOrders(list))
                quotes.push_back(order.numPed);
            const AssemblyReport report = gatherAssemblyReport(ws, quotes);
            if (assemblyPages(report, {}, DateTime{{2025, 3, 10}}).empty())
                throw std::runtime_error{"The lot printed nothing."};
        });
    }

private:
    test::Store store_;
    test::Desk desk_{store_};
};

void assemblyReport(benchmark::State& state)
{
    Store few{100};
    Store many{10'000};
    std::vector<double> fewTimes;
    std::vector<double> manyTimes;
    for (auto _ : state) {
        // In turns, so that a busy moment of the machine falls on both sides alike.
        fewTimes.push_back(few.secondsOfReport());
        manyTimes.push_back(many.secondsOfReport());
    }
    state.counters["assembly_report_ms"] = median(fewTimes) * 1000;
    state.counters["assembly_report_growth"] = median(manyTimes) / median(fewTimes);
}
BENCHMARK(assemblyReport)->Iterations(41);

} // namespace
} // namespace korvel::bench
