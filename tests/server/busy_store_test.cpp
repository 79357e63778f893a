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

} // namespace
} // namespace korvel::test
