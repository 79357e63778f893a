/*
 * Splits an order item in two, takes invoiced items back into their order and traces the stock of
 * ordered items. Each test prepares rows, calls one function and reads the tables again, so the
 * stored state counts as much as the returned value. A split or return that cannot be done must
 * answer false and leave the rows as they were.
 */
#include "sales/orders/order_items.h"
#include "sales/services/services_test.h"

#include <QCoreApplication>

namespace korvel::test {
namespace {

class OrderItemsTest : public SalesServiceTest {
protected:
    /// The only item of order 1234.
    std::int64_t newItem(int quantity, const char* load, int downPayment)
    {
        // Former items go first, so one test can split several times and still find a single item
        // to start from.
        store.run("delete from ITEMCLICAD where NUMPED = 1234");
        store.run({"insert into ITEMCLICAD (NUMPED, CODPRO, PRECO, QUANT, NUMCARGA, VALENTRADA)"
                   " values (1234, '00011', 14.99, ?, ?, ?)",
                   quantity, load, downPayment});
        return store.value("select ITEM from ITEMCLICAD where NUMPED = 1234").integer();
    }
    auto items()
    {
        return stored("select QUANT, NUMCARGA, VALENTRADA, PRECO from ITEMCLICAD where NUMPED = 1234 order by ITEM");
    }
    Decimal reserved(const char* product)
    {
        return store.value({"select QTDERESERV from ITEMFILEST where FILIAL = '01' and CODPRO = ?", product}).number();
    }
};

TEST_F(OrderItemsTest, SplitSharesTheDownPaymentAndTakesTheNextLoad)
{
    // The first part pays 100 x 3 / 7 = 42.86 and the second the remainder, 57.14, so no cent is
    // lost. The new item moves from load B to C.
    EXPECT_TRUE(fdesdobraritempedido(ws, newItem(7, "B", 100), 3));
    EXPECT_THAT(items(), ElementsAre("3|B|42.86|14.99", "4|C|57.14|14.99"));
    // Load 0 is followed by A, and after Z there is no further letter, so the new item gets a
    // blank load.
    fdesdobraritempedido(ws, newItem(10, "0", 0), 2.5_d);
    EXPECT_THAT(items(), ElementsAre("2.5|0|0|14.99", "7.5|A|0|14.99"));
    fdesdobraritempedido(ws, newItem(10, "Z", 0), 3);
    EXPECT_THAT(items(), ElementsAre("3|Z|0|14.99", "7||0|14.99"));
}

TEST_F(OrderItemsTest, SplitThatCannotBeMadeLosesNothing)
{
    const std::int64_t item = newItem(10, "B", 100);
    // Zero and the full quantity are both refused, as either would leave one part empty.
    for (const int quantity : {0, 10}) {
        prompts.expect("A quantidade a desdobrar");
        EXPECT_FALSE(fdesdobraritempedido(ws, item, quantity));
    }
    prompts.allow("");
    // The new item cannot be written, so the reduced quantity of the old one must not remain
    // either.
    wiretap.fail("insert into ITEMCLICAD");
    EXPECT_FALSE(fdesdobraritempedido(ws, item, 3));
    EXPECT_THAT(items(), ElementsAre("10|B|100|14.99"));
}

TEST_F(OrderItemsTest, InvoicedItemsReturnWithTheirReservationInTheFirstUnit)
{
    // Product 00029 also sells by the box of 12.
    store.run("insert into ITEMCLICAD (FILIAL, NUMPED, CODPRO, UNID, QUANT, TIPOENTR)"
              " select '01', 1002, CODPRO, UNID2, 2, 'F' from PRODUTOCAD where CODPRO = '00029'");
    store.run("update ITEMCLICAD set SITFAT = 1, QUANTENT = QUANT,"
              " NUMORDFAT = case TIPOENTR when 'C' then 8001 else 8002 end where NUMPED = 1002");
    store.run("update PEDICLICAD set SITVEN = '2' where NUMPED = 1002");
    // Starting from 1 shows that the return adds to the reservation: two boxes of 12 make 1 + 24 =
    // 25.
    store.run("update ITEMFILEST set QTDERESERV = 1");
    const auto situation = [&] { return store.value("select SITVEN from PEDICLICAD where NUMPED = 1002"); };

    EXPECT_TRUE(fatualizarpedidoparafaturamento(ws, 1002, 8002, "01"));
    // Nothing is left to return the second time. Number 0 is refused too, although the returned
    // items now carry 0 in NUMORDFAT.
    EXPECT_FALSE(fatualizarpedidoparafaturamento(ws, 1002, 8002, "01"));
    EXPECT_FALSE(fatualizarpedidoparafaturamento(ws, 1002, 0, "01"));
    // The order keeps its situation while the item of 8001 is still invoiced, and goes back to 1
    // once that one returns too.
    EXPECT_EQ(situation(), "2");
    EXPECT_EQ(reserved("00014"), 21);
    EXPECT_EQ(reserved("00029"), 25);
    EXPECT_THAT(stored("select SITFAT, NUMORDFAT, QUANTENT from ITEMCLICAD where NUMPED = 1002 order by ITEM"),
                ElementsAre("1|8001|10", "0|0|0", "0|0|0", "0|0|0"));

    EXPECT_TRUE(fatualizarpedidoparafaturamento(ws, 1002, 8001, "01"));
    EXPECT_EQ(situation(), "1");
    EXPECT_THAT(stored("select SITVEN from HISTORICOPEDIDO where NUMPED = 1002"), ElementsAre("2", "2", "2", "1"));
}

TEST_F(OrderItemsTest, TraceShowsStockAndReservationOfEachItem)
{
    store.run("update ITEMFILEST set QUANT = 80, QTDERESERV = 25 where FILIAL = '01'");
    // Order 7 leaves no row in the trace, so the query below finds only that of order 1001.
    fGravar_Log_ItemFil(ws, 7, "", "Balcão");
    fGravar_Log_ItemFil(ws, 1001, "00016", "Antes ");
    const QString process = numberText(QCoreApplication::applicationPid());
    EXPECT_THAT(stored("select FILIAL, NUMPED, CODPRO, QUANTPEDIDO, QUANTRESERV, QUANTEST, SITVEN, DATAHORA, DESCRICAO"
                       " from LOGITEMFIL"),
                ElementsAre("01|1001|00016|10|25|80|1|10/03/25|Antes {Id Processo: " + process.toStdString() + "}"));

    // Without a product each of the order's three items gets a row. The database session is asked
    // for once in all three calls.
    fGravar_Log_ItemFil(ws, 1002, "", "Depois");
    EXPECT_EQ(store.value("select count(*) from LOGITEMFIL where NUMPED = 1002"), 3);
    EXPECT_EQ(wiretap.textsWith("@@spid").size(), 1);
}

} // namespace
} // namespace korvel::test
