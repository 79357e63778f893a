/*
 * Covers the notes that GerarNFOutrasEnt and GerarNFOutrasSai write, and the deletion of notes by
 * fExcluirNotaFiscal. Notes reach the writers in two ways: those for deposits copy the lines of a
 * stored note named by mNumOrd, while RMA and adjustment notes take their lines from the workspace
 * area AuxItens, which prepare fills. Header, lines, stock and counters are then read back from
 * the tables. Many tests pair a movement with its opposite and expect moves() to be empty, so both
 * directions must use the same quantities, factors and values. Others make one statement fail and
 * expect neither half a note nor half a movement.
 */
#include "datalayer/services/parameters.h"
#include "stock/notes/deposit_notes.h"
#include "stock/notes/note_undo.h"
#include "stock/stock_test.h"

namespace korvel::test {
namespace {

constexpr Oid otherEntry = 50407, otherExit = 50404, purchaseReturn = 50409;
// The party's state matters: without a state in the call, a note for this customer is stored under
// SP and takes a CFOP for trade between states.
constexpr Oid customerInSaoPaulo = 50103;

class OtherNotesTest : public StockTest {
protected:
    /// Two of 00011, which costs 9.50, at 10.005 each and twelve to the unit.
    OtherNote prepare(OtherNoteMode mode, Oid type, std::int64_t numOrd)
    {
        // Selecting no rows borrows the column layout of ITNFENTCAD, so the appended line has that
        // table's columns. Exit notes read the same area.
        ws.areas.open("AuxItens", store.rows("select top 0 * from ITNFENTCAD"))
            .append({{"CODPRO", "00011"},
                     {"ITEM", "00001"},
                     {"FILIAL", "01"},
                     {"QUANT", 2},
                     {"FACONV", 12},
                     {"PRECO", 10.005_d},
                     {"VALDESC", 1},
                     {"ALIQIPI", 5},
                     {"PRECOTOTAL", 30},
                     {"VALORIPI", 1},
                     {"CT", "020"}});
        // The number is left unset, so the writers draw one from the counter unless a test fills
        // it in. cNumOrd becomes the NUMORD of the stored note.
        return {.mode = mode,
                .mFilial = "01",
                .type = type,
                .party = customerInSaoPaulo,
                .date = {2025, 3, 8},
                .cNumOrd = numOrd};
    }

    // Stores header 8001 and one line directly, bypassing the note writers, so no stock moves.
    // Exits get type 201 and entries 101; the line is worth 30.
    void writeThreeAtTen(Flow flow)
    {
        const bool isExit = flow == Flow::Exit;
        store.run({QString{"insert into %1 (NUMORD, FILIAL, TPO) values (8001, '01', ?)"}.arg(isExit ? "NFSAIDACAD"
                                                                                                     : "NFENTRACAD"),
                   isExit ? "201" : "101"});
        store.run(QString{"insert into %1 (NUMORD, CODPRO, QUANT, PRECO) values (8001, '00011', 3, 10)"}.arg(
            isExit ? "ITNFSAICAD" : "ITNFENTCAD"));
    }

