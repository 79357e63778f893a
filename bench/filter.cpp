// The product lookup of a report's filter row, on a store of 100,000 products: from F3 to the list that the user asked
// for, drawn, over the bare query of that list.

#include "comum/product_query.h"
#include "platform/value/text.h"
#include "search/ui/filter_lookups.h"
#include "support/figures.h"
#include "support/forms/form_driver.h"
#include "support/made_store.h"

namespace korvel::bench {
namespace {

const StoreOptions catalogue{.products = 100'000, .sync = false};
/// One product in eleven.
const ProductFilter screws{.description = "Parafuso"};

/// F3 in the row, the description typed and sought, the list drawn, and Esc.
double secondsToLookUp(Workstation& ws, Filter& filter)
{
    test::FormDriver user;
    user.expectForm("Consulta de Produtos")
        .check([&user] { user.form().moveTo(user.field("Descrição:")); })
        .type(screws.description)
        .click("Procurar")
        .check([&user] { user.form().grab(); })
        .press(Qt::Key_Escape);
    return secondsOf([&] { runFilterLookup({ws, filter, 1, "codpro"}); });
}

void openProductLookup(benchmark::State& state)
{
    MadeStore made{catalogue};
    test::Desk desk{made.store};
    Workstation& ws = desk.ws;
    Filter filter;
    filter.rows = {{.pCampo = "CODPRO", .pNomCampo = "Produto", .pOper = "=", .pValor = blanks(5)}};

    std::vector<double> querying;
    std::vector<double> opening;
    for (auto _ : state) {
        Cursor found;
        querying.push_back(secondsOf([&] { found = findProducts(ws, {}, screws, ProductOrder::Alphabetical, {}); }));
        if (found.rowCount() < 9000)
            return state.SkipWithError("The products were not stored.");
        opening.push_back(secondsToLookUp(ws, filter));
    }
    state.counters["filter_lookup_vs_query"] = median(opening) / median(querying);
}
BENCHMARK(openProductLookup)->Iterations(7);

} // namespace
} // namespace korvel::bench
