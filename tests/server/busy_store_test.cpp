/*
 * Makes a three-database store on the test server for each test and hands it to a shared scenario;
 * nothing is asserted here beyond what the scenario itself asserts.
 */
#include "support/scenarios/back_office.h"
#include "support/scenarios/busy_store.h"
#include "support/scenarios/scenario.h"

namespace korvel::test {
namespace {

TEST(ServerBusyStore, EightDesksSellTheSameGoodsAndBudgets)
{
    KORVEL_REQUIRE_TEST_SERVER();
    Store store{Databases::Three, Place::Server};
    sellAtEightDesks(store, sweepSize(5, 50));
}

TEST(ServerBusyStore, FourDesksAssembleTheSameOrdersAndPostNotesOfTheSameGoods)
{
    KORVEL_REQUIRE_TEST_SERVER();
    Store store{Databases::Three, Place::Server};
    workTheBackOfficeAtFourDesks(store, sweepSize(4, 20));
}

} // namespace
} // namespace korvel::test
