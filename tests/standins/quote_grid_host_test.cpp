/*
 * Checks the quote grid against the store, in the running program and in a form opened by the
 * test. It follows a quote's lines, their reservations and the total through deletions, then
 * starts a new quote with the branch's defaults. The last test changes the quote's row behind the
 * open form, as another desk would, and presses F5 to see how the form takes it. As the steps are
 * set down before openQuoteGrid plays them, such changes have to sit inside check steps to happen
 * at the right moment.
 */
#include "framework/protocol/keyboard.h"
#include "platform/sql/updatable_view.h"
#include "standins/quotes/quote_grid_form.h"
#include "support/forms/form_driver.h"
#include "support/programs/running_program.h"
#include "support/store/row_lines.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

using testing::ElementsAre;

TEST(QuoteGridExecutable, F4OnAStoredLineGivesItsReservationBack)
{
    Store store;
    RunningProgram quotes{"korvorca", store.folder()};
    quotes.expectWindow("Senhas").type("\ndemo\n\n");
    quotes.expectWindow("Orçamentos - Montagem de Conjuntos").press("alt+i");
    // Budget 1001 reserves 20 of 00019 and 10 of 00016; the second line goes.
    quotes.expectWindow("Itens do Orçamento").type("1001\n").press("Down").press("F4").press("alt+s");
    quotes.expectWindow("Orçamentos - Montagem de Conjuntos").press("alt+s");
    ASSERT_EQ(quotes.exitCode(), 0);

    // The stock of 00016 loses its reservation of 10, and the 20 of 00019 stay.
    EXPECT_THAT(lines(store.rows("select CODPRO, QTDERESERV from ITEMFILEST where FILIAL = '01'"
                                 " and CODPRO in ('00016', '00019') order by CODPRO")),
                ElementsAre("00016|0", "00019|20"));
    // The line taken out keeps its row in ITEMCLICAD, with RESERVA at N.
    EXPECT_THAT(lines(store.rows("select CODPRO, RESERVA from ITEMCLICAD where NUMPED = 1001 order by CODPRO")),
                ElementsAre("00016|N", "00019|S"));
}

class QuoteGridHostTest : public StoreTest {
protected:
    QuoteGridHostTest() { ws.company.mChaveMovimFl = "C"; }

    FormDriver user;
};

TEST_F(QuoteGridHostTest, TheTotalsFollowAPromotionIsKeptAndANewLineTakesTheDefaultDelivery)
{
    // The new promotion line points to this first line through ITEMRELACIONADO, and its price of 0
    // leaves the total unchanged.
    const Value first = store.value("select min(ITEM) from ITEMCLICAD where NUMPED = 1001");
    store.run({"insert into ITEMCLICAD (FILIAL, NUMPED, CODPRO, QUANT, PRECO, TIPOENTR, RESERVA, ITEMRELACIONADO)"
               " values ('01', 1001, '00038', 1, 0, 'C', 'N', ?)",
               first});
    store.setParameter("TIPO_ENTREGA_PADRAO", "E", ws.branch.m_rFilialDefault);
    prompts.expect("Produto participando de promoção.\rNão pode ser excluído!");

    // 20 × 1.35 + 10 × 20.00 = 227.00; once the second line goes, 27.00 is left.
    user.expectForm("Itens do Orçamento").type("1001\n").expectText("Total do orçamento: R$ 227,00");
    user.press(Qt::Key_Down).press(Qt::Key_F4).expectText("Total do orçamento: R$ 27,00");
    // This F4 falls on the promotion line and is refused with the prompt above, so two of the
    // three lines remain.
    user.press(Qt::Key_F4).check([&] { EXPECT_EQ(ws.areas["tmpIGrdOrc"].visibleCount(), 2); });
    // The reservation that went shows in the stock of the product.
    user.click("Código (F3):").press(Qt::Key_F3).expectForm("Consulta de Produtos").type("cal\n");
    user.click("Quantidades").expectForm("Quantidades").check([&] {
        EXPECT_THAT(lines(ws.areas["ItemEst"], "Filial QtdeReserv"), ElementsAre("01|0", "02|0"));
    });
    user.press(Qt::Key_Escape).press(Qt::Key_Escape).expectForm("Itens do Orçamento");

    // A new quote starts with a line of the branch's delivery type.
    user.press(Qt::ALT | Qt::Key_O).type("0\n").check([&] {
        EXPECT_THAT(lines(ws.areas["tmpIGrdOrc"], "codinterno qtd tpentrega"), ElementsAre("|1|E"));
    });
    // While that line has no product, F2 leaves the count at one.
    user.press(Qt::Key_F2).check([&] { EXPECT_EQ(ws.areas["tmpIGrdOrc"].visibleCount(), 1); });
    user.press(Qt::Key_Escape);
    openQuoteGrid(ws);
    // Asked after openQuoteGrid has returned: a key left registered would still answer with the
    // form gone.
    EXPECT_FALSE(ws.component<Keyboard>().hotKey(Qt::Key_F4)) << "the form takes its keys with it";
}

TEST_F(QuoteGridHostTest, F5ShowsWhatAnotherDeskSavedAndOffersBackAQuoteThatItDeleted)
{
    user.expectForm("Itens do Orçamento")
        .type("1002\n")
        .expectText("Cliente 50102 · Construtora Serra Azul Ltda · R$ 3.000,00");
    user.check([&] { store.run("update PEDICLICAD set VALPED = 3100 where FILIAL = '01' and NUMPED = 1002"); });
    user.press(Qt::Key_F5).expectText("Cliente 50102 · Construtora Serra Azul Ltda · R$ 3.100,00").check([&] {
        store.run("delete from PEDICLICAD where FILIAL = '01' and NUMPED = 1002");
        // Expected here, between the two F5 presses, because it is the second one that finds the
        // row deleted.
        prompts.expect("Registro foi excluído por outro usuário. Deseja incluir novamente?", Answer::Yes);
    });
    // The quote comes back as the user saw it, for the form to save.
    user.press(Qt::Key_F5).expectText("Cliente 50102 · Construtora Serra Azul Ltda · R$ 3.100,00").check([&] {
        // The quote is back in the work area as an unsaved change, while the count below shows
        // that the table still has no row for it.
        EXPECT_TRUE(hasPendingChanges(ws.areas["pediclicad"]));
        EXPECT_EQ(ws.areas["tmpIGrdOrc"].visibleCount(), 3) << "the lines stay";
        EXPECT_EQ(store.value("select count(*) from PEDICLICAD where NUMPED = 1002"), 0) << "the host writes nothing";
    });
    user.press(Qt::Key_Escape);
    openQuoteGrid(ws);
}

} // namespace
} // namespace korvel::test
