/*
 * Checks what an exit note takes over when the user enters an order number. The fixture stores one
 * order with an open and a delivered item, and the tests alter order or note before calling
 * vpedisai, whose result tells whether the number is accepted. On success the open items land in
 * toDeliver, which refers to rows of ItensPed, and the order's terms are copied to the note.
 * Refusals are checked as closely as successes, because some fields are changed before the refusal
 * and others must keep the note's own values.
 */
#include "noteentry/header/order_import.h"
#include "support/notes/note_context.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

constexpr Oid cashSale{50401};

/// An exit note of branch 01 that takes order 2001: Ipê Roxo Engenharia's, sold by Lúcia (commission of the
/// operation type), with 5.00 off the whole order. Three tiles at 10.00 with 0.50 off each are still to deliver;
/// the two bags of mortar went out on an earlier note.
class OrderImportTest : public StoreTest {
protected:
    OrderImportTest()
    {
        prepareNoteContext(ws);
        note.screen = screen::exitNote;
        note.mfilial = "01";
        note.tiposaida = "12";
        // VALPED agrees with the two items added below: 3 x 9.50 + 2 x 14.99 = 58.48, less the
        // discount of 5 gives 53.48.
        store.run({"insert into PEDICLICAD (FILIAL, NUMPED, CODCLIE, TPO, CODVEND, RFORMADEPAGAR, SITVEN, VALPED, "
                   "DESCONTO, VALFRETE, FRETEORC, VALSEGURO, VALENTRAD, CODTRAN, CODTRAN2, CODENDENT, CODENDCOB, "
                   "OBSERV) values ('01', 2001, 50103, '201', '00003', 50503, '1', 53.48, 5, 8, 2, 1.5, 20, '001', "
                   "'002', 52103, 52104, 'Entregar pela manhã')"});
        addItem("00021", 3, 0, 10, 0.5_d, 1.2_d);
        addItem("00011", 2, 2, 14.99_d, 0, 9);
    }

    void addItem(const QString& product, Decimal ordered, Decimal delivered, Decimal price, Decimal offEach,
                 Decimal ipi, std::int64_t order = 2001)
    {
        // QUANT less QUANTENT is what remains open: 3 - 0 for the tiles, 2 - 2 for the mortar.
        store.run({"insert into ITEMCLICAD (FILIAL, NUMPED, CODPRO, UNID, QUANT, QUANTENT, PRECO, DESCUNIT, VALORIPI) "
                   "values ('01', ?, ?, 'UN', ?, ?, ?, ?, ?)",
                   order, product, ordered, delivered, price, offEach, ipi});
    }

    NoteScreen note;
};

TEST_F(OrderImportTest, WhatIsLeftToDeliverSharesTheDiscountAndTheOrderGivesTheNoteItsTerms)
{
    // The rate has to be stored before the import, which reads it while it fills in the
    // commission.
    store.run({"insert into TPOINTERFERENCIA (RTPO, RTPOINTEGRACAO, VALOR) values (?, 20677, '2.5')", cashSale});
    ASSERT_TRUE(vpedisai(ws, note, 2001));

    ASSERT_EQ(note.toDeliver.size(), 1u) << "the delivered mortar is left out";
    EXPECT_EQ(note.ItensPed.row(note.toDeliver[0].row).trimmed("CODPRO"), "00021");
    EXPECT_EQ(note.toDeliver[0].quantity, 3);
    // The value is net of the discount on each piece, 3 x (10.00 - 0.50), but not of the 5.00 off
    // the whole order.
    EXPECT_EQ(note.toDeliver[0].value, 28.5_d);
    EXPECT_TRUE(note.mtemitem);
    // Only the open item's IPI is added up; the 9 of the delivered mortar stays out.
    EXPECT_EQ(note.mntotipi, 1.2_d);

    EXPECT_EQ(note.mcodclie, 50103);
    EXPECT_EQ(note.mclientea, 50103);
    EXPECT_EQ(note.mrazsoc, "Ipê Roxo Engenharia Ltda");
    EXPECT_EQ(note.mcgc, "63.948.521/0001-95");
    EXPECT_EQ(note.mestado, "SP");
    EXPECT_EQ(note.mpessoa, "J");
    EXPECT_EQ(note.mcodendent, 52103);
    EXPECT_EQ(note.mcodendcob, 52104);

    EXPECT_EQ(note.mcodvend, "00003");
    EXPECT_EQ(note.mpercomven, 2.5_d) << "the operation type's, with its attributes read first";
    EXPECT_EQ(note.mtipocomi, "O");
    EXPECT_EQ(note.mtpo, "201");
    EXPECT_EQ(note.mnumped, 2001);
    EXPECT_EQ(note.mcondpag, "50503");
    EXPECT_EQ(note.condant, "50503");
    EXPECT_EQ(note.mvalentrad, 20);
    EXPECT_EQ(note.mvalfrete, 10) << "the order's freight and the quote's";
    EXPECT_EQ(note.mvalseguro, 1.5_d);
    EXPECT_EQ(note.mdesconto, 5);
    EXPECT_EQ(note.mpercdesc.rounded(2), 17.54_d) << "5.00 of 28.50";
    EXPECT_EQ(note.mcodtrans, "001");
    EXPECT_EQ(note.mcodtrans2, "002");
    EXPECT_EQ(note.mobsped, "Entregar pela manhã");
    EXPECT_EQ(note.mvalcontab, 0);
    EXPECT_EQ(note.mvalnfche, 0);

    // The number 7 is an empty reference, not an order: it is accepted without a prompt, and the
    // items of the previous import must go.
    EXPECT_TRUE(vpedisai(ws, note, 7));
    EXPECT_TRUE(note.toDeliver.empty()) << "no order, nothing to deliver";
}

