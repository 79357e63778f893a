/*
 * Tests the assembly list's print screen for its focus after each attempt and for the reason it
 * gives when a lot has nothing to print. The quote's SITMON decides the outcome: 1 prints, while 0
 * and 2 each bring their own message.
 */
#include "standins/quotes/print_screens.h"
#include "support/forms/form_driver.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

using QuotePrintScreensTest = StoreTest;

TEST_F(QuotePrintScreensTest, AfterEachTryTheNumberBoxTakesTheNextNumber)
{
    store.run("update PEDICLICAD set SITMON = '1' where NUMPED = 1005");
    prompts.expect("Lote não cadastrado!");
    prompts.expect("Você deseja repetir a impressão", Answer::No);

    FormDriver user;
    // Lot 1 is unknown and is refused. The next number is typed with no clearing, so the box must
    // be ready to take it.
    user.expectForm("Relatório de Montagem").type("1").click("Imprimir").expectFocus("Nº do Lote:");
    user.type("101").click("Imprimir").expectFocus("Nº do Lote:").press(Qt::Key_Escape);
    openAssemblyListPrint(ws);

    EXPECT_EQ(store.printJobs("PRN").size(), 1);
}

TEST_F(QuotePrintScreensTest, ALotWithNoQuoteInAssemblySaysWhereItsQuotesAre)
{
    const std::pair<const char*, QString> cases[] = {
        {"2", "A montagem dos orçamentos deste lote já foi confirmada."},
        {"0", "Os orçamentos deste lote ainda não entraram em montagem."},
    };
    for (const auto& [stage, reason] : cases) {
        store.run({"update PEDICLICAD set SITMON = ? where NUMPED = 1005", stage});
        prompts.expect("Não foi encontrado nenhum orçamento em montagem.\r" + reason);
        // A new driver for each round, because each opening of the screen plays a script of its
        // own.
        FormDriver user;
        user.expectForm("Relatório de Montagem").type("101").click("Imprimir").expectFocus("Nº do Lote:");
        user.press(Qt::Key_Escape);
        openAssemblyListPrint(ws);
    }
    EXPECT_TRUE(store.printJobs("PRN").isEmpty());
}

} // namespace
} // namespace korvel::test
