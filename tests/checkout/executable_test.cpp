#include "checkout/checkout_test.h"
#include "support/front_store/start_front_store.h"
#include "support/programs/running_program.h"

namespace korvel::test {
namespace {

using ExecutableTest = CheckoutTest;

TEST_F(ExecutableTest, CashierLogsInAndSellsFromTheKeyboard)
{
    RunningProgram checkout{"korvchec", store.folder()};
    checkout.expectWindow("Senhas").type("CAIXA\ndemo\n\n");
    checkout.expectWindow("Caixa").type("\n");
    checkout.expectWindow("Nova venda").press("F5");
    checkout.expectWindow("Venda de balc.*").type("11\n2\n12\n3\n").press("F2");
    // The last Enter declines a second print, and is typed before the question shows.
    checkout.expectWindow("Pagamento").type("100\n\n\n");
    checkout.expectWindow("Nova venda").press("F12");
    ASSERT_EQ(checkout.exitCode(), 0);

    EXPECT_THAT(rows("select USUVEN, LOCALPORTA, TOTVEN, SITUACAO from VENDASSCAD"),
                ElementsAre("CAIXA|50031|59.98|5"));
    EXPECT_THAT(rows("select VALLANC from LANCHECCXA"), ElementsAre("59.98"));
    EXPECT_EQ(stockOf("00011"), 98);
    const Value number = store.value("select NUMNOTA from NFSAIDACAD");
    EXPECT_EQ(
        store.value({"select CODIGO from ITEM where OID = ?", store.value("select OIDDOCDEORIGEM from VENDASSCAD")}),
        number);
    EXPECT_THAT(store.printJobs("CHK1"),
                ElementsAre(testing::AllOf(HasText(number.text()), HasText("Rejunte branco"), HasText("59,98"))));
    EXPECT_THAT(rows("select SITUACAO from SESSAODEUSO"), ElementsAre("3"));
}

TEST_F(ExecutableTest, UserOfTheToolbarIsNotAskedForAPassword)
{
    const FrontStoreArguments handed = handOver(ws);
    RunningProgram checkout{
        "korvchec", store.folder(), {handed.pcPedeSenha, handed.pcUsuario, QString::number(handed.pnSessaoUso)}};
    checkout.expectWindow("Caixa").press("Escape");

    EXPECT_EQ(checkout.exitCode(), 0);
}

} // namespace
} // namespace korvel::test
