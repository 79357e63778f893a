// The product query: a search that lists 2,000 products with their prices, offers and free stock, and the lists of
// undelivered invoices behind a branch's stock.

#include "comum/product_query.h"

#include "comum/branch_stock.h"
#include "support/figures.h"
#include "support/floor.h"
#include "support/made_store.h"

namespace korvel::bench {
namespace {

constexpr int listed = 2'000;
constexpr int timings = 9;

/// The products that the search lists, beside those of the catalogue: in stock at the head office, every tenth on
/// offer and every fifth with a price of the sales area.
void addListedProducts(Workstation& ws)
{
    Transaction transaction{ws, ws.nhEmpresa};
    for (int number = 0; number < listed; ++number) {
        const QString code = 'Z' + QString::number(number).rightJustified(4, '0');
        insert(ws, ws.nhEmpresa, "PRODUTOCAD",
               {{"CODPRO", code},
                {"CODINTERNO", "RAL-" + code},
                {"DESCR", "Ralo linear inox " + code},
                {"UNID1", "UN"},
                {"PRECOVEN", 80},
                {"PRECOCOMP", 50}});
        insert(ws, ws.nhEmpresa, "ITEMFILEST", {{"CODPRO", code}, {"FILIAL", "01"}, {"QUANT", 40}, {"QTDERESERV", 5}});
        if (number % 10 == 0)
            insert(ws, ws.nhEmpresa, "OFERTASEST",
                   {{"CODPRO", code},
                    {"PRECOUNIT", 70},
                    {"DTVALIDINI", Date{2025, 1, 1}},
                    {"DTVALIDFIN", Date{2099, 12, 31}}});
        if (number % 5 == 0)
            insert(ws, ws.nhEmpresa, "AREAPRECAD", {{"AREAVEND", 2}, {"CODPRO", code}, {"PRECOVEN", 75}});
    }
    transaction.commit();
}

/// A desk of the store that has searched once, so that what is read once is read.
class Counter {
public:
    explicit Counter(test::Store& store) : desk{store}
    {
        connectDirectly(desk.ws);
        desk.ws.program.mDataProc = {2025, 3, 10};
        addListedProducts(desk.ws);
        store.setParameter("PRECO_POR_ESTADO_DESTINO", "S");
        search();
    }

    /// What "Procurar" does, with the prices of a sale to another state in the sales area 2.
    double secondsToSearch()
    {
        return secondsOf([this] { search(); });
    }
    double secondsToQuery()
    {
        return secondsOf([this] {
            const Cursor bare = query(desk.ws, desk.ws.nhEmpresa,
                                      {"select CODINTERNO, DESCR, UNID1, PRECOVEN, CODFOR, CLASPROD, STATUS, CODPRO,"
                                       " PRECOCOMP, UNID2, FACONV from PRODUTOCAD where DESCR like ? order by DESCR",
                                       "Ralo linear%"});
            EXPECT_EQ(bare.rowCount(), listed);
        });
    }

    test::Desk desk;

private:
    void search()
    {
        Workstation& ws = desk.ws;
        const ProductQuery opening{
            .piAreaVenda = 2, .tcFilial = "01", .pricing = {.cEstadoFil = "MG", .cEstadoClie = "SP", .nAliqICMS = 18}};
        Cursor list = emptyProductList();
        list.appendRows(findProducts(ws, opening, {.description = "Ralo linear"}, ProductOrder::Alphabetical, "01"));
        priceProducts(ws, opening, "S", list);
        indexProductList(ws, list, ProductOrder::Alphabetical);
        EXPECT_EQ(list.rowCount(), listed);
    }
};

std::pair<double, double> timingsOf(Counter& counter)
{
    std::vector<double> searching, querying;
    for (int timing = 0; timing < timings; ++timing) {
        searching.push_back(counter.secondsToSearch());
        querying.push_back(counter.secondsToQuery());
    }
    return {median(searching), median(querying)};
}

void productSearch(benchmark::State& state)
{
    MadeStore small{{.products = 10'000, .sync = false}};
    MadeStore large{{.products = 100'000, .sync = false}};
    Counter atSmall{small.store}, atLarge{large.store};
    for (auto _ : state) {
        const auto [largeSearch, largeQuery] = timingsOf(atLarge);
        const auto [smallSearch, smallQuery] = timingsOf(atSmall);
        state.counters["product_query_vs_query"] = largeSearch / largeQuery;
        state.counters["product_query_growth"] = largeSearch / smallSearch;
        (void)smallQuery;
    }
}
BENCHMARK(productSearch)->Iterations(1);

/// The head office's undelivered invoices of a product that every past sale sold, of both kinds.
double secondsToDrillDown(test::Store& store)
{
    test::Desk desk{store};
    connectDirectly(desk.ws);
    const auto drillDown = [&desk] {
        for (const DeliveryKind kind : {DeliveryKind::Expedition, DeliveryKind::Future})
            undeliveredInvoices(desk.ws, "01", "00011", kind);
    };
    drillDown();
    std::vector<double> seconds;
    for (int timing = 0; timing < timings; ++timing)
        seconds.push_back(secondsOf(drillDown));
    return median(seconds);
}

void stockDrillDown(benchmark::State& state)
{
    MadeStore demo{{.sync = false}};
    MadeStore yearsOfTrade{{.invoices = 200'000, .sync = false}};
    for (auto _ : state)
        state.counters["stock_drilldown_growth"] =
            secondsToDrillDown(yearsOfTrade.store) / secondsToDrillDown(demo.store);
}
BENCHMARK(stockDrillDown)->Iterations(1);

} // namespace
} // namespace korvel::bench
