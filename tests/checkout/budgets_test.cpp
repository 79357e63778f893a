/*
 * Checks when a cash desk takes or refuses a budget, and what that leaves in its row.
 * `situationOf` shows SITVEN and SITMANUT together: "1|8" is a budget released for invoicing and
 * held by a cash desk. Expected prompts are announced before the sale that raises them, and the
 * wiretap steps in just before a chosen statement or makes it fail.
 */
#include "checkout/checkout_test.h"

namespace korvel::test {
namespace {

using BudgetsTest = CheckoutTest;

TEST_F(BudgetsTest, SituationDecidesWhetherABudgetIsTaken)
{
    store.setParameter("CONSISTE_VALIDADE_ORCAMENTO", "s", company);
    Cashier cashier{desk};
    // Each case is a change to the row and the message expected, empty for a budget that is taken.
    // Cases with two obstacles fix which one is reported: expiry before SITMANUT 6, SITCONF 1
    // before SITVEN 5, SITVEN 5 before SITMANUT H. The two validity dates bracket the limit: the
    // 9th is refused and the 10th taken.
    const std::pair<QString, QString> cases[] = {
        {"DTVALIDADE = '20250309', SITMANUT = '6'", "Orçamento Vencido!"},
        {"SITMANUT = '6', SITVEN = '2'", "Orçamento em uso para manutenção."},
        {"SITMANUT = '7'", "Orçamento em avaliação no Crediário."},
        {"SITMANUT = '8'", "Orçamento sendo faturado no Caixa."},
        {"SITVEN = '0'", "Aguardando Liberação"},
        {"SITVEN = '2'", "Orçamento já foi faturado"},
        {"SITVEN = '3'", "Cancelado"},
        {"SITVEN = '4'", "Não Aprovado"},
        {"SITVEN = 'A'", "não passou pelo supervisor"},
        {"SITCONF = 1, SITVEN = '5'", "Aguardando Conferência"},
        {"SITCONF = 2", "Parcialmente Conferido"},
        {"TEMCONJUNTO = 1", "Aguardando Montagem"},
        {"TEMCONJUNTO = 1, SITMON = '0'", "Lote de Montagem"},
        {"TEMCONJUNTO = 1, SITMON = '1'", "Em Montagem"},
        {"SITVEN = '5', SITMANUT = 'H'", "Pendente"},
        {"SITMANUT = 'H'", "Orçamento em uso pelo Coletor de Dados."},
        {"DTVALIDADE = '20250310'", ""},
        {"SITVEN = 'E', SITMON = '1', SITCONF = 3", ""},
        {"SITMANUT = '9'", ""},
        {"SITMANUT = null, TEMCONJUNTO = 1, SITMON = '2'", ""},
    };
    for (const auto& [change, refusal] : cases) {
        SCOPED_TRACE(change.toStdString());
        // Puts the row back to one that would be taken, as an earlier case may have left its
        // change or the cash desk's mark.
        store.run("update PEDICLICAD set SITVEN = '1', SITMANUT = ' ', SITCONF = 0, TEMCONJUNTO = 0, SITMON = ' ',"
                  " DTVALIDADE = '20991231' where NUMPED = 1001");
        store.run("update PEDICLICAD set " + change + " where NUMPED = 1001");
        const std::string before = situationOf(1001);
        if (!refusal.isEmpty())
            prompts.expect(refusal);

        EXPECT_EQ(cashier.sellBudget(1001).taking, refusal.isEmpty() ? Taking::Taken : Taking::Refused);
        // The ticket is already gone here, so the mark 8 outlives it. "1|9" becomes "1|8"; after a
        // refusal the row is unchanged.
        EXPECT_EQ(situationOf(1001), refusal.isEmpty() ? before.substr(0, 2) + '8' : before);
    }

    prompts.expect("Este orçamento não contém itens");
    cashier.sellBudget(4242);
    prompts.expect("Orçamento não foi encontrado");
    cashier.sellBudget(1007);
}

TEST_F(BudgetsTest, DeskThatIsOvertakenAfterItsChecksIsRefused)
{
    Desk other{store};
    Cashier slow{desk};
    Cashier quick{other};

    // Once the other desk holds the budget, and once it has even invoiced it and cleared its mark.
    wiretap.before("update PEDICLICAD", [&] { quick.sellBudget(1003); });
    prompts.expect("Orçamento sendo faturado no Caixa.");
    EXPECT_EQ(slow.sellBudget(1003).taking, Taking::Refused);

    // SITMANUT is blank again by the time the slow desk writes, so only SITVEN, now 2, can tell
    // that it came too late.
    wiretap.before("update PEDICLICAD", [&] { quick.sellBudget(1001).confirm(); });
    prompts.expect("Orçamento sendo faturado no Caixa.");
    slow.sellBudget(1001).confirm();

    EXPECT_EQ(situationOf(1001), "2|");
    EXPECT_EQ(count("VENDASSCAD"), 1);
}

TEST_F(BudgetsTest, MissingStockSendsTheCustomerBackUnlessReleased)
{
    // The parameter alone does not release the sale: with the stock still at zero, the budget is
    // taken only once ORDPROD is set.
    store.setParameter("LIBERA_CHECKOUT_SEM_ESTOQUE", "S", company);
    store.run("update ITEMFILEST set QUANT = 0, ESTESTRATE = 0 where CODPRO = '00016'");
    Cashier cashier{desk};

    prompts.expect("Existem produtos ou componentes sem estoque disponível.\rFavor verificar liberação especial.");
    EXPECT_EQ(cashier.sellBudget(1001).taking, Taking::LacksStock);
    EXPECT_EQ(situationOf(1001), "1|");

    store.run("update PEDICLICAD set ORDPROD = '001' where NUMPED = 1001");
    EXPECT_EQ(cashier.sellBudget(1001).taking, Taking::Taken);
}

TEST_F(BudgetsTest, ManualNoteNumberMustBeFreeInItsSeries)
{
    Cashier cashier{desk};
    const Date day{2025, 3, 8};
    // The number is stored padded as 000123, so "000123" below collides with it in series 1, while
    // "123" is still free in D.
    EXPECT_TRUE(cashier.sellBudget(1001, ManualNote{"123", "", day}).confirm().isComplete());

    // The empty series is the branch's, "1".
    for (const char* series : {"1", ""}) {
        prompts.expect("Já existe  nota fiscal cadastrada com\reste número.");
        EXPECT_EQ(cashier.sellBudget(1003, ManualNote{"000123", series, day}).taking, Taking::NoteNumberInUse);
    }
    EXPECT_TRUE(cashier.sellBudget(1003, ManualNote{"123", "D", day}).confirm().isComplete());

    EXPECT_THAT(rows("select NUMPED, NUMNOTA, SERIE, DTEMIS from NFSAIDACAD order by NUMORD"),
                ElementsAre("1001|000123|1|08/03/25", "1003|000123|D|08/03/25"));
    EXPECT_THAT(store.printJobs("CHK1"), IsEmpty());
}

TEST_F(BudgetsTest, MarkStaysOnceTheRecordingHasBegun)
{
    Cashier cashier{desk};
    Ticket ticket = cashier.sellBudget(1001);
    // Set after the budget is taken, so that the failure hits the recording and not the first
    // mark.
    wiretap.fail("update PEDICLICAD", 99);
    prompts.allow("");
    EXPECT_EQ(ticket.confirm().outcome, SaleOutcome::Incomplete);

    // Leaves only what `abandon` sends to be seen: nothing, since an incomplete sale keeps its
    // mark.
    wiretap.sent.clear();
    ticket.abandon();
    EXPECT_THAT(wiretap.sent, IsEmpty());
    EXPECT_EQ(situationOf(1001), "1|8");
}

} // namespace
} // namespace korvel::test
