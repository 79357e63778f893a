/*
 * Looks up the latest purchases of a product and works out what one unit cost. The fixture writes
 * a plain purchase with `buy`, lets each test change single columns, and searches with the shared
 * `search`, whose filters the tests narrow step by step. Purchases in one test pile up, so each
 * new one must be the newest to be found first.
 */
#include "sales/costs/purchase_cost.h"
#include "sales/services/services_test.h"

namespace korvel::test {
namespace {

class PurchaseCostTest : public SalesServiceTest {
protected:
    /// A purchase of 10 units of 00011 at 10.00 that arrived at the head office on 5 March, but for the changes.
    void buy(int numOrd, const ColumnValues& header = {}, const ColumnValues& item = {})
    {
        insert(ws, "NFENTRACAD", {{"NUMORD", numOrd}, {"FILIAL", "01"}, {"TPO", "101"}, {"DTCHEG", Date{2025, 3, 5}}});
        insert(ws, "ITNFENTCAD",
               {{"NUMORD", numOrd},
                {"CODPRO", "00011"},
                {"UNIDADE", "UN"},
                {"QUANT", 10},
                {"PRECO", 10},
                {"PRECOTOTAL", 100},
                {"ATUAITEM", 1}});
        // The changes are applied over the stored defaults, so a test names only the columns that
        // matter to it.
        if (!header.empty())
            update(ws, "NFENTRACAD", header, {"NUMORD = ?", numOrd});
        if (!item.empty())
            update(ws, "ITNFENTCAD", item, {"NUMORD = ?", numOrd});
    }
    std::vector<std::int64_t> found()
    {
        std::vector<std::int64_t> numbers;
        for (const PurchaseCost& cost : fObterPrecoCustoUltimaCompra(ws, search))
            numbers.push_back(cost.numOrd);
        return numbers;
    }
    // With at(0) a search that finds nothing throws instead of reading past the end.
    Decimal latestCost() { return fObterPrecoCustoUltimaCompra(ws, search).at(0).unitCost; }

    PurchaseSearch search{.product = "00011", .unit = "UN", .until = {2025, 3, 10}, .count = 9};
};

TEST_F(PurchaseCostTest, OnlyPurchasesCountNewestFirst)
{
    buy(1, {{"DTCHEG", DateTime{{2025, 3, 10}, 17}}});
    buy(2);
    buy(3, {{"FILIAL", "02"}});
    buy(4, {{"TPO", "701"}});
    buy(5, {{"FILTRANSF", "02"}});
    buy(6, {{"DTCHEG", Date{2025, 3, 11}}});
    buy(8, {}, {{"ATUAITEM", 0}});

    // The 17 hours of purchase 1 still fall within the last day searched. Purchases 3 and 2
    // arrived on the same day, so the higher number comes first.
    EXPECT_THAT(found(), ElementsAre(1, 3, 2));
    search.otherTypes = "'702','701'";
    EXPECT_THAT(found(), ElementsAre(1, 4, 3, 2));
    search.beforeNumOrd = 4;
    search.branch = "01";
    EXPECT_THAT(found(), ElementsAre(1, 2));
    search.count = 1;
    EXPECT_THAT(found(), ElementsAre(1));
}

TEST_F(PurchaseCostTest, CostIsTheStoredOneOrTheLandedOne)
{
    // A stored cost is taken as it is, and the freight is not added to it.
    buy(1, {{"VALFRETE", 9}}, {{"CUSTVEN", 12.5_d}});
    EXPECT_EQ(latestCost(), 12.5_d);
    // The header's amounts are landed on the goods: 100 - 10 + 4 + 2 + 2 + 1 = 99, and 99 / 10
    // units = 9.90.
    buy(2, {{"DESCONTO", 10}, {"VALFRETE", 4}, {"DESPINCL", 2}, {"DESPNINCL", 2}, {"VALSUBSTRI", 1}});
    EXPECT_EQ(latestCost(), 9.9_d);
    // A box of 8 at 10.00 gives 1.25 a unit; without a conversion factor the cost is 0.
    buy(3, {}, {{"UNIDADE", "CX"}, {"FACONV", 8}});
    EXPECT_EQ(latestCost(), 1.25_d);
    buy(4, {}, {{"UNIDADE", "CX"}});
    EXPECT_EQ(latestCost(), 0);

    // Beside an item three times its size it takes a quarter of the IPI on freight: 112, and 44 x 112 / 440 on top.
    const auto addOtherItem = [&](int numOrd) {
        store.run({"insert into ITNFENTCAD (NUMORD, CODPRO, QUANT, PRECO, VALORIPI) values (?, '00012', 30, 10, 30)",
                   numOrd});
    };
    // The 440 is 400.00 of goods and 40.00 of IPI. The result is (112 + 11.20) / 10 = 12.32.
    buy(5, {{"IPIFRETE", 8}, {"VALFRETE", 44}}, {{"VALORIPI", 10}});
    addOtherItem(5);
    EXPECT_EQ(latestCost(), 12.32_d);

    // Goods worth nothing take no share of the IPI on freight, so only their own remains: 5 / 10 =
    // 0.50.
    buy(6, {{"IPIFRETE", 8}}, {{"PRECO", 0}, {"PRECOTOTAL", 0}, {"VALORIPI", 5}});
    addOtherItem(6);
    EXPECT_EQ(latestCost(), 0.5_d);
}

} // namespace
} // namespace korvel::test
