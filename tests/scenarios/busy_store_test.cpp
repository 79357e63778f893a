/*
 * Hands a fresh store to a shared helper that works several desks on the same goods; the selling
 * test runs once for each of two database layouts, and sweepSize gives the helper its amount of
 * work.
 */
#include "support/scenarios/back_office.h"
#include "support/scenarios/busy_store.h"
#include "support/scenarios/scenario.h"

namespace korvel::test {
namespace {

class BusyStoreTest : public testing::TestWithParam<Databases> {};

TEST_P(BusyStoreTest, EightDesksSellTheSameGoodsAndBudgets)
{
    Store store{GetParam()};
    sellAtEightDesks(store, sweepSize(5, 50));
}

TEST(BusyBackOfficeTest, FourDesksAssembleTheSameOrdersAndPostNotesOfTheSameGoods)
{
    Store store;
    workTheBackOfficeAtFourDesks(store, sweepSize(4, 20));
}

INSTANTIATE_TEST_SUITE_P(Stores, BusyStoreTest, testing::Values(Databases::Three, Databases::Single),
                         [](const auto& each) { return each.param == Databases::Three ? "Three" : "Single"; });

} // namespace
} // namespace korvel::test
