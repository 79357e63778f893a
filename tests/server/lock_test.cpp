#include "datalayer/connection_container.h"
#include "shell/errors/error_handler.h"
#include "support/scenarios/scenario.h"

namespace korvel::test {
namespace {

/// Another program holds the stock of a product in an open transaction while a desk sells it, and the desk's
/// connection waits half a second for a lock at most, as a store's server may be set to.
TEST(ServerLockedStock, TheSaleIsShownUnfinishedAndTheNextCustomerIsServed)
{
    KORVEL_REQUIRE_TEST_SERVER();
    Store store{Databases::Three, Place::Server};
    Desk desk{store};
    desk.prompts.allow("");
    Cashier cashier{desk};
    const ErrorHandlerScope errors{[&](const RuntimeError& error) { return RotErro(desk.ws, error); }};
    execute(desk.ws, desk.ws.nhEmpresa, "set lock_timeout 500");

    const Handle holder = connectNamed(store.folder(), "kv01").handle;
    ASSERT_FALSE(holder->begin());
    ASSERT_FALSE(holder->execute("update ITEMFILEST set QUANT = QUANT where CODPRO = '00011'").error);

    const Audit audit{store};
    const Receipt locked = cashier.sell({{"00011", 2}, {"00012", 1}}).confirm();
    EXPECT_FALSE(locked.isComplete());
    EXPECT_THAT(desk.prompts.shown, testing::Contains(testing::Field(
                                        &MessageBox::text, HasText("canceling statement due to lock timeout"))));
    EXPECT_EQ(audit.completeSales(), 0);
    EXPECT_EQ(audit.unfinishedSales(), 1);
    EXPECT_THAT(audit.findings(), IsEmpty());
    EXPECT_NE(store.value({"select SITUACAO from VENDASSCAD where NUMORD = ?", locked.numOrd}), "5");

    ASSERT_FALSE(holder->rollback());
    const Audit next{store};
    EXPECT_TRUE(cashier.sell({{"00011", 2}}).confirm().isComplete());
    EXPECT_EQ(next.completeSales(), 1);
    EXPECT_THAT(next.findings(), IsEmpty());
}

} // namespace
} // namespace korvel::test
