/*
 * Checks how goods that moved on one note under a service order are matched with the notes that
 * bring them back. SelecionaOS and Verifica_OS_Em_Aberto set both posted and pending returns
 * against the source item's quantity, while Mudar_Situacao_OS closes the source note on posted
 * returns only. The tests change rows in the store and ask again, because the screen is given no
 * quantities. The last test turns the roles of entry and exit notes round.
 */
#include "noteentry/release/service_orders.h"
#include "support/store/row_lines.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

using testing::ElementsAre;

/// Supplier 50201 left on entry note 990101 (posted, 30 days to stay) 10 bags of mortar and a repair text of service
/// order OS-7. Exit note 990201, posted, took back 4 bags; exit note 990202, being edited, takes back 3.
class ServiceOrdersTest : public StoreTest {
protected:
    ServiceOrdersTest()
    {
        store.run("insert into NFENTRACAD (NUMORD, FILIAL, TPO, CODFOR, ATUALIZ, SITPRODUTO, DTEMIS, VALIDADE, NUMNOTA)"
                  " values (990101, '01', '190', 50201, 1, 0, '2025-03-01', 30, '4711')");
        store.run("insert into ITNFENTCAD (NUMORD, ITEM, CODPRO, QUANT, PRECO, NUMOS) values"
                  " (990101, '00001', '00011', 10, 14.99, 'OS-7'), (990101, '00002', 'T0001', 2, 50, 'OS-7')");
        // NUMPED and ITEM here repeat the NUMORD and ITEM of the entry item, which is how item
        // 00002 gets its two description texts; the mortar has no such row.
        store.run("insert into VENDATEXTOPADRAO (NUMPED, ITEM, DESCR, DESCTEXT2) values (990101, '00002', 'Conserto',"
                  " 'do motor')");
        store.run("insert into NFSAIDACAD (NUMORD, FILIAL, ATUALIZ) values (990201, '01', 1), (990202, '01', 0)");
        store.run("insert into ITNFSAICAD (NUMORD, ITEM, CODPRO, QUANT, NUMORDENTRADA, ITEMENTRADA) values"
                  " (990201, '00001', '00011', 4, 990101, '00001'), (990202, '00001', '00011', 3, 990101, '00001')");
        // The screen stands on item 00001 of note 990202, whose own 3 bags are already in the
        // store as a pending return of source item 00001.
        screen.mNumOrd = 990202;
        screen.partner = 50201;
        screen.operationType = "190";
        screen.mNumOS = "OS-7";
        screen.sourceNumOrd = 990101;
        screen.sourceItem = "00001";
        screen.item = "00001";
    }

    std::vector<std::string> offered()
    {
        return lines(screen.CurOrdemServico, "NUMORD NUMNOTA ITEM CODPRO QTDE DESCR DESCTEXT2 RETORNO SELECIONA");
    }

    ServiceOrderScreen screen;
};

TEST_F(ServiceOrdersTest, AServiceOrderOffersWhatIsLeftToReturn)
{
    // For the mortar, 10 less 4 posted and 3 pending leaves 3; nothing has come back of the repair
    // text, so its 2 stay. RETORNO is the issue date plus the days to stay: 1 March and 30 days
    // give 31 March.
    ASSERT_TRUE(SelecionaOS(ws, screen, ServiceSelection::Items, 0));
    EXPECT_THAT(offered(), ElementsAre("990101|4711|00001|00011|3|Argamassa colante AC-I 20 kg||31/03/25|0",
                                       "990101|4711|00002|T0001|2|Conserto|do motor|31/03/25|0"));
    EXPECT_EQ(screen.CurOrdemServico.trimmed("NOME"),
              store.value("select NOME from ITEM where OID = 50201").text().trimmed().left(45));

    EXPECT_TRUE(SelecionaOS(ws, screen, ServiceSelection::AlteredItem, 0));
    EXPECT_THAT(offered(), ElementsAre("990101|4711|00001|00011|6|Argamassa colante AC-I 20 kg||31/03/25|0"))
        << "the altered item does not count against itself";

    store.run("update ITNFSAICAD set QUANT = 7 where NUMORD = 990201");
    screen.MCodPro = "00011";
    EXPECT_FALSE(SelecionaOS(ws, screen, ServiceSelection::Item, 990101)) << "7 returned and 3 pending";

    for (const char* closing : {"update NFENTRACAD set DTCANCEL = '2025-03-05'", "update NFENTRACAD set ATUALIZ = 0",
                                "update NFENTRACAD set SITPRODUTO = 1"}) {
        // Each closing state is tried alone, so the one before it is undone first. The mortar is
        // used up by now, but the 2 of the repair text are still out, so the refusal comes from
        // the state of the note.
        store.run("update NFENTRACAD set DTCANCEL = null, ATUALIZ = 1, SITPRODUTO = 0");
        store.run(closing);
        EXPECT_FALSE(SelecionaOS(ws, screen, ServiceSelection::Items, 0)) << closing;
    }
}

