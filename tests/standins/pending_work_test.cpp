#include "shell/back_office/kvinic.h"
#include "standins/cost/plain_cost_agent.h"
#include "standins/notes/entry_note_screen.h"
#include "standins/notes/exit_note_screen.h"
#include "support/forms/form_driver.h"
#include "support/notes/note_context.h"
#include "support/notes/service_order.h"
#include "support/store/row_lines.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

using testing::ElementsAre;

/// The demo as a person gets it, with what waits there for the note screens: purchase order 502 ("OC-502") of
/// cement, mortar and grout, and service order OS-1001, two drills of Ipê Roxo Engenharia in for repair.
QString madeIn(const QTemporaryDir& folder)
{
    const QString store = folder.filePath("loja");
    makeTestStore(store, {.pendingWork = true, .sync = false});
    return store;
}

class PendingWorkTest : public testing::Test {
protected:
    PendingWorkTest()
    {
        prepareNoteContext(desk.ws);
        oAgCalculoCusto(desk.ws) = std::make_unique<PlainCostAgent>();
    }

    ScriptedPrompts& prompts() { return desk.prompts; }

    QTemporaryDir folder_;
    Store store{madeIn(folder_)};
    Desk desk{store};
    FormDriver user;
};

TEST_F(PendingWorkTest, ThePurchaseOrderIsReceivedWithItsItemsNumberedAsItBuysThemAndTheirCostComponents)
{
    // Typed in the reverse order of the order's.
    prompts().expect("Nota gravada.");
    user.expectForm("Nota Fiscal de Entrada")
        .click("Pedido")
        .press(Qt::CTRL | Qt::Key_A)
        .type("502\n777\n")
        .expectText("Cimentos Pedra Alta")
        .click("Código")
        .type("12\nUN\n24\n6\n")
        .press(Qt::Key_F5)
        .type("11\nSC\n10\n9,5\n")
        .press(Qt::Key_F5)
        .type("22\nSC\n20\n29\n")
        .press(Qt::Key_F5)
        .press(Qt::Key_F6)
        .expectText("Gravada na ordem")
        .press(Qt::Key_Escape);
    KorwEntr(desk.ws, {});

    const std::int64_t note = store.value("select NUMORD from NFENTRACAD where NUMNOTA = '000777'").integer();
    EXPECT_THAT(lines(store.rows({"select ITEM, CODPRO from ITNFENTCAD where NUMORD = ? order by ITEM", note})),
                ElementsAre("00001|00022", "00002|00011", "00003|00012"));
    // The freight of a bag as an amount, the grout's IPI as a percentage, which F10 on its item turns into one.
    EXPECT_THAT(lines(store.rows({"select KVITEM, RTIPOPESQUISA, RCALCULO, VALOR from COMPOSICAO where KVNUMORD = ?"
                                  " and VALOR <> 0 order by KVITEM, RTIPOPESQUISA",
                                  note})),
                ElementsAre("00001|42003|23050|1.5", "00002|42003|23050|0.8", "00003|42002|23045|5"));
}

TEST_F(PendingWorkTest, TheServiceOrdersGoodsGoBackOnAnExitNoteWhichClosesIt)
{
    prompts().expect("Nota gravada.");
    returnServiceOrder1001(user.expectForm("Nota Fiscal de Saída"), "701")
        .expectText("2,000")
        .click("OK")
        .expectForm("Nota Fiscal de Saída")
        .expectText("Furadeira de impacto 650 W")
        .press(Qt::Key_F6)
        .expectText("Gravada na ordem")
        .press(Qt::Key_Escape);
    KorwSaid(desk.ws, {});

    EXPECT_EQ(store.value("select sum(QUANT) from ITNFSAICAD where NUMORDENTRADA = 8001").integer(), 2);
    EXPECT_EQ(store.value("select SITPRODUTO from NFENTRACAD where NUMORD = 8001").integer(), 1);
}

} // namespace
} // namespace korvel::test