TEST_F(OrderImportTest, TheNoteTakesTheWholeDiscountOfAnOrderAndNoneOfOneRefused)
{
    // 1.00 off three items of 10.00: the header takes it whole, not three shares of 0.33.
    store.run({"insert into PEDICLICAD (FILIAL, NUMPED, CODCLIE, TPO, DESCONTO) values ('01', 3001, 50103, '201', 1)"});
    // Three equal lines of the same product are kept apart on purpose: shares rounded to 0.33
    // would add up to 0.99 and lose a cent.
    for (int i = 0; i < 3; ++i)
        addItem("00021", 1, 0, 10, 0, 0, 3001);
    ASSERT_TRUE(vpedisai(ws, note, 3001));
    EXPECT_EQ(note.mdesconto, 1);

    // An order with nothing left to deliver leaves no discount of the one before it.
    store.run({"update ITEMCLICAD set QUANTENT = QUANT where NUMPED = 2001"});
    prompts.expect("Pedido não possui item em aberto.");
    EXPECT_FALSE(vpedisai(ws, note, 2001));
    // The refused order has a discount of 5 and the one before it had 1. Neither may remain on the
    // note.
    EXPECT_EQ(note.mdesconto, 0);
}

TEST_F(OrderImportTest, OnlyASaleOrAnExitOfItsKindTakesTheSellersCommission)
{
    const std::pair<QString, Decimal> cases[] = {{"127", 2}, {"312", 2}, {"13", 9}};
    store.run({"update PEDICLICAD set CODVEND = '00001' where NUMPED = 2001"});
    for (const auto& [kind, rate] : cases) {
        note.tiposaida = kind;
        // Set to 9 before each import, so that a rate left alone can be told from one taken over:
        // kind "13" keeps the 9, the other two get the seller's 2.
        note.mpercomven = 9;
        ASSERT_TRUE(vpedisai(ws, note, 2001));
        EXPECT_EQ(note.mpercomven, rate) << qPrintable(kind);
    }
}

TEST_F(OrderImportTest, AnOrderWithNothingLeftToDeliverIsRefusedOnceItsCustomerIsRead)
{
    store.run({"update ITEMCLICAD set QUANTENT = QUANT where NUMPED = 2001"});
    note.mvalfrete = 3;
    prompts.expect("Pedido não possui item em aberto.");
    EXPECT_FALSE(vpedisai(ws, note, 2001));
    EXPECT_FALSE(note.mtemitem);
    EXPECT_TRUE(note.toDeliver.empty());
    // The customer is filled in before the items are examined, so the name is there despite the
    // refusal, whereas the freight of 3 shows that the order's terms were not copied.
    EXPECT_EQ(note.mrazsoc, "Ipê Roxo Engenharia Ltda");
    EXPECT_EQ(note.mvalfrete, 3) << "the terms stay the note's";

    EXPECT_TRUE(vpedisai(ws, note, 7)) << "no order";
    // Unlike 7, a real number that no order has is refused with a message.
    prompts.expect("Pedido nao cadastrado");
    EXPECT_FALSE(vpedisai(ws, note, 2999));
}