TEST_F(ServiceOrdersTest, AReturnMayUseUpItsSourceItemExactly)
{
    // With 4 bags posted, a pending 3 makes 7 and a pending 6 makes exactly 10, which both fit,
    // while 7 makes 11 of 10.
    const std::pair<int, bool> pending[]{{3, true}, {6, true}, {7, false}};
    for (const auto& [quantity, fits] : pending) {
        store.run({"update ITNFSAICAD set QUANT = ? where NUMORD = 990202", quantity});
        EXPECT_EQ(Verifica_OS_Em_Aberto(ws, screen, OpenCheck::Item), fits) << quantity;
    }
}

TEST_F(ServiceOrdersTest, ASourceNoteClosesWhenPostedReturnsBringAllOfItBack)
{
    const auto situation = [&] {
        return store.value("select SITPRODUTO from NFENTRACAD where NUMORD = 990101").integer();
    };
    // This must come before the insert, as it changes every item of note 990202: run afterwards,
    // it would make the repair text 6 as well. Together with the 4 posted bags it accounts for all
    // 10.
    store.run("update ITNFSAICAD set QUANT = 6 where NUMORD = 990202");
    store.run("insert into ITNFSAICAD (NUMORD, ITEM, CODPRO, QUANT, NUMORDENTRADA, ITEMENTRADA) values"
              " (990202, '00002', 'T0001', 2, 990101, '00002')");
    Mudar_Situacao_OS(ws, screen, true);
    EXPECT_EQ(situation(), 0) << "the returns are not posted yet";

    store.run("update NFSAIDACAD set ATUALIZ = 1 where NUMORD = 990202");
    Mudar_Situacao_OS(ws, screen, true);
    EXPECT_EQ(situation(), 1);

    // False reopens the note although its posted returns are still in the store.
    Mudar_Situacao_OS(ws, screen, false);
    EXPECT_EQ(situation(), 0);
}

TEST_F(ServiceOrdersTest, TheStoresOwnGoodsComeBackOnEntryNotesAgainstTheirExitNote)
{
    // Exit note 990301 sent 5 bags to 50201 on service order OS-9; entry note 990401, posted, brought 1 back and
    // entry note 990402, being edited, brings 2.
    store.run("insert into NFSAIDACAD (NUMORD, FILIAL, TPO, CODCLIE, ATUALIZ, SITPRODUTO, DTEMIS, VALIDADE, NUMNOTA)"
              " values (990301, '01', '590', 50201, 1, 0, '2025-03-01', 10, '815')");
    store.run("insert into ITNFSAICAD (NUMORD, ITEM, CODPRO, QUANT, PRECO, NUMOS) values"
              " (990301, '00001', '00011', 5, 14.99, 'OS-9')");
    store.run("insert into NFENTRACAD (NUMORD, FILIAL, ATUALIZ) values (990401, '01', 1), (990402, '01', 0)");
    store.run("insert into ITNFENTCAD (NUMORD, ITEM, CODPRO, QUANT, NUMORDSAIDA, ITEMSAIDA) values"
              " (990401, '00001', '00011', 1, 990301, '00001'), (990402, '00001', '00011', 2, 990301, '00001')");
    // The whole screen is replaced, so nothing from the setup, such as note 990202 or service
    // order OS-7, carries over.
    screen = {.flow = ServiceFlow::OwnGoodsBack,
              .mNumOrd = 990402,
              .partner = 50201,
              .operationType = "590",
              .mNumOS = "OS-9",
              .sourceNumOrd = 990301,
              .sourceItem = "00001",
              .item = "00001"};

    ASSERT_TRUE(SelecionaOS(ws, screen, ServiceSelection::Items, 0));
    EXPECT_THAT(offered(), ElementsAre("990301|815|00001|00011|2|Argamassa colante AC-I 20 kg||11/03/25|0"));
    EXPECT_EQ(screen.CurOrdemServico.integer("CODCLIE"), 50201);
    EXPECT_EQ(screen.CurOrdemServico.trimmed("NOME"),
              store.value("select NOME from ITEM where OID = 50201").text().trimmed().left(45));

    store.run("update ITNFENTCAD set QUANT = 5 where NUMORD = 990402");
    EXPECT_FALSE(Verifica_OS_Em_Aberto(ws, screen, OpenCheck::Item)) << "1 returned and 5 pending of 5";
    store.run("update ITNFENTCAD set QUANT = 4 where NUMORD = 990402");
    EXPECT_TRUE(Verifica_OS_Em_Aberto(ws, screen, OpenCheck::Item));

    store.run("update NFENTRACAD set ATUALIZ = 1 where NUMORD = 990402");
    Mudar_Situacao_OS(ws, screen, true);
    EXPECT_EQ(store.value("select SITPRODUTO from NFSAIDACAD where NUMORD = 990301").integer(), 1);
    // The supplier's note keeps its state: in this flow the source to close is an exit note.
    EXPECT_EQ(store.value("select SITPRODUTO from NFENTRACAD where NUMORD = 990101").integer(), 0);
}

} // namespace
} // namespace korvel::test
