/*
 * Sells through a Cashier, confirms the Ticket and compares what the database, the work areas of
 * ws and the printer CHK1 hold afterwards. A ticket starts from goods typed at the counter (sell)
 * or from a stored budget (sellBudget), and tests change the store or the ticket's customer before
 * confirm where a case needs it. The Receipt gives the order number, invoice number and origin
 * document by which the written rows are found. Failures are provoked by naming a statement to
 * wiretap, and the message they cause is announced to prompts beforehand.
 */
#include "checkout/checkout_test.h"
#include "datalayer/services/identifiers.h"
#include "support/store/matches_file.h"

namespace korvel::test {
namespace {

using testing::_;
using testing::Each;
using testing::Pair;

class ConfirmationTest : public CheckoutTest {
protected:
    void expectNothingRecorded()
    {
        EXPECT_EQ(count("VENDASSCAD"), 0);
        // Origin documents are rows of ITEM with CID 142. The lower bound on OID leaves out rows
        // with smaller identifiers, which would otherwise be counted as if a sale had written
        // them.
        EXPECT_EQ(count("ITEM where CID = 142 and OID >= 100000"), 0);
        EXPECT_EQ(count("NFSAIDACAD"), 0);
        EXPECT_THAT(store.printJobs("CHK1"), IsEmpty());
    }
};

TEST_F(ConfirmationTest, CounterSaleIsRecordedInvoicedAndPrinted)
{
    // The code "11" is typed without its leading zeros and must still sell product 00011, whose
    // stock is checked at the end.
    Cashier cashier{desk};
    // 29.98 + 30.00 - 1.98 + 12.00
    const Receipt sale = cashier.sell({{"11", 2}, {"00012", 3}}).seller("00002").discount(1.98_d).freight(12).confirm();

    ASSERT_TRUE(sale.isComplete());
    // The goods less the discount come to 58, and the freight of 12 brings TOTVEN to 70 while also
    // being kept apart in FRETEORC. NUMPED is 0 because no budget stands behind the sale.
    EXPECT_THAT(rows("select FILIAL, LOCALPORTA, USUVEN, NUMPED, TOTVEN, FRETEORC, SITUACAO from VENDASSCAD"),
                ElementsAre("01|50031|CAIXA|0|70|12|5"));
    // DTVEN carries the time of day too. Comparing it to the second works only with a clock that
    // stands still during the test.
    EXPECT_EQ(store.value("select DTVEN from VENDASSCAD"), (DateTime{{2025, 3, 10}, 14, 5, 9}));
    EXPECT_THAT(rows({"select NUMNOTA, CODVEND, VALCONTAB, VALFRETE from NFSAIDACAD where NUMORD = ?", sale.numOrd}),
                ElementsAre(sale.numNota.toStdString() + "|00002|70|12"));
    // Both CODIGO and NOME take the invoice number, so the one arg call fills %1 in two places.
    EXPECT_THAT(rows({"select i.CID, i.CODIGO, i.NOME, c.RCATEGORIA from ITEM i, CLASSIFICACAO c"
                      " where i.OID = ? and c.RITEM = i.OID",
                      sale.originDocument}),
                ElementsAre(QString{"142|%1|%1|2473"}.arg(sale.numNota).toStdString()));
    EXPECT_THAT(rows({"select RTIPO, RCLIENTE, RDESTINATARIO, REMITENTE, RFORMADEPAGAR, RTPO, RMOEDA1, RMOEDA2, SERIE,"
                      " VALORNAMOEDA1, VALORNAMOEDA2, STATUSEMISSAO from DOCDEORIGEM where OID = ?",
                      sale.originDocument}),
                ElementsAre("16178|7|7|50011|50501|50401|50701|7|1|70|0|3"));
    EXPECT_THAT(rows("select DOCUMEN, VALLANC from LANCHECCXA"), ElementsAre("11056|70"));
    EXPECT_EQ(stockOf("00011"), 98);
    EXPECT_THAT(store.printed("CHK1"), MatchesFile("checkout/expected/counter_sale.txt"));
}

TEST_F(ConfirmationTest, CardsAreFiledUnderTheirRootWithTheirAdministrator)
{
    Cashier cashier{desk};
    // 15 units at 10.00 make 150, which the three payments of 100, 30 and 20 cover exactly, so no
    // change enters the figures below.
    const Receipt sale = cashier.sell({{"00012", 15}})
                             .pay("Cartão Sabiá", 100, 3, "4711")
                             .pay("Cheque", 30, 0, "850")
                             .payCash(20)
                             .confirm();

    EXPECT_TRUE(sale.isComplete());
    // The card's 100 in 3 parts gives VALPARC 33.33, which adds up to 99.99; VALPREV keeps the
    // full 100, so the odd cent is not lost. The card's row names 50301 where the cheque and the
    // cash name customer 7.
    EXPECT_THAT(
        lines(ws.areas["PrevCliVen"], "TIPODOC OIDCLIENTE VALPREV NUMPARC VALPARC NUMDOC TIPOPAR LOCALPORTA"),
        ElementsAre("17763|50301|100|3|33.33|4711|0|50031", "11054|7|30|0|0|850|0|50031", "11056|7|20|0|0||0|50031"));
    EXPECT_EQ(store.value("select sum(VALLANC) from LANCHECCXA"), 150);
}

TEST_F(ConfirmationTest, EveryDemoProductIsInvoicedAtWhatThePaymentScreenAsks)
{
    Cashier cashier{desk};
    const QStringList documents{"Dinheiro", "Cheque", "Cartão Sabiá", "Financeira Jatobá"};
    const Cursor products = store.rows("select CODPRO from PRODUTOCAD where PRECOVEN > 0");
    for (const Row& product : products) {
        SCOPED_TRACE(product.text("CODPRO").toStdString());
        // The fraction makes rounding matter: 14.99 x 1.505 is 22.55995, to be charged as 22.56.
        // Payment, invoice and cash entry must all round to the same cent.
        Ticket ticket = cashier.sell({{product.text("CODPRO"), 1.505_d}});
        const Decimal total = ticket.customer.total();
        // The remainder runs round the four documents, so neighbouring products are paid in
        // different ways. The whole total is paid in one part, which leaves no change to explain a
        // difference.
        const Receipt sale = ticket.pay(documents[product.rowNumber() % 4], total, 1, "1").confirm();

        EXPECT_TRUE(sale.isComplete());
        // Summed because one sale may be split over several invoices, which share its order number
        // in NORDVEN.
        EXPECT_EQ(store.value({"select sum(VALCONTAB) from NFSAIDACAD where NORDVEN = ? and TPO = '201'", sale.numOrd}),
                  total);
        EXPECT_EQ(store.value({"select sum(VALLANC) from LANCHECCXA where NUMORD = ?", sale.numOrd}), total);
    }
}

TEST_F(ConfirmationTest, GoodsGoByTheirReferenceWhenTheCompanySaysSo)
{
    store.setParameter("CHAVEMOVIMFL", "R", company);
    Cashier cashier{desk};

    // The first line is typed by its reference and the second by its long code. The invoice must
    // show the plain codes, 00012 for "rej-br-1" and 00011 for 2000000000114.
    EXPECT_TRUE(cashier.sell({{"rej-br-1", 1}, {"2000000000114", 1}}).confirm().isComplete());
    EXPECT_THAT(rows("select CODPRO from ITNFSAICAD order by CODPRO"), ElementsAre("00011", "00012"));
}

TEST_F(ConfirmationTest, OnlyValidOffersReachTheItems)
{
    Cashier cashier{desk};
    // The first line is on offer, the second on an offer that no longer holds.
    const auto withOffers = [&](Ticket& ticket) -> Ticket& {
        ticket.customer.glTrataOfertaProdutosPorCondPagto = true;
        Cursor& goods = ws.areas["ItensConf"];
        goods.addColumns({Column::integer("ItemOferta"), Column::logical("OfertaInvalida")});
        goods.setAt(1, "ItemOferta", 31);
        goods.setAt(2, "ItemOferta", 32);
        goods.setAt(2, "OfertaInvalida", true);
        return ticket;
    };
    Ticket ticket = cashier.sell({{"00011", 1}, {"00012", 1}});
    withOffers(ticket).confirm();
    // Offer 31 passes because its row was never marked invalid; 32 was, and reaches the sale as 0
    // although the line itself is sold.
    EXPECT_THAT(lines(ws.areas["ItemCliVen"], "ItemOferta"), ElementsAre("31", "0"));
    // The button with transfers knows no offers.
    Ticket withTransfers = cashier.sell({{"00011", 1}, {"00012", 1}});
    ASSERT_TRUE(withOffers(withTransfers).confirm(Confirmation::WithTransfers).isComplete());
    // The sale before left this column in ItemCliVen, so its absence also shows that the area was
    // built anew.
    EXPECT_FALSE(ws.areas["ItemCliVen"].has("ItemOferta"));

    // Only 00016 gets a row with an offer. The budget's other item, 00019, has none and must come
    // out as 0 rather than take over its neighbour's 33.
    store.run("insert into ITEMCLICOMPLEMENTO (NUMPED, RITEM, ITEMOFERTA)"
              " select NUMPED, ITEM, 33 from ITEMCLICAD where NUMPED = 1001 and CODPRO = '00016'");
    Ticket budget = cashier.sellBudget(1001);
    budget.customer.glTrataOfertaProdutosPorCondPagto = true;
    budget.confirm();
    EXPECT_THAT(lines(ws.areas["ItemCliVen"], "CODPRO ItemOferta"), ElementsAre("00019|0", "00016|33"));
}

TEST_F(ConfirmationTest, BudgetIsInvoicedToItsCustomerAndFreed)
{
    // Two payment conditions compete here: the company's parameter says 50503 and the budget says
    // 50504. The sales record must show the budget's.
    store.setParameter("CONDPAGTO_TROCA_POSTERIOR", "50503", company);
    store.run("update PEDICLICAD set CONDPAGPOSTERIOR = 50504, NUMFRETE = 'F-0457' where NUMPED = 1002");
    Cashier cashier{desk};
    const Receipt sale = cashier.sellBudget(1002).confirm();

    EXPECT_TRUE(sale.isComplete());
    EXPECT_THAT(rows("select NUMPED, TOTVEN, FRETEORC, NUMFRETE, CONDPAGPOSTERIOR, SITUACAO from VENDASSCAD"),
                ElementsAre("1002|3000|100|F-0457|50504|5"));
    EXPECT_THAT(rows({"select RCLIENTE, RDESTINATARIO, RFORMADEPAGAR, RTPO from DOCDEORIGEM where OID = ?",
                      sale.originDocument}),
                ElementsAre("50102|50102|50502|50402"));
    // The sum is compared because budget 1002 does not fit one invoice figure: the sale loop's
    // test sees it split into 185.17 and 2814.83, together 3000.
    EXPECT_EQ(store.value("select sum(VALCONTAB) from NFSAIDACAD"), 3000);
    // The part after the bar is "8" while a budget is being sold, so an empty one shows that the
    // confirmation has let go of it.
    EXPECT_EQ(situationOf(1002), "2|");
}

TEST_F(ConfirmationTest, TheOperationTypeOfAManualNoteServesOneSale)
{
    Cashier cashier{desk};
    Ticket ticket = cashier.sellBudget(1001);
    ticket.customer.psTPONManual = "202";
    ticket.confirm();

    // confirm uses the type up. Were it still set, the next sale made with this customer would be
    // invoiced under 202 as well.
    EXPECT_EQ(ticket.customer.psTPONManual, std::nullopt);
    EXPECT_THAT(rows("select TPO from NFSAIDACAD"), ElementsAre("202"));
}

TEST_F(ConfirmationTest, ResaleKeepsHowItIsReceived)
{
    store.run("update PEDICLICAD set TIPOVENDA = 'R', OIDREVENDA = 50106, RECEBER = 'E', TXREVENDA = 4.5"
              " where NUMPED = 1001");
    Cashier cashier{desk};
    Ticket ticket = cashier.sellBudget(1001);
    ticket.confirm();

    EXPECT_THAT(rows("select RECEBER, TAXANF from VENDASSCAD"), ElementsAre("E|4.5"));
    // In memory the sale's type ends as the "E" of RECEBER, not as the "R" that TIPOVENDA holds in
    // the budget.
    EXPECT_EQ(ticket.customer.sale.cTipoVenda, "E");
}

TEST_F(ConfirmationTest, CommitmentLeavesLostItemsOutAndItsColumnsStayWithIt)
{
    // Item 00016 is marked as lost further down, so the order's value and its expected payment are
    // lowered to what remains: 20 units of 00019 at 1.35, which is 27 instead of 227.
    store.run("update PEDICLICAD set EMPENHO = 1, VALPED = 27 where NUMPED = 1001");
    store.run("update PREVCLICAD set VALPREV = 27 where NUMPED = 1001");
    store.run("insert into ITEMCLIEMPENHO (ITEM, UNIDADENF, QUANTNF, PRECOUNITNF, COTACAOPERDIDA)"
              " select ITEM, UNID, QUANT, PRECO, case CODPRO when '00016' then 1 else 0 end"
              " from ITEMCLICAD where NUMPED = 1001");
    Cashier cashier{desk};

    cashier.sellBudget(1001).confirm();
    EXPECT_THAT(rows("select CODPRO from ITNFSAICAD"), ElementsAre("00019"));
    // A plain counter sale follows in the same session to show that the commitment's extra columns
    // do not linger in the shared ItemCliVen.
    cashier.sell({{"00011", 1}}).confirm();
    EXPECT_FALSE(ws.areas["ItemCliVen"].has("QUANTNF"));
}

TEST_F(ConfirmationTest, AdvanceReceiptKeepsItsSalesRecordUnlessItWasCancelled)
{
    store.run("update PREVCLICAD set RECEBIDO = '20250301' where NUMPED = 1001");
    store.run("insert into VENDASSCAD (NUMORD, NUMPED) values (900001, 1001), (900002, 1001)");
    // Budget 1001 now has two sales records, and the invoice of the first, 900001, is cancelled.
    // That rules it out and leaves 900002 as the record to continue.
    store.run("insert into NFSAIDACAD (NUMORD, NORDVEN, NUMPED, DTCANCEL) values (900001, 900001, 1001, '20250302')");
    Cashier cashier{desk};
    const Receipt sale = cashier.sellBudget(1001).confirm();

    EXPECT_EQ(sale.numOrd, 900002);
    // Still the two rows inserted above: the confirmation reuses 900002 instead of adding a third.
    EXPECT_EQ(count("VENDASSCAD"), 2);
    EXPECT_EQ(store.value({"select CODIGO from ITEM where OID = ?", sale.originDocument}), sale.numNota);
}

TEST_F(ConfirmationTest, NumberOfAnotherSalesRecordIsSkipped)
{
    Cashier cashier{desk};
    // Asking for a number uses it up, so the sale would get the one after it. The inserted row
    // occupies that one, and the sale has to move on by one more.
    const std::int64_t next = fObterNovoNumOrd(ws) + 1;
    store.run({"insert into VENDASSCAD (NUMORD) values (?)", next});

    EXPECT_EQ(cashier.sell({{"00011", 1}}).confirm().numOrd, next + 1);
}

TEST_F(ConfirmationTest, WhatIsMissingIsNamedAndNothingIsWritten)
{
    Cashier cashier{desk};

    prompts.expect("Documento de pagamento Vale-refeição não foi encontrado");
    cashier.sell({{"00011", 1}}).pay("Vale-refeição", 14.99_d).confirm();

    Ticket discontinued = cashier.sell({{"00011", 1}, {"00040", 1}});
    // Deleted after the line was accepted, so that the gap can show up only at confirmation. The
    // budget below is treated the same way.
    store.run("delete from PRODUTOCAD where CODPRO = '00040'");
    prompts.expect("Produto 00040 não foi encontrado");
    discontinued.confirm();

    Ticket deleted = cashier.sellBudget(1001);
    store.run("delete from PEDICLICAD where NUMPED = 1001");
    prompts.expect("Orçamento 1001 não foi encontrado");
    deleted.confirm();

    // This parameter stays wrong for the rest of the test, so the case comes last.
    store.setParameter("TPOAVISTA", "99999", headOffice);
    prompts.expect("TPOAVISTA");
    cashier.sell({{"00011", 1}}).confirm();

    expectNothingRecorded();
}

TEST_F(ConfirmationTest, FailureBeforeTheInvoicesLeavesNothingAndTheSaleCanBeConfirmedOnce)
{
    Cashier cashier{desk};
    Ticket ticket = cashier.sellBudget(1001);
    // Each turn confirms the same ticket again with a later statement failing. A failure must
    // therefore undo its writes and also leave the ticket fit for another attempt.
    for (const char* statement : {"from PREVCLICAD", "insert into VENDASSCAD", "insert into ITEM",
                                  "insert into DOCDEORIGEM", "insert into CLASSIFICACAO"}) {
        SCOPED_TRACE(statement);
        wiretap.fail(statement);
        prompts.expect("");
        EXPECT_EQ(ticket.confirm().outcome, SaleOutcome::NotRecorded);
        expectNothingRecorded();
    }

    EXPECT_TRUE(ticket.confirm().isComplete());
    // The ticket is already complete, so this second confirmation must neither write a sales
    // record nor print.
    ticket.confirm();
    EXPECT_EQ(count("VENDASSCAD"), 1);
    EXPECT_THAT(store.printJobs("CHK1"), SizeIs(1));
}

TEST_F(ConfirmationTest, ACounterSaleSendsWhatItReadsAheadOnlyOnce)
{
    Cashier cashier{desk};
    Ticket ticket = cashier.sell({{"00011", 1}, {"00012", 2}});
    // Emptied after the goods are entered, so that the counts below cover the confirmation alone.
    wiretap.sent.clear();
    EXPECT_TRUE(ticket.confirm().isComplete());

    const Oid branch = ws.areas["filiais"].integer("OID");
    for (const QString text : {"Top 0 * From ITEMCLICAD", "Top 0 * From PEDICLICAD", "Top 0 * From PREVCLICAD",
                               "Top 0 * From FORNFISFAT", "from TPO_R", "from CLIENTECAD", "from FORMADEPAGAR_R f,"})
        EXPECT_THAT(wiretap.textsWith(text), SizeIs(1)) << text.toStdString();
    std::map<QString, int> ownersRead;
    int branchAddresses = 0;
    // Owners are told apart by the first value bound to the statement, which makes a second read
    // for the same owner show as a count of 2.
    for (const Statement& statement : wiretap.sent) {
        if (statement.text().contains("from ADITIVO A, DADOADICIONAL D"))
            ++ownersRead[statement.values().front().describe()];
        // Printing reads the issuer's as it reads the invoice.
        branchAddresses += statement.text().contains("from ENDERECO_R") && statement.values().front() == branch;
    }
    EXPECT_THAT(ownersRead, SizeIs(3));
    EXPECT_THAT(ownersRead, Each(Pair(_, 1)));
    EXPECT_EQ(branchAddresses, 2);
}

/// The invoice layout is only needed once the sale is recorded: a failure to read it leaves the sale recorded and its
/// invoice written, and is shown once, when the invoice is printed.
TEST_F(ConfirmationTest, ACounterSaleWhoseInvoiceLayoutCannotBeReadIsStillRecorded)
{
    Cashier cashier{desk};
    Ticket ticket = cashier.sell({{"00011", 1}});
    wiretap.fail("From FORNFISFAT");
    prompts.expect("From FORNFISFAT");
    prompts.expect("A nota fiscal não foi impressa.");
    const Receipt sale = ticket.confirm();

    // Only NotRecorded is ruled out: the printing fails, but the sale and its invoice stand.
    EXPECT_NE(sale.outcome, SaleOutcome::NotRecorded);
    EXPECT_EQ(count("VENDASSCAD"), 1);
    EXPECT_EQ(count("NFSAIDACAD"), 1);
}

TEST_F(ConfirmationTest, FurtherItemsCostFewStatements)
{
    Cashier cashier{desk};
    const auto statementsOf = [&](const std::vector<Cashier::Line>& goods) {
        Ticket ticket = cashier.sell(goods);
        wiretap.sent.clear();
        EXPECT_TRUE(ticket.confirm().isComplete());
        return std::ssize(wiretap.sent);
    };
    // This sale is not measured. It takes on whatever is read only the first time, which would
    // otherwise be charged to the sale of one item and hide the cost of the further ones.
    statementsOf({{"00011", 1}});

    const auto ofOne = statementsOf({{"00011", 1}});
    const auto ofFive = statementsOf({{"00011", 1}, {"00012", 1}, {"00038", 1}, {"00039", 1}, {"00040", 1}});
    // Five items are compared with one, so four are extra, and each may add up to 6 statements: 24
    // in all.
    EXPECT_LE(ofFive - ofOne, 4 * 6);
}

/// Budget 1001 waits for its goods in Campinas, and the temporary budget -5 takes them there. Of its cement, sold in
/// pallets of 4 sacks, 1 of the 10 was delivered.
class TransferSaleTest : public CheckoutTest {
protected:
    TransferSaleTest()
    {
        store.run("update PRODUTOCAD set UNID2 = 'PL', FACONV = 4 where CODPRO = '00016'");
        store.run("update PEDICLICAD set SITVEN = 'E', DESTINO = '02' where NUMPED = 1001");
        store.run(
            "insert into PEDICLICAD (FILIAL, NUMPED, NUMORC, TPO, CODCLIE, SITVEN, SITCONF, DESTINO, VALPED, MOEDCOR)"
            " values ('01', -5, '1001', '901', 7, 'E', 3, '02', 227, 1)");
        // The values add up to the budget's 227: 20 x 1.35 is 27, and 10 pallets at 20 are 200.
        // The third line has quantity 0 and must not reach the invoice.
        store.run(
            "insert into ITEMCLICAD (FILIAL, NUMPED, CODPRO, UNID, QUANT, QUANTENT, PRECO, TIPOENTR, NUMCARGA) values"
            " ('01', -5, '00019', 'UN', 20, 0, 1.35, 'C', '0'), ('01', -5, '00016', 'PL', 10, 1, 20, 'C', '0'),"
            " ('01', -5, '00011', 'SC', 0, 0, 14.99, 'C', '0')");
        store.run("insert into ENTRCLICAD (FILIAL, NUMPED) values ('01', 1001)");
        store.run("insert into FRETPEDCAD (FILIAL, NUMPED) values ('01', 1001)");
        fAlterarChaveUnica(ws, fObterNovoOID(ws), KeyKind::NumPed, "-5");
    }

