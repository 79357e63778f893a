#include "noteentry/header/purchase_order.h"
#include "support/notes/note_context.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

constexpr Oid supplier{50204};

/// Order 601 of branch 02, from the hardware supplier: 5 lamps 00029 at R$ 100,00 less 10 %, with 10 % IPI, of
/// which 3 have come; the 4 bags of grout 00012 have all come. Freight 15,00, expenses 5,00 in the note and 3,00
/// outside it, a discount of 8,00.
class PurchaseOrderTest : public StoreTest {
protected:
    PurchaseOrderTest()
    {
        prepareNoteContext(ws);
        store.run("insert into PEDIFORCAD (FILIAL, NUMPED, CODFOR, CODREP, TPO, DTPEDIDO, CONDPAG, DESCONTO, VALFRETE,"
                  " DESPINCL, DESPNINCL) values ('02', 601, 50204, '00003', '101', '20250310', 50503, 8, 15, 5, 3)");
        store.run("insert into ITEMFORCAD (FILIAL, NUMPED, CODPRO, QUANT, QUANTREC, PRECO, DESCUNIT, ALIQIPI) values"
                  " ('02', 601, '00029', 5, 3, 100, 10, 10), ('02', 601, '00012', 4, 4, 20, 0, 0)");
        note.screen = screen::entryNote;
        note.mfilial = "01";
        note.mvalentrad = 50;
    }

    EntryNote note;
};

TEST_F(PurchaseOrderTest, ANewNoteTakesTheOrdersHeaderAndTheValueOfWhatIsStillOpen)
{
    // Two lamps are open: 2 × (100 − 10) = 180 and IPI of 18 on the net price, or 20 on the gross.
    for (const auto& [gross, open, value] : {std::tuple{"N", 198, 210}, {"S", 200, 212}}) {
        store.setParameter("IPI_PRECO_BRUTO", gross, supplier);
        ASSERT_TRUE(vpedent(ws, note, 601, OrderPlace::Header));
        EXPECT_EQ(note.mvalcontab, open) << gross;
        EXPECT_EQ(note.valcontab, value) << "with 5 + 15 − 8";
    }
    EXPECT_EQ(note.mnumped, 601);
    EXPECT_EQ(note.mfilial, "02");
    EXPECT_EQ(note.mtpo, "101");
    EXPECT_EQ(note.mcodfor, supplier);
    EXPECT_EQ(note.mcondpag, "50503");
    EXPECT_EQ(note.mcodrep, "00003");
    EXPECT_EQ(note.mdtpedido, Date(2025, 3, 10));
    EXPECT_EQ(note.mvalfrete, 15);
    EXPECT_EQ(note.mdespincl, 5);
    EXPECT_EQ(note.mdespnincl, 3);
    EXPECT_EQ(note.mdesconto, 8);
    EXPECT_EQ(note.mvalentrad, 0);
}

TEST_F(PurchaseOrderTest, ANoteBeingAlteredKeepsItsHeaderWhileTheOpenValueIsWorkedOutAgain)
{
    note.opcao = "A";
    note.mcodfor = supplier;
    note.mdesconto = 1;
    ASSERT_TRUE(vpedent(ws, note, 601, OrderPlace::Header));
    EXPECT_EQ(note.mvalcontab, 198);
    EXPECT_EQ(note.mfilial, "01");
    EXPECT_EQ(note.mdesconto, 1);
    EXPECT_EQ(note.valcontab, 0);
    EXPECT_EQ(note.mvalentrad, 50);

    // Where special discounts are kept apart, the open items count at their full price.
    ws.company.mdescesp = "S";
    ASSERT_TRUE(vpedent(ws, note, 601, OrderPlace::Header));
    EXPECT_EQ(note.mvalnfche, 200);
    EXPECT_EQ(note.mvalcontab, 0);
}

TEST_F(PurchaseOrderTest, AnOrderMustStillHaveWhatTheNoteReceives)
{
    note.mcodpro = "00012";
    note.mnumpedit = 601;
    prompts.expect("O pedido 601 nao possui o produto 00012 em aberto");
    EXPECT_FALSE(vpedent(ws, note, 601, OrderPlace::Item));

    note.mcodpro = "00029";
    note.mnumped = 7;
    EXPECT_TRUE(vpedent(ws, note, 601, OrderPlace::Item));
    EXPECT_EQ(note.mnumped, 7) << "the item's order is not the note's";
    EXPECT_EQ(note.mfilial, "01");

    store.run("update ITEMFORCAD set QUANTREC = QUANT where NUMPED = 601");
    prompts.expect("Pedido nao possui item em aberto");
    EXPECT_FALSE(vpedent(ws, note, 601, OrderPlace::Header));
    EXPECT_EQ(note.mfilial, "01");

    prompts.expect("Pedido nao cadastrado");
    EXPECT_FALSE(vpedent(ws, note, 602, OrderPlace::Header));

    note.ItensPed = {};
    EXPECT_TRUE(vpedent(ws, note, 7, OrderPlace::Header)) << "no order";
    EXPECT_TRUE(note.ItensPed.isEmpty()) << "and none read";
}

} // namespace
} // namespace korvel::test
