/*
 * Builds stock changes with StockMovement, hands them to moveStock and compares the net result
 * with moves(), which lists changed figures as signed deltas against a baseline. An entry names
 * the product alone for its totals, product@branch for a branch row and product@branch/deposit for
 * a deposit row. Opposite changes cancel out there, so an empty list means that nothing is left
 * over. The wiretap records, fails or interrupts SQL statements by their text, which lets one
 * process play out a clash between two desks.
 */
#include "datalayer/sql/legacy_tables.h"
#include "stock/lots/internal_numbers.h"
#include "stock/movement/note_type.h"
#include "stock/stock_test.h"
#include "support/store/processes.h"

namespace korvel::test {
namespace {

using MovementTest = StockTest;

TEST_F(MovementTest, AllThatASaleDoesToAProductTakesTwoStatements)
{
    store.run("update ITEMFILEST set QTDERESERV = 2 where CODPRO = '00011'");
    // Makes the reservation of 2 set above part of the baseline; otherwise moves() would report it
    // as a movement.
    forgetMoves();
    wiretap.sent.clear();

    EXPECT_TRUE(moveStock(ws, StockMovement{"01", "00011"}
                                  .releaseReservation(5)
                                  .addStock(allStock, -5)
                                  .addTotals(allStock, -5)
                                  .add(StockFigure::ToDeliver, 5)
                                  .markSold({2025, 3, 9})));
    EXPECT_EQ(wiretap.sent.size(), 2u);
    moveStock(ws, StockMovement{"02", "00011"}.releaseReservation(0.5_d));

    // A release stops at what is reserved: 5 are released but only 2 were held, so the row shows
    // QTDERESERV-2. Branch 02 also held 2, so its 0.5 comes off in full.
    EXPECT_THAT(moves(),
                ElementsAre("00011 QTFISCAL-5 QTREAL-5", "00011@01 QUANT-5 ESTESTRATE-5 QTDERESERV-2 ENTRFUT+5",
                            "00011@02 QTDERESERV-0.5"));
    EXPECT_THAT(select("select FILIAL, DTULTVEN from ITEMFILEST where DTULTVEN is not null"),
                ElementsAre("01|09/03/25"));
}

TEST_F(MovementTest, EachFigureHasItsOwnColumn)
{
    using enum StockFigure;
    StockMovement movement{"01", "00011"};
    // Counts down from -1 to -11, so two figures swapped between columns would show up as wrong
    // numbers.
    for (int quantity = 0; const StockFigure figure : {Fiscal, Real, Reserved, InTransit, ToDeliver, ToCollect,
                                                       ToAssemble, InAssembly, ToInvoice, Showroom, ShowroomReserved})
        movement.add(figure, --quantity);
    moveStock(ws, movement);

    EXPECT_THAT(moves(),
                ElementsAre("00011@01 QUANT-1 ESTESTRATE-2 QTDERESERV-3 QTDETRANSITO-4 ENTRFUT-5 ENTREXP-6 "
                            "QTDAMONTAR-7 QTDEMONTAG-8 QTDEAFATURAR-9 QUANTMOSTRUARIO-10 RESERVMOSTRUARIO-11"));
}

TEST_F(MovementTest, GoodsInTransitCountOnceAndAMissingRowIsCreated)
{
    // allStock covers both the fiscal and the real figure, yet the transit column gets 4 and not
    // 8.
    moveStock(ws, StockMovement{"03", "00011", "6"}.addInTransit(allStock, 4));
    moveStock(ws, StockMovement::inDeposit("01", "DA", "00011").addInTransit(realWithMonth, 3));
    moveStock(ws, StockMovement{"04", "00011"}.addInTransit(noStock, 9));

    EXPECT_THAT(moves(), ElementsAre("00011@01/DA QTDETRANSITO+3", "00011@03 QTDETRANSITO+4"));
    // Branch 04 got a row although noStock moved nothing, which moves() cannot show. The third
    // constructor argument ends up in DV of the new row.
    EXPECT_THAT(select("select FILIAL, DV from ITEMFILEST where FILIAL > '02'"), ElementsAre("03|6", "04|"));
}

TEST_F(MovementTest, TwoDesksThatCreateTheSameRowBothMoveIt)
{
    Desk other{store};
    // The hook runs just before this desk's own insert, so the other desk creates the row first
    // with 7. This desk must then still apply its -2 to that row, giving 5.
    wiretap.before("Insert Into ITEMFILEST", [&] {
        EXPECT_TRUE(moveStock(other.ws, StockMovement{"03", "00011"}.addStock(fiscalOnly, 7)));
    });

    EXPECT_TRUE(moveStock(ws, StockMovement{"03", "00011"}.addStock(fiscalOnly, -2)));
    EXPECT_THAT(moves(), ElementsAre("00011@03 QUANT+5"));
}

TEST_F(MovementTest, LosingTheRaceForARowDoesNotSpoilATransaction)
{
    Transaction transaction{ws, ws.nhEmpresa};
    moveStock(ws, StockMovement{"01", "00012"}.addStock(fiscalOnly, -1));
    // The competing row is inserted on the connection that holds the transaction, so the insert of
    // moveStock meets a duplicate inside it. The earlier movement of 00012 must survive that and
    // be committed.
    wiretap.before("Insert Into ITEMFILEST", [&] {
        execute(ws, ws.nhEmpresa, "insert into ITEMFILEST (CODPRO, FILIAL) values ('00011', '03')");
    });
    moveStock(ws, StockMovement{"03", "00011"}.addStock(fiscalOnly, -2));

    EXPECT_TRUE(transaction.commit());
    EXPECT_THAT(moves(), ElementsAre("00011@03 QUANT-2", "00012@01 QUANT-1"));
}

TEST_F(MovementTest, TheTotalsStayWhenTheBranchCouldNotBeMoved)
{
    wiretap.fail("update ITEMFILEST");
    prompts.allow("");

    EXPECT_FALSE(moveStock(ws, StockMovement{"01", "00011"}.addStock(allStock, -1).addTotals(allStock, -1)));
    EXPECT_THAT(moves(), IsEmpty());
}

TEST_F(MovementTest, AValueFinerThanItsColumnIsTakenBackExactly)
{
    // 0.125 × 1.00002 = 0.1250025, half a unit of the sixth decimal.
    for (const Decimal quantity : {0.125_d, -0.125_d})
        moveStock(ws, StockMovement{"01", "00011"}.addToMonth(allStock, Flow::Exit, quantity, 1.00002_d));
    // The two movements cancel only if halves are rounded alike for both signs. Rounding 0.1250025
    // up to 0.125003 but -0.1250025 to -0.125002 would leave 0.000001 behind.
    EXPECT_THAT(moves(), IsEmpty());
}

TEST_F(MovementTest, ATypeIsFoundThroughTheCallersFilterWhichStays)
{
    Cursor& types = legacyTable(ws, "tipoper.cad");
    types.setFilter([](const Record& type) { return type.text("tpo").startsWith('2'); });
    types.goBottom();

    EXPECT_EQ(noteType(ws, 50412).cfo, "5949");
    EXPECT_EQ(noteType(ws, "702").rule.stockFlag(), "3");
    EXPECT_EQ(noteType(ws, oid::none).rule.stockFlag(), "0");
    // Type 702 lies outside the filter and was still found, so the lookup has to put back both the
    // filter and the position that the caller had.
    EXPECT_EQ(types.trimmed("tpo"), "202");
    EXPECT_EQ(types.visibleCount(), 2);
}

TEST_F(MovementTest, ProcessesNeverShareANumberAndTheirMovementsAddUp)
{
    QStringList numbers = inProcesses(store, 4, [](Desk& desk, int) {
        QStringList drawn;
        for (int turn = 0; turn < 10; ++turn) {
            drawn << "L" + fObterNovoLoteInterno(desk.ws, "00028") << "S" + fObterNovoNumSerie(desk.ws, "00027");
            EXPECT_TRUE(
                moveStock(desk.ws, StockMovement{"03", "00011"}.addStock(allStock, 0.1_d).addTotals(allStock, 0.1_d)));
        }
        return drawn;
    });

    numbers.sort();
    EXPECT_EQ(numbers.removeDuplicates(), 0);
    ASSERT_EQ(numbers.size(), 80);
    // Sorting puts the 40 lots before the 40 serials, so these are the first and last of each
    // series. L000004 to L000043 and S000001 to S000040 span exactly 40 numbers, which together
    // with the duplicate check rules out gaps.
    EXPECT_EQ(numbers[0] + numbers[39] + numbers[40] + numbers[79], "L000004L000043S000001S000040");
    EXPECT_THAT(moves(), ElementsAre("00011 QTFISCAL+4 QTREAL+4", "00011@03 QUANT+4 ESTESTRATE+4"));
}

} // namespace
} // namespace korvel::test