TEST_F(OrderImportTest, TheOrderOfTheBranchThatAskedForTheGoodsIsTakenOnlyWhenTheUserConfirms)
{
    note.tiposaida = "4";
    // For kind "4" the number is the one used by the asking branch, so without that branch nothing
    // can be looked up.
    prompts.expect("Filial Solicitante está em Branco.");
    EXPECT_FALSE(vpedisai(ws, note, 1007));

    // Its items carry the number at the branch that asked for them.
    note.mfilialcli = "02";
    // Both columns are needed for the match: the number at the asking branch and the branch
    // itself, which the note gives in mfilialcli.
    store.run({"update ITEMCLICAD set NUMPEDFIL = 1007, FILIALCLI = '02' where NUMPED = 1007"});
    prompts.expect("Pedido pertence a outra filial, Confirma a saída?", Answer::No);
    EXPECT_FALSE(vpedisai(ws, note, 1007));
    prompts.expect("Pedido pertence a outra filial, Confirma a saída?", Answer::Yes);
    ASSERT_TRUE(vpedisai(ws, note, 1007));
    EXPECT_EQ(note.mfildoped, "02");
    EXPECT_EQ(note.toDeliver.size(), 2u);
    EXPECT_EQ(note.mnumped, 1007);
}

TEST_F(OrderImportTest, TheNoteKeepsTheOrdersNumberAtTheBranchThatAskedForTheGoods)
{
    // Both 7 and 0 mean that the asking branch has no number of its own, so the note keeps 2001;
    // 555 is a real number and replaces it.
    const std::pair<std::int64_t, std::int64_t> cases[] = {{7, 2001}, {0, 2001}, {555, 555}};
    for (const auto& [atBranch, kept] : cases) {
        store.run({"update PEDICLICAD set NUMPEDFIL = ? where NUMPED = 2001", atBranch});
        ASSERT_TRUE(vpedisai(ws, note, 2001));
        EXPECT_EQ(note.mnumped, kept) << atBranch;
    }
}

TEST_F(OrderImportTest, UnderSalesManagementTheApprovedQuantityGivesTheNoteItsValueWithItsIpiRate)
{
    note.mgesven = true;
    store.run({"update PEDICLICAD set CODPEDI = '  77', CONDPAGPED = 50502 where NUMPED = 2001"});
    // The approved quantity takes the place of the ordered one, 4 - 1 = 3 still open, and the
    // price comes from PRUNIT1PED. The mortar, with 2 approved and 2 delivered, drops out.
    store.run({"update ITEMCLICAD set QUANTAPRO = 4, QUANTENT = 1, PRUNIT1PED = 10.005, IPIPED = 5 "
               "where NUMPED = 2001 and CODPRO = '00021'"});
    store.run({"update ITEMCLICAD set QUANTAPRO = 2 where NUMPED = 2001 and CODPRO = '00011'"});
    note.mvalfrete = 3;
    ASSERT_TRUE(vpedisai(ws, note, 2001));
    ASSERT_EQ(note.toDeliver.size(), 1u);
    EXPECT_EQ(note.toDeliver[0].quantity, 3);
    // The goods are rounded before the tax is taken: 3 x 10.005 = 30.015 becomes 30.02, 5 % of it
    // is 1.501, and the sum 31.521 is rounded to 31.52.
    EXPECT_EQ(note.mvalcontab, 31.52_d) << "30.02 and its 5 %";
    EXPECT_EQ(note.mntotipi, 1.501_d);
    EXPECT_EQ(note.mnumped, 77);
    EXPECT_EQ(note.mcondpag, "50502");
    // The note's freight of 3 is cleared, and the order's own freight and discount are not copied
    // either, unlike in an ordinary import.
    EXPECT_EQ(note.mvalfrete, 0);
    EXPECT_EQ(note.mdesconto, 0);
    EXPECT_EQ(note.mpercdesc, 0);
    EXPECT_EQ(note.mcodtrans, "") << "the carriers stay the note's";
}

} // namespace
} // namespace korvel::test