    // Gathers the headers and lines of both flows. A note with one line counts as two rows, and an
    // empty list proves that neither part was left behind.
    QStringList noteRows()
    {
        return select("select NUMORD from NFSAIDACAD union all select NUMORD from ITNFSAICAD"
                      " union all select NUMORD from NFENTRACAD union all select NUMORD from ITNFENTCAD");
    }
};

TEST_F(OtherNotesTest, ASaleFromADepositWritesItsEntryNoteAndMovesOnlyTheDeposit)
{
    // The next note takes 1234 as its NUMORD, and its printed number is built from the same value.
    store.run("update PARAMETCAD set NUMORD = 1233");
    store.run(
        "insert into ITNFSAICAD (NUMORD, ITEM, FILIAL, CODPRO, DV, UNIDADE, QUANT, PRECO, ALIQIPI, VALDESC, ALIQICMS,"
        " BASEICMS) values (8001, '00001', '01', '00022', '1', 'SC', 3, 38.505, 5, 2, 18, 100)");
    const OtherNote note{.mFilial = "01",
                         .mNumOrd = 8001,
                         .type = otherEntry,
                         .party = 50201,
                         .deposit = "DA ",
                         .date = {2025, 3, 10},
                         .mValContab = 119.3_d,
                         .mValFrete = 4,
                         .mValNFChe = 99};

    EXPECT_EQ(GerarNFOutrasEnt(ws, {note, 1}).numOrd, 1234);
    // The freight of 4 and the 1 passed beside the note are stored together as 5. The deposit code
    // loses its trailing blank, NUMORDFIS points back to the sale 8001, and the 99 given in
    // mValNFChe is not stored for this kind of note.
    EXPECT_THAT(
        select("select NUMORD, NUMNOTA, SERIE, TPO, CFO, CODFOR, FILTRANSF, ESTADO, NUMORDFIS, VALCONTAB, VALFRETE,"
               " VALNFCHE, EST, TIPONF, MODELONF, CTB, LIF, ATUALIZ from NFENTRACAD"),
        ElementsAre("1234|000000/001234|DEP|701|1949|50201|DA|MG|8001|119.3|5|0|3|13|03|0|1|1"));
    // 3 × 38.505 is 115.52, and 5 % of that is 5.78.
    EXPECT_THAT(select("select NUMORD, ITEM, CODPRO, DV, UNIDADE, QUANT, PRECOTOTAL, VALORIPI, ALIQICMS, CFO, ATUAITEM,"
                       " NUMPED from ITNFENTCAD"),
                ElementsAre("1234|00001|00022|1|SC|3|113.52|5.78|18|1949|1|7"));
    // Although the note is an entry, the goods leave the deposit, and the branch row 00022@01 does
    // not move.
    EXPECT_THAT(moves(), ElementsAre("00022@01/DA QUANT-3 ESTESTRATE-3"));

    // The exit that mirrors this entry puts the goods back.
    const OtherNote back{.mFilial = "01", .mNumOrd = 1234, .type = otherExit, .deposit = "DA"};
    EXPECT_EQ(GerarNFOutrasSai(ws, {back}).cNotaOutras, "000000/001235");
    EXPECT_THAT(moves(), IsEmpty());
}

TEST_F(OtherNotesTest, BoxesSoldFromADepositLeaveItAsUnits)
{
    // 00029 comes twelve to the box. A factor that the line itself holds comes first.
    store.run("insert into ITNFSAICAD (NUMORD, ITEM, FILIAL, CODPRO, UNIDADE, QUANT, FACONV) values"
              " (8001, '00001', '01', '00029', 'CX', 2, 0), (8001, '00002', '01', '00029', 'UN', 5, 0),"
              " (8002, '00001', '01', '00029', 'CX', 1, 10)");
    OtherNote note{.mFilial = "01", .mNumOrd = 8001, .type = otherEntry, .deposit = "DA"};
    // Two boxes of twelve and five single units make 2 × 12 + 5 = 29.
    const std::int64_t entry = GerarNFOutrasEnt(ws, {note}).numOrd;
    EXPECT_THAT(moves(), ElementsAre("00029@01/DA QUANT-29 ESTESTRATE-29"));

    // The exit reads the lines of the entry just written, so those must carry enough to arrive at
    // the same 29 units again.
    GerarNFOutrasSai(ws, {{.mFilial = "01", .mNumOrd = entry, .type = otherExit, .deposit = "DA"}});
    EXPECT_THAT(moves(), IsEmpty());

    note.mNumOrd = 8002;
    GerarNFOutrasEnt(ws, {note});
    // The line's own factor of 10 wins over the product's twelve.
    EXPECT_THAT(moves(), ElementsAre("00029@01/DA QUANT-10 ESTESTRATE-10"));
}

TEST_F(OtherNotesTest, TwoDesksThatReadTheRmaCounterTogetherGetDifferentNumbers)
{
    store.setParameter("NUMERO_NF_AUT_RMA", "000041", 50011);
    Desk other{store};
    QString theirs;
    // The other desk draws 000042 after this desk has read the counter but before it has written
    // it. This desk's update must notice that and draw again, which gives 000043.
    wiretap.before("Update ADITIVO", [&] { theirs = drawFromCounter(other.ws, "NUMERO_NF_AUT_RMA", 50011, 6); });

    EXPECT_EQ(GerarNFOutrasSai(ws, {prepare(OtherNoteMode::Rma, otherExit, 1)}).cNotaOutras, "000043");
    EXPECT_EQ(theirs, "000042");
}

TEST_F(OtherNotesTest, RmaAndAdjustmentNotesTakeConsecutiveNumbers)
{
    store.setParameter("NUMERO_NF_AUT_RMA", "000041", 50011);
    OtherNote given = prepare(OtherNoteMode::Rma, otherEntry, 5);
    given.number = " 900 ";
    given.series = "B ";
    OtherNote blank = prepare(OtherNoteMode::Rma, otherEntry, 4);
    blank.number = "";

    GerarNFOutrasSai(ws, {prepare(OtherNoteMode::Rma, otherExit, 1)});
    GerarNFOutrasSai(ws, {prepare(OtherNoteMode::Adjustment, otherExit, 2)});
    GerarNFOutrasEnt(ws, {prepare(OtherNoteMode::Adjustment, otherEntry, 3)});
    GerarNFOutrasEnt(ws, {blank});
    GerarNFOutrasEnt(ws, {given});

    // Exits and entries, RMA and adjustment alike, draw from one counter: 41 becomes 42, 43, 44
    // and 45. The note that brings its own number and series keeps them, trimmed.
    EXPECT_THAT(
        select("select NUMORD, NUMNOTA, SERIE from NFSAIDACAD union all select NUMORD, NUMNOTA, SERIE from NFENTRACAD"),
        ElementsAre("1|000042|RMA", "2|000043|RMA", "3|000044|RMA", "4|000045|RMA", "5|900|B"));
    // Still 45, because the note numbered 900 did not draw.
    EXPECT_EQ(fObterValorParametro(ws, "NUMERO_NF_AUT_RMA", 50011), "000045");
    EXPECT_THAT(select("select distinct ESTADO from NFENTRACAD"), ElementsAre("SP"));
}

TEST_F(OtherNotesTest, AnRmaExitTakesBackAPurchaseAndAnEntryMakesItGood)
{
    setStockRule(fiscalWithMonth);
    ws.company.mdescesp = "S";
    OtherNote note = prepare(OtherNoteMode::Rma, otherExit, 1);
    note.deposit = "RA"; // counts against reservations
    note.mValNFChe = 99;

    // Each group of three is a rate, a base and an amount. The query below reads a different
    // member from each group, 18, 50 and 0.7, so groups or members that changed places would be
    // noticed.
    GerarNFOutrasSai(ws, {note, "SP", "25", "1A", 3, 4, {{{18, 100, 18}, {12, 50, 6}, {7, 10, 0.7_d}}}});
    EXPECT_THAT(
        select("select DTEMIS, CODCLIE, ESTADO, CFO, FILTRANSF, TIPONF, MODELONF, DESCONTO, VALIPI, VALNFCHE, ALQICM,"
               " BASEICM2, VALICM3, FAT, ICMSIPI, ATUALIZ from NFSAIDACAD"),
        ElementsAre("08/03/25|50103|SP|6949|RA|25|1A|3|4|99|18|50|0.7|1|N|1"));
    // The IPI rate is worked out from the line's amounts, 1 / 30 = 3.33 %, and the 5 held by the
    // item is not used.
    EXPECT_THAT(select("select CFO, CT, PRECOTAB, ALIQIPI, ATUAITEM from ITNFSAICAD"),
                ElementsAre("6949|020|10.005|3.33|1"));
    // The branch moves the 2 of the line, but the deposit gets 2 × 12 = 24 units, and the same 24
    // are added to the reservations. The month loses purchases at cost, 2 × 9.50 = 19.
    EXPECT_THAT(moves(), ElementsAre("00011 QTFISCAL-2", "00011@01 QUANT-2 QTDERESERV+24 VALCOMPMES-19 QTCOMPMES-2",
                                     "00011@01/RA QUANT+24"));

    // Same quantities and same deposit with the flow turned round, so every figure above has to
    // return to its start.
    note.type = otherEntry;
    GerarNFOutrasEnt(ws, {note});
    EXPECT_THAT(moves(), IsEmpty());
}

TEST_F(OtherNotesTest, DeletingAnRmaOrAdjustmentNoteTakesBackWhatItAdded)
{
    // Both are booked as purchases at the cost of 9.50, not at their price of 10.005.
    setStockRule(allStock);
    GerarNFOutrasSai(ws, {prepare(OtherNoteMode::Rma, otherExit, 1)});
    GerarNFOutrasEnt(ws, {prepare(OtherNoteMode::Adjustment, otherEntry, 2)});
    GerarNFOutrasSai(ws, {prepare(OtherNoteMode::Adjustment, otherExit, 3)});
    // An exit, an entry and another exit of 2 leave -2 in all. The value is 2 × 9.50 = 19 in both
    // sets of month columns.
    EXPECT_THAT(moves(), ElementsAre("00011 QTFISCAL-2 QTREAL-2", "00011@01 QUANT-2 ESTESTRATE-2 VALCOMPMES-19 "
                                                                  "QTCOMPMES-2 VALCODIMES-19 QTCODIMES-2"));

    // Deletion has to use the cost as well. Reversing at the price would give 2 × 10.005 = 20.01
    // and leave 1.01 in the month's values.
    for (const auto& [flow, numOrd] : {std::pair{Flow::Exit, 1}, {Flow::Entry, 2}, {Flow::Exit, 3}})
        fExcluirNotaFiscal(ws, flow, "01", numOrd);
    EXPECT_THAT(noteRows(), IsEmpty());
    EXPECT_THAT(moves(), IsEmpty());
}

TEST_F(OtherNotesTest, AnRmaNoteThatCannotBeWrittenWholeMovesNothing)
{
    setStockRule(fiscalWithMonth);
    // The statements fail at successive stages: writing the line, moving the branch and moving the
    // totals. Whatever was done before has to be undone, and the number 0 tells the caller that no
    // note exists. Because nothing remains, NUMORD 1 can be used again in the next round.
    for (const char* failing : {"insert into ITNFSAICAD", "update ITEMFILEST", "update PRODUTOCAD"}) {
        wiretap.fail(failing);
        prompts.expect("");
        EXPECT_EQ(GerarNFOutrasSai(ws, {prepare(OtherNoteMode::Rma, otherExit, 1)}).numOrd, 0) << failing;
        EXPECT_THAT(noteRows(), IsEmpty()) << failing;
        EXPECT_THAT(moves(), IsEmpty()) << failing;
    }
}

TEST_F(OtherNotesTest, ANoteStaysWithItsStockWhenItsDeletionFails)
{
    setStockRule(allStock);
    writeThreeAtTen(Flow::Exit);
    // One stored note serves all three rounds, which works only because a failed deletion restores
    // both of its rows and any stock already moved.
    for (const char* failing : {"delete from ITNFSAICAD", "update ITEMFILEST", "update PRODUTOCAD"}) {
        wiretap.fail(failing);
        prompts.expect("");
        fExcluirNotaFiscal(ws, Flow::Exit, "01", 8001);
        EXPECT_EQ(noteRows().size(), 2) << failing;
        EXPECT_THAT(moves(), IsEmpty()) << failing;
    }
}

TEST_F(OtherNotesTest, AnExitsCfopFollowsTheStates)
{
    // The stored code now starts with 6, yet the exit to MG must come out as 5202. The first digit
    // is therefore set by the states and not copied from the table.
    store.run("update TPOINTERFERENCIA set VALOR = '6202' where VALOR = '5202'");
    for (int numOrd = 0; const char* state : {"MG", "SP", ""})
        GerarNFOutrasSai(ws, {prepare(OtherNoteMode::Rma, purchaseReturn, ++numOrd), state});

    // The return of a purchase keeps the item's own IPI rate.
    EXPECT_THAT(select("select CFO, ALIQIPI from ITNFSAICAD"), ElementsAre("5202|5", "6202|5", "6202|5"));
}

TEST_F(OtherNotesTest, TheDepositMovesAlsoWhenTheBranchDoesNot)
{
    OtherNote note = prepare(OtherNoteMode::Rma, otherExit, 1);
    note.deposit = "DA";
    note.number = "";
    GerarNFOutrasSai(ws, {note});
    EXPECT_THAT(select("select n.NUMNOTA, ATUALIZ, EST, ATUAITEM from NFSAIDACAD n, ITNFSAICAD"),
                ElementsAre("|0|3|0"));
    // The flags ATUALIZ and ATUAITEM stay 0 because the branch did not move, but the deposit still
    // receives 2 × 12 = 24.
    EXPECT_THAT(moves(), ElementsAre("00011@01/DA QUANT+24 ESTESTRATE+24"));

    setStockRule({false, true, false, true});
    GerarNFOutrasEnt(ws, {note});
    // Under this rule the entry takes the 24 back from QUANT alone, so the 24 that the exit added
    // to ESTESTRATE remain. The branch row stays out of it in both notes.
    EXPECT_THAT(moves(), ElementsAre("00011@01/DA ESTESTRATE+24"));
}

TEST_F(OtherNotesTest, DeletingAnInvoiceReversesWhatItsTypeMoved)
{
    // Deletion reverses the original: an exit returns 3 to stock and takes 3 × 10 = 30 off the
    // month's sales, an entry does the same for purchases with stock going down. The MES columns
    // go with the fiscal figure and the DIMES columns with the real one; a rule without the month
    // touches neither. When the first flag is false nothing moves, whatever the others say.
    const struct {
        Flow flow;
        StockRule rule;
        QStringList moves;
    } cases[]{
        {Flow::Exit,
         allStock,
         {"00011 QTFISCAL+3 QTREAL+3",
          "00011@01 QUANT+3 ESTESTRATE+3 VALVENMES-30 QTVENDMES-3 VALVEDIMES-30 QTVEDIMES-3"}},
        {Flow::Entry,
         allStock,
         {"00011 QTFISCAL-3 QTREAL-3",
          "00011@01 QUANT-3 ESTESTRATE-3 VALCOMPMES-30 QTCOMPMES-3 VALCODIMES-30 QTCODIMES-3"}},
        {Flow::Exit, fiscalWithMonth, {"00011 QTFISCAL+3", "00011@01 QUANT+3 VALVENMES-30 QTVENDMES-3"}},
        {Flow::Entry, realWithMonth, {"00011 QTREAL-3", "00011@01 ESTESTRATE-3 VALCODIMES-30 QTCODIMES-3"}},
        {Flow::Entry, fiscalOnly, {"00011 QTFISCAL-3", "00011@01 QUANT-3"}},
        {Flow::Exit, {false, true, true, true}, {}},
    };
    for (const auto& expected : cases) {
        setStockRule(expected.rule);
        writeThreeAtTen(expected.flow);
        // Deleting leaves the stock changed, so each case needs a new baseline; otherwise the
        // deltas of earlier cases would add up.
        forgetMoves();
        fExcluirNotaFiscal(ws, expected.flow, "01", 8001);
        EXPECT_EQ(moves(), expected.moves);
        EXPECT_THAT(noteRows(), IsEmpty());
    }
}

TEST_F(OtherNotesTest, DeletingACancelledInvoiceMovesNoStockAgain)
{
    writeThreeAtTen(Flow::Exit);
    // A cancellation date is enough for the deletion to remove the rows without reversing any
    // stock.
    store.run("update NFSAIDACAD set DTCANCEL = '20250310'");
    fExcluirNotaFiscal(ws, Flow::Exit, "01", 8001);
    EXPECT_THAT(noteRows(), IsEmpty());
    EXPECT_THAT(moves(), IsEmpty());
}

TEST_F(OtherNotesTest, AnInvoiceStaysWhenItIsAnotherBranchsOrCannotBeRead)
{
    writeThreeAtTen(Flow::Exit);
    // Number 8001 exists, but in branch 01. The call for branch 02 does nothing and raises no
    // prompt.
    fExcluirNotaFiscal(ws, Flow::Exit, "02", 8001);
    wiretap.fail("select * from ITNFSAICAD");
    prompts.expect("");
    fExcluirNotaFiscal(ws, Flow::Exit, "01", 8001);
    EXPECT_EQ(noteRows().size(), 2);

    // With LeaveAlone the same note is deleted while its stock stays as it is.
    fExcluirNotaFiscal(ws, Flow::Exit, "01", 8001, StockReversal::LeaveAlone);
    EXPECT_THAT(noteRows(), IsEmpty());
    EXPECT_THAT(moves(), IsEmpty());
}

} // namespace
} // namespace korvel::test