    std::vector<std::string> reservedInCampinas()
    {
        return rows("select CODPRO, QTDERESERV from ITEMFILEST"
                    " where FILIAL = '02' and CODPRO in ('00016', '00019') order by CODPRO");
    }
};

TEST_F(TransferSaleTest, BudgetAndReservationFollowTheGoods)
{
    Cashier cashier{desk};
    const Receipt transfer = cashier.sellBudget(-5).confirm(Confirmation::WithTransfers);

    ASSERT_TRUE(transfer.isComplete());
    EXPECT_THAT(rows("select NUMPED from VENDASSCAD"), ElementsAre("1001"));
    EXPECT_THAT(rows("select CODPRO from ITNFSAICAD order by CODPRO"), ElementsAre("00016", "00019"));
    // Reservations are in the stock's own unit. Of 10 pallets 1 was delivered, and the other 9 of
    // 4 sacks each make 36; the 20 units of 00019 need no conversion.
    EXPECT_THAT(reservedInCampinas(), ElementsAre("00016|36", "00019|20"));
    EXPECT_EQ(situationOf(1001), "1|");
    // With distinct, a single "02" proves that no row of either number stayed behind in branch 01.
    for (const QString table : {"PEDICLICAD", "ITEMCLICAD", "PREVCLICAD", "ENTRCLICAD", "FRETPEDCAD"})
        EXPECT_THAT(rows("select distinct FILIAL from " + table + " where NUMPED in (1001, -5)"), ElementsAre("02"))
            << table.toStdString();
    EXPECT_THAT(rows("select FILIAL, SITCONF, HISTORICO from HISTORICOPEDIDO where NUMPED = 1001 and SITVEN = '1'"),
                ElementsAre("01|3|Orçamento Aguardando faturamento - Nota Fiscal de transferência: " +
                            transfer.numNota.toStdString() + " / 1"));
    EXPECT_TRUE(fAlterarChaveUnica(ws, fObterNovoOID(ws), KeyKind::NumPed, "-5"));

    // There it is a plain sale, out of the branch's own stock.
    Desk campinas{store};
    // Read just before the sale, so that the check depends on the difference of 20 and not on the
    // store's initial stock.
    const Decimal before = stockOf("00019", "02").number();
    EXPECT_TRUE((Cashier{campinas, "ADMIN", "02"}.sellBudget(1001).confirm(Confirmation::WithTransfers).isComplete()));
    EXPECT_EQ(stockOf("00019", "02"), before - 20);
    EXPECT_EQ(store.value("select DESTINO from PEDICLICAD where NUMPED = 1001"), "02");
}

TEST_F(TransferSaleTest, NothingMovesWithoutAnInvoice)
{
    Cashier cashier{desk};
    wiretap.fail("insert into NFSAIDACAD");
    prompts.allow("");

    // The outcome is Incomplete, not NotRecorded: the invoice is written after the sales record,
    // which is there by now. Budget and reservations must wait for the invoice, so both are still
    // as they were.
    EXPECT_EQ(cashier.sellBudget(-5).confirm(Confirmation::WithTransfers).outcome, SaleOutcome::Incomplete);
    EXPECT_THAT(reservedInCampinas(), ElementsAre("00016|0", "00019|0"));
    EXPECT_THAT(rows("select NUMPED, FILIAL from PEDICLICAD where NUMPED in (1001, -5) order by NUMPED"),
                ElementsAre("-5|01", "1001|01"));
}

} // namespace
} // namespace korvel::test
