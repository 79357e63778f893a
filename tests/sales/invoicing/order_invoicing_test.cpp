/*
 * Invoices orders with gravnotare, in one run or in several, and then derives service invoices
 * with geraNFServico and gift invoices with GeraNotaBrinde from them. The derived ones work on the
 * same `sale` and order, so they come after the order's own run and show up beside its invoices in
 * headers(). A run for later delivery, with ptipofat "FAT", ends at SITUACAO 4 rather than the
 * checkout's 5.
 */
#include "datalayer/services/parameters.h"
#include "sales/invoicing/invoicing_test.h"

namespace korvel::test {
namespace {

class OrderInvoicingTest : public InvoicingTest {
protected:
    using InvoicingTest::InvoicingTest;

    /// One item of the budget 1002, without its discount and payments.
    PreparedSale partOf1002(const QString& product)
    {
        PreparedSale prepared = budget(1002).header({{"DESCONTO", 0}});
        // The filter hides the other items without removing them. It captures by value because it
        // stays in the work area after this function has returned.
        ws.areas["ItemCliVen"].setFilter([=](const Record& item) { return item.is("CODPRO", product); });
        ws.areas["PrevCliVen"].clear();
        return prepared;
    }

    /// The budget 1002 earns two gifts: a hammer at the promotion's price with its nails, a bulb at cost with its bars.
    void promiseGifts()
    {
        store.run("insert into PROMOCAO (OID, RTIPOPROMOCAO) values (99001, 21043)");
        store.run("insert into PRODUTOPROMOCAO (OID, RPROMOCAO, CODIGOEXTERNO1, EMITENF, PRECO2) values"
                  " (99002, 99001, '00020', 1, 5), (99003, 99001, '00014', 1, 0), (99004, 99001, '00022', 0, 1)");
        // Must run before the gifts are inserted below, or they would be linked to the promotion
        // as if they had been bought.
        store.run(
            "insert into ITEMCLIPROMO (RITEMCLI, RPROMOCAO) select ITEM, 99001 from ITEMCLICAD where NUMPED = 1002");
        // Each gift is tied by ITEMRELACIONADO to the item that earned it. The one for 00022 has
        // EMITENF 0 and so stays off the gift invoice.
        for (const auto& [gift, bought] : {std::pair{"00038", "00020"}, {"00029", "00014"}, {"00019", "00022"}})
            store.run({"insert into ITEMCLICAD (FILIAL, NUMPED, CODPRO, QUANT, TIPOENTR, NUMCARGA, ITEMRELACIONADO)"
                       " values ('01', 1002, ?, 2, 'C', '0', ?)",
                       gift, store.value({"select ITEM from ITEMCLICAD where NUMPED = 1002 and CODPRO = ?", bought})});
    }
};

TEST_F(OrderInvoicingTest, TwoRunsShareTheFreightByValue)
{
    // The load is 1000.00 of bars and 1771.00 of cement, and its freight 100.00.
    invoiceOrder(partOf1002("00014"), {.ptipofat = "FAT"});
    // The bars' share of the freight is 100 × 1000 / 2771 = 36.09, taxed apart from the goods: 18
    // % of it is 6.50.
    EXPECT_THAT(headers("NUMNOTA, VALFRETE, VALCONTAB, BASEICM, BASEICM2, VALICM2, COMISSAO"),
                ElementsAre("001001|36.09|1036.09|1000|36.09|6.5|30"));
    EXPECT_THAT(stored({"select CODPRO, QUANTENT, SITFAT from ITEMCLICAD where NUMORDFAT = ?", sale.nNordVen}),
                ElementsAre("00014|20|1"));
    EXPECT_THAT(items("ATUAITEM, ITEMPEDIDO"), ElementsAre("1|0"));
    EXPECT_THAT(complements("OBSERV"), ElementsAre("Pedido: 1002/01 a Entregar"));
    EXPECT_EQ(stock("00014", "QUANT, QTDERESERV, ENTRFUT, DTULTVEN"), "280|0|20|");
    EXPECT_EQ(situacao(), "4");

    invoiceOrder(partOf1002("00022"), {.ptipofat = "faturamento"});
    // The second run takes the rest, 100 - 36.09 = 63.91, so the two shares add up to the freight
    // exactly.
    EXPECT_THAT(headers("NUMNOTA, VALFRETE, VALCONTAB"), ElementsAre("001002|63.91|1834.91"));
    EXPECT_THAT(stored("select NUMNOTA, VALORFRETE from EXPEDICCAD"), ElementsAre("001001|100", "001002|100"));
    EXPECT_THAT(store.printJobs("CHK1"), SizeIs(2));
}

TEST_F(OrderInvoicingTest, ModeAndDeliveryTypesNarrowWhatHappens)
{
    // No item of this order has type E. The run still succeeds, but it must leave the order open
    // and create no receivable.
    invoiceOrder(budget(1002), {.ptipocarga = "E"});
    EXPECT_THAT(stored("select * from NFSAIDACAD"), IsEmpty());
    EXPECT_THAT(stored("select SITVEN, SITUACAO from PEDICLICAD where NUMPED = 1002"), ElementsAre("1|"));
    EXPECT_THAT(stored("select * from CONTAARECEBER_R"), IsEmpty());

    // Type F now lets two goods items through, while T0002 is left out although it has the same
    // type. In this mode the order's delivered quantities, its freight and the deliveries stay
    // untouched.
    invoiceOrder(budget(1002).item("T0002", 1, {{"TIPOENTR", "F"}}), {.ptipocarga = "EF", .ptipofat = "X"});
    EXPECT_THAT(items("CODPRO"), ElementsAre("00014", "00022"));
    EXPECT_THAT(headers("CFO, VALFRETE"), ElementsAre("000|0"));
    EXPECT_THAT(stored("select QUANTENT from ITEMCLICAD where NUMPED = 1002"), testing::Each("0"));
    EXPECT_THAT(stored("select * from EXPEDICCAD"), IsEmpty());
}

TEST_F(OrderInvoicingTest, ShowroomAndPickUpMoveTheirReservations)
{
    invoiceOrder(emptied(1001).item("00011", 2, {{"MOSTRUARIO", 1}}).item("00012", 3, {{"FILIALRETIRADA", "02"}}),
                 {.ptipofat = "FAT"});
    // Unlike at the checkout, a reservation may fall below zero here: nothing was reserved, so
    // taking off 2 gives -2.
    EXPECT_EQ(stock("00011", "QUANT, QTDERESERV, QUANTMOSTRUARIO, RESERVMOSTRUARIO"), "98|-2|-2|-2");
    EXPECT_EQ(stock("00012", "QUANT, QTDERESERV"), "97|0");
    // The goods leave the stock of 01, but the reservation is taken off at 02, where the customer
    // picks them up.
    EXPECT_EQ(stock("00012", "QUANT, QTDERESERV", "02"), "100|-3");
    EXPECT_EQ(store.value("select QTFISCAL from PRODUTOCAD where CODPRO = '00011'"), 200);
}

TEST_F(OrderInvoicingTest, UnnumberedInvoiceToAnotherCustomer)
{
    ws.areas.open("curClienteNota", Cursor{{Column::integer("CODCLIE")}}).append({{"CODCLIE", 50107}});
    sale = budget(1001).confirm();
    sale.plNotaSemNum = true;
    sale.mtexto[3] = "A\r\nB";
    ws.areas["PediCliVen"].set("TIPNOTA", "1");
    ASSERT_TRUE(gravnotare(ws, sale, {1001, "01"}));

    // The invoice names the customer from curClienteNota, and CLIENTEA keeps the one of the order.
    // Without a number there is no key to reserve, and FLAGEMIT is set although nothing is
    // printed.
    EXPECT_THAT(headers("NUMNOTA, SERIE, CODCLIE, CLIENTEA, FLAGEMIT"), ElementsAre("||50107|50101|1"));
    EXPECT_THAT(freeText(), ElementsAre("A\r\nB"));
    EXPECT_THAT(stored("select * from CHAVEUNICA where DESCRICAO like '##NS##%'"), IsEmpty());
    EXPECT_THAT(store.printJobs("CHK1"), IsEmpty());
}

TEST_F(OrderInvoicingTest, FiscalPrinterSaleWithoutOrderIsDeliveredAtTheNotesPrice)
{
    ws.ecf = {true, "456", "007", "PPRN"};
    store.setParameter("NUMATUALNF", "000400", headOffice);
    invoiceOrder(counter().item("00012", 2, {{"PRECONF", 9}}));

    // The number is stored as the printer gives it, without leading zeros, and PRECONF replaces
    // the price: 2 × 9 = 18 instead of 20.
    EXPECT_THAT(headers("NUMNOTA, SERIE, ESPDOC, VALCONTAB"), ElementsAre("456|007|CF|18"));
    EXPECT_THAT(stored("select TIPOENTR from EXPEDICCAD"), ElementsAre("F"));
    // With this printer the counter follows the document's number, from 000400 to 456.
    EXPECT_EQ(readCounter(ws, "NUMATUALNF", headOffice), "456");
}

TEST_F(OrderInvoicingTest, AFailedItemIsUndoneWhole)
{
    sale = budget(1001).confirm();
    // Set after confirm(), so it hits the first item's recording. That item's stock and order
    // changes must be taken back together, while the next item goes through.
    wiretap.fail("set COMISSAO");
    prompts.expect("COMISSAO");
    EXPECT_FALSE(gravnotare(ws, sale, {1001, "01"}));

    EXPECT_THAT(items("CODPRO, ATUAITEM"), ElementsAre("00019|0", "00016|1"));
    EXPECT_THAT(stored("select QUANTENT from ITEMCLICAD where NUMPED = 1001"), ElementsAre("0", "10"));
    EXPECT_EQ(stock("00019", "QUANT, QTDERESERV"), "800|20");
    EXPECT_EQ(stock("00016", "QUANT, QTDERESERV"), "190|0");
    EXPECT_EQ(situacao(), "");
}

TEST_F(OrderInvoicingTest, NoFailedStatementLetsARunPassAsComplete)
{
    failEachStatement([&] { return budget(1003); },
                      [&] {
                          return gravnotare(ws, sale, {1003, "01", "", "", "FAT"});
                      },
                      "4");
}

TEST_F(OrderInvoicingTest, FinanceCompanyIsTheDebtor)
{
    invoiceOrder(emptied(1001).item("00012", 100).pay(oid_tipo_fin, 1000, {{"OIDCLIENTE", 50302}, {"VALREC", 950}}));
    // The finance company owes the 950 it will pay out, not the 1000 of the sale, and the customer
    // is kept in RREPRESENTANTE.
    EXPECT_THAT(stored("select RCLIENTE, RREPRESENTANTE, VALORNAMOEDA1 from CONTAARECEBER_R"),
                ElementsAre("50302|50101|950"));
}

class DerivedInvoicesTest : public OrderInvoicingTest, public testing::WithParamInterface<Databases> {
protected:
    // Hands the parameter down to the store, so that each TEST_P runs once for either database
    // layout.
    DerivedInvoicesTest() : OrderInvoicingTest{GetParam()} {}
};
INSTANTIATE_TEST_SUITE_P(Layouts, DerivedInvoicesTest, testing::Values(Databases::Three, Databases::Single));

TEST_P(DerivedInvoicesTest, GoodsAndServiceAddUpToThePrice)
{
    // Has to be set before the order is invoiced, because the goods invoice already leaves the
    // service out: a heater of 2000 becomes 1800 of goods and 200 of service.
    ws.branch.lImpNFServico = true;
    invoiceOrder(emptied(1003).item("00030", 2).item("00012", 1));
    EXPECT_THAT(stored("select TIPOENTR, TIPOHIST from EXPEDICCAD"), ElementsAre("C|4"));
    ASSERT_TRUE(geraNFServico(ws, sale, 1003));

    // A tenth of the heaters' 4000.00 is service, at 5 % of ISS although the customer is in another state.
    EXPECT_THAT(headers("NUMNOTA, VALCONTAB, BASEICM, OUTRICM, VALSERVICO, BASEISS, VALISS"),
                ElementsAre("001001|3610|3610|0|0|0|0", "000101|400|0|400|400|400|20"));
    EXPECT_THAT(items("CODPRO, UNIDADE, PRECO, CT, ALIQIPI"),
                ElementsAre("00030|UN|1800|000|0", "00012|UN|10|000|0", "T0001|SV|200|009|0"));
    EXPECT_EQ(stock("00030", "QUANT"), "4");
    EXPECT_THAT(store.printJobs("CHK2"), SizeIs(1));
    EXPECT_THAT(stored("select HISTORICO from HISTORICOPEDIDO order by OID"),
                ElementsAre(testing::EndsWith("001001 / 1"), testing::EndsWith("000101 / 1")));
    EXPECT_EQ(situacao(), "4");
}

TEST_F(OrderInvoicingTest, ServiceInvoiceDoesNotChargeTheFreightAgain)
{
    ws.branch.lImpNFServico = true;
    invoiceOrder(counter().item("00030", 1).freight(50));
    ASSERT_TRUE(geraNFServico(ws, sale, 7));
    // The freight of 50 is charged with the goods, 1800 + 50, and the service invoice bears only
    // its 200.
    EXPECT_THAT(headers("VALCONTAB"), ElementsAre("1850", "200"));

    invoiceOrder(counter().item("00012", 1));
    ASSERT_TRUE(geraNFServico(ws, sale, 7));
    EXPECT_THAT(headers("VALCONTAB"), ElementsAre("10")) << "there was no service";
}

TEST_P(DerivedInvoicesTest, GiftsGoOnAnInvoiceOfTheirOwn)
{
    promiseGifts();
    invoiceOrder(budget(1002), {.ptipofat = "FAT"});
    EXPECT_THAT(items("CODPRO"), ElementsAre("00020", "00014", "00022"));

    // Neither of these two calls finds a gift: all have type C, which the first does not ask for,
    // and load 0, which the second excludes. Both must succeed without using up a number.
    ASSERT_TRUE(GeraNotaBrinde(ws, sale, "01", 1002, "'F'"));
    ASSERT_TRUE(GeraNotaBrinde(ws, sale, "01", 1002, "'C'", {"and ITEMCLICAD.NUMCARGA = ?", "Z"}));
    ASSERT_THAT(headers("NUMNOTA"), SizeIs(2));

    ws.program.sistema = "sis";
    ws.user.mLocUsua = 50032;
    prompts.expect("Pressione OK quando estiver pronto para imprimir a NF de Brinde!");
    ASSERT_TRUE(GeraNotaBrinde(ws, sale, "01", 1002, "'C','E'"));

    // Two hammers at 5 and two bulbs at their cost of 4.50 make 19. The order's discount is not
    // applied again.
    EXPECT_EQ(headers("NUMNOTA, TPO, CFO, VALCONTAB, DESCONTO").back(), "001003|804|5910|19|0");
    EXPECT_THAT(stored("select CODPRO, PRECO from ITNFSAICAD where NUMNOTA = '001003' order by ITEM"),
                ElementsAre("00038|5", "00029|4.5"));
    EXPECT_EQ(stock("00038", "QUANT"), "23");
    EXPECT_THAT(stored("select * from LOGECF"), SizeIs(1));
    EXPECT_EQ(ws.user.mLocUsua, 50032);
}

TEST_F(OrderInvoicingTest, GiftsOnAFiscalPrinterHaveTheirPriceAndNoFreight)
{
    promiseGifts();
    invoiceOrder(budget(1002), {.ptipofat = "FAT"});

    // Switched on only now, so that the order itself is still invoiced on paper.
    ws.ecf.glECF = true;
    ASSERT_TRUE(GeraNotaBrinde(ws, sale, "01", 1002, "'C'"));
    EXPECT_EQ(headers("TPO, VALFRETE, VALCONTAB").back(), "804|0|19");
    EXPECT_THAT(stored("select * from LOGECF"), SizeIs(0));
}

} // namespace
} // namespace korvel::test
