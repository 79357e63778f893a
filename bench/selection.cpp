// Adding every product that a search of the multi-selection form listed, on a store of 50,000 products beyond the
// demo's, over the search that listed them: the chosen list kept without doubles, in name order, and drawn.

#include "search/selection/selection.h"

#include "framework/controls/choices.h"
#include "support/figures.h"
#include "support/made_store.h"

namespace korvel::bench {
namespace {

const StoreOptions catalogue{.products = 50'000, .sync = false};

void selectAll(benchmark::State& state)
{
    MadeStore made{catalogue};
    test::Desk desk{made.store};
    Workstation& ws = desk.ws;
    desk.prompts.allow("itens selecionados");

    std::vector<double> querying;
    std::vector<double> choosing;
    for (auto _ : state) {
        MultiSelection selection{ws, callOf(*findSelectionKind("PRODUTO"))};
        // "%" is what a user types for every product.
        QString typed = "%";
        querying.push_back(secondsOf([&] { selection.search(SelectionBox::Name, typed); }));
        if (selection.found().size() < 50'000)
            return state.SkipWithError("The products were not stored.");
        ListBox chosen{ws};
        choosing.push_back(secondsOf([&] {
            selection.addAll();
            selection.addAll();
            Choices lines;
            for (const SelectionItem& item : selection.chosen())
                lines.push_back({item.name, item.code});
            chosen.setChoices(std::move(lines));
        }));
        if (selection.chosen().size() != selection.found().size())
            return state.SkipWithError("A product was chosen twice or not at all.");
    }
    state.counters["select_all_vs_query"] = median(choosing) / median(querying);
}
BENCHMARK(selectAll)->Iterations(5);

} // namespace
} // namespace korvel::bench
