/*
 * Records whole sales with GravNota, reprints one with ImpNota, and reads back the rows, stock,
 * counters and print jobs they leave. A test builds a PreparedSale, lets confirm() turn it into
 * the fixture's `sale`, records that and queries the tables by its nNordVen. Settings that shape
 * the recording, such as parameters, branch, printer and answers to prompts, must be in place
 * before it runs; failures are injected after confirm(), so that they hit the recording alone.
 * SITUACAO 5 marks a sale that went all the way, while 3 or an empty value means it stopped
 * earlier.
 */
#include "datalayer/services/parameters.h"
#include "fiscal/invoice/invoice_printing.h"
#include "sales/invoicing/invoicing_test.h"
#include "support/forms/form_driver.h"
#include "support/store/processes.h"

namespace korvel::test {
namespace {

class CheckoutSaleTest : public InvoicingTest {
protected:
    // The second and third values come back as the document's NUMNOTA 000456 and SERIE 007, the
    // fifth as its SERIEECF. Call it before recording.
    void useFiscalPrinter() { ws.ecf = {true, "000456", "007", "BEMA", "SN123"}; }
};

TEST_F(CheckoutSaleTest, CashSaleGivesOnePrintedInvoice)
{
    sale = counter().item("00011", 2).confirm();
    ASSERT_TRUE(GravNota(ws, sale, 7, "01"));

    EXPECT_THAT(headers("NUMNOTA, SERIE, CFO, ESPDOC, EST, VALCONTAB, COMISSAO, CODNATOP, FLAGEMIT"),
                ElementsAre("001001|1|5102|NF|3|29.98|0.5996|40121|1"));
    EXPECT_EQ(store.value("select NUMORD from NFSAIDACAD"), sale.nNordVen);
    EXPECT_THAT(items("ITEM, CODPRO, QUANT, PRECO, PRECOTAB, CT, CFO, ATUAITEM"),
                ElementsAre("00001|00011|2|14.99|14.99|000|5102|1"));
    // Both tables must carry the same tax: 2 × 14.99 = 29.98, and 18 % of that is 5.3964, kept as
    // 5.4.
    for (const char* table : {"NFSAIDACAD", "CFOSAIDCAD"})
        EXPECT_THAT(ofSale(table, "BASEICM, ALQICM, VALICM"), ElementsAre("29.98|18|5.4")) << table;
    EXPECT_THAT(complements("RAZSOC, CIDADE, ESTADO, CGC, OBSERV, CODENDENT"),
                ElementsAre("CONSUMIDOR FINAL|Belo Horizonte|MG||Retirado|7"));

    EXPECT_EQ(stock("00011", "QUANT, ESTESTRATE, DTULTVEN"), "98|98|10/03/25");
    EXPECT_THAT(stored("select QTFISCAL, QTREAL from PRODUTOCAD where CODPRO = '00011'"), ElementsAre("198|198"));
    EXPECT_THAT(stored("select VALLANC, DOCUMEN from LANCHECCXA"), ElementsAre("29.98|11056"));
    // NUMATUALNF holds the last number given out, not the next one; it stood at 001000 before this
    // sale.
    EXPECT_EQ(readCounter(ws, "NUMATUALNF", headOffice), "001001");
    ASSERT_THAT(store.printJobs("CHK1"), SizeIs(1));
    EXPECT_TRUE(store.printed("CHK1").contains("Argamassa colante"));
    EXPECT_EQ(situacao(), "5");
}

TEST_F(CheckoutSaleTest, AnInvoiceThatPrintsAtTheSecondTryCompletesTheSale)
{
    // As the global handler does, which counts the failure; the printer is switched on meanwhile.
    const ErrorHandlerScope goOn{[this](const RuntimeError& error) {
        EXPECT_EQ(error.code, ErrorCode::PrinterNotReady);
        ++ws.failures;
        // Switching the printer on inside the handler makes only the first attempt fail; GoOn then
        // lets the recording carry on to its reprint question.
        store.setPrinterReady("CHK1", true);
        return Recovery::GoOn;
    }};
    store.setPrinterReady("CHK1", false);
    // The answers are used in this order: Yes after the failed attempt starts the second one, and
    // No after the print that worked ends the asking.
    prompts.expect("Deseja imprimir Nota Fiscal [ 1 de  1] novamente?", Answer::Yes);
    prompts.expect("Deseja imprimir Nota Fiscal [ 1 de  1] novamente?", Answer::No);
    FormDriver supervisor;
    supervisor.type("super").click("Ok");
    sale = counter().item("00011", 2).confirm();
    GravNota(ws, sale, 7, "01");
    EXPECT_THAT(headers("FLAGEMIT"), ElementsAre("1"));
    EXPECT_EQ(situacao(), "5");

    // Unprinted, the sale waits at its totals.
    store.setPrinterReady("CHK1", false);
    prompts.expect("Deseja imprimir Nota Fiscal [ 1 de  1] novamente?", Answer::No);
    // This handler must take over from goOn, which is still in scope and would switch the printer
    // on again.
    const ErrorHandlerScope staysOff{[this](const RuntimeError&) {
        ++ws.failures;
        return Recovery::GoOn;
    }};
    sale = counter().item("00011", 2).confirm();
    GravNota(ws, sale, 7, "01");
    EXPECT_EQ(situacao(), "3");
}

TEST_F(CheckoutSaleTest, AnInvoiceOnPaperThatWasNotMarkedIsPrintedAgainOnlyWhenTheUserSaysSo)
{
    sale = counter().item("00011", 2).confirm();
    ASSERT_TRUE(GravNota(ws, sale, 7, "01"));
    const std::int64_t numOrd = store.value("select NUMORD from NFSAIDACAD").integer();
    EXPECT_FALSE(isPrintedUnconfirmed(ws, numOrd));

    // The program stopped between the print and its mark.
    store.run("update NFSAIDACAD set FLAGEMIT = 0");
    EXPECT_TRUE(isPrintedUnconfirmed(ws, numOrd));
    const QString question =
        "A nota fiscal 001001 já foi impressa, mas a impressão não foi confirmada.\rDeseja imprimi-la novamente?";
    prompts.expect(question, Answer::No);
    EXPECT_FALSE(ImpNota(ws, numOrd));
    EXPECT_THAT(store.printJobs("CHK1"), SizeIs(1));
    // With Yes preselected, a careless Enter would put a second copy of a numbered invoice on
    // paper.
    EXPECT_EQ(prompts.shown.back().preselected, Answer::No);

    // The question also contains "novamente?", to which the fixture has a standing No, so this
    // expectation has to win over it.
    prompts.expect(question, Answer::Yes);
    EXPECT_TRUE(ImpNota(ws, numOrd));
    EXPECT_THAT(store.printJobs("CHK1"), SizeIs(2));
    EXPECT_THAT(headers("FLAGEMIT"), ElementsAre("1"));
    EXPECT_FALSE(isPrintedUnconfirmed(ws, numOrd));
}

TEST_F(CheckoutSaleTest, OrderWithDeliveryDiscountFreightAndSlips)
{
    store.setParameter("EMITE_BOLETA_AUTOMATICO", "S", 50102);
    // One Yes for the first of two invoices makes the three jobs on CHK1 below: 001001 twice and
    // 001002 once. The fixture's standing No answers the other reprint questions.
    prompts.expect("Deseja imprimir Nota Fiscal [ 1 de  2] novamente?", Answer::Yes);
    prompts.allow("Imprime Boleto?", Answer::Yes);
    prompts.allow("Impressão correta?", Answer::Yes);
    FormDriver supervisor;
    supervisor.type("super").click("Ok");
    sell(budget(1002));

    // 60.00 off 2960.00 of goods: 3.83 of the 189.00 at the counter, and the rest with the 100.00 of freight.
    EXPECT_THAT(headers("NUMNOTA, VALCONTAB, DESCONTO, VALFRETE, COMISSAO"),
                ElementsAre("001001|185.17|3.83|0|5.5587", "001002|2814.83|56.17|100|81.4998"));
    // The 1000.00 of bars bear 60 × 1000 / 2960 = 20.27 of the discount, which leaves 979.73 at 12
    // %. The freight of 100.00 is a second base at 18 %, and the cement, 1771.00 less 35.90, goes
    // untaxed to OUTRICM.
    EXPECT_THAT(headers("BASEICM, ALQICM, VALICM, BASEICM2, ALQICM2, VALICM2, OUTRICM"),
                ElementsAre("185.17|18|33.33|0|0|0|0", "979.73|12|117.57|100|18|18|1735.1"));
    EXPECT_THAT(items("CODPRO, CT, CFO"), ElementsAre("00020|000|5102", "00014|000|5102", "00022|060|5405"));
    // Whatever the rounding of each share, the parts must add up to what the customer pays: 2960 -
    // 60 + 100 = 3000.
    EXPECT_THAT(ofSale("CFOSAIDCAD", "sum(BASEICM + BASEICM2 + OUTRICM + VALSEMICM)", "1"), ElementsAre("3000"));

    EXPECT_EQ(stock("00020", "QUANT, QTDERESERV, ENTRFUT"), "170|0|0");
    // The 46 units to be delivered have left QUANT and stand in ENTRFUT; the item taken at the
    // counter adds nothing there.
    EXPECT_EQ(stock("00022", "QUANT, QTDERESERV, ENTRFUT"), "354|0|46");
    EXPECT_THAT(stored("select QUANTENT from ITEMCLICAD where NUMPED = 1002"), ElementsAre("10", "20", "46"));
    EXPECT_THAT(stored("select SITVEN, SITUACAO from PEDICLICAD where NUMPED = 1002"), ElementsAre("2|L"));
    EXPECT_THAT(stored("select HISTORICO from HISTORICOPEDIDO"),
                ElementsAre("Orçamento faturado - Nota Fiscal: 001001 / 1"));

    EXPECT_THAT(stored("select NUMNOTA, TIPOENTR, NUMCARGA, NUMFRETE, VALORFRETE, BAIENTR, TIPOHIST from EXPEDICCAD"),
                ElementsAre("001002|F|A|F-0457|100|Eldorado|2"));
    EXPECT_THAT(stored("select TIPOHIST, CODTRAN, DTPREVENT from HISTENTCAD"),
                ElementsAre("1||10/03/25", "2|001|10/03/25"));
    // The sale, its freight row and the delivery must all name the NUMORD of the same invoice, the
    // second one, which carries the freight.
    const Value delivered = store.value("select NORDNOTA from EXPEDICCAD");
    EXPECT_EQ(store.value("select NORDFRETE from VENDASSCAD"), delivered);
    EXPECT_EQ(store.value("select NUMORD from FRETPEDCAD"), delivered);
    EXPECT_FALSE(ws.areas.isOpen("FretPed")) << "the next sale would take this order's freight";

    EXPECT_THAT(stored("select VALORNAMOEDA1 from CONTAARECEBER_R"), ElementsAre("1000", "1000", "1000"));
    EXPECT_THAT(store.printJobs("CHK1"), SizeIs(3));
    EXPECT_THAT(store.printJobs("BOL1"), SizeIs(3));
    EXPECT_EQ(situacao(), "5");
}

TEST_F(CheckoutSaleTest, TransferGivesTheOtherBranchAnEntryAndANewLot)
{
    ws.company.gcControleLoteTonalidade = "S";
    sell(budget(1006));

    EXPECT_THAT(headers("CFO, FILTRANSF, VALCONTAB, ALQICM, VALICM"), ElementsAre("6152|02|2600|12|312"));
    // ofSale finds the entry because it bears the same NUMORD as the outgoing invoice, although it
    // belongs to branch 02.
    EXPECT_THAT(ofSale("NFENTRACAD", "FILIAL, CFO, VALCONTAB, ATUALIZ"), ElementsAre("02|2152|2600|1"));
    EXPECT_EQ(stock("00028", "QUANT, QTDERESERV, DTULTVEN"), "250|0|");
    EXPECT_EQ(stock("00028", "QUANT, ESTESTRATE", "02"), "110|110");
    // The movement is mirrored: -50 on the old lot at 01 and 50 on a new internal lot at 02, both
    // tied to item 00001.
    EXPECT_THAT(ofSale("SAIDALOTE", "FILIAL, LOTEINTERNO, QUANT, RITEM", "FILIAL"),
                ElementsAre("01|000001|-50|00001", "02|000004|50|00001"));
    EXPECT_THAT(ofSale("LOTE", "FILIAL, LOTEINTERNO, LOTE, QUANTIDADE"), ElementsAre("02|000004|PB2411A|50"));
    EXPECT_THAT(stored("select * from RESERVALOTE"), IsEmpty());
}

TEST_F(CheckoutSaleTest, CodedUnitsInTransitMoveOnceThoughOnTwoLines)
{
    store.setParameter("TRATAR_CODIGO_HEXA", "S");
    store.setParameter("PRODUTO_EM_TRANSITO", "S", campinas);
    // Unit B is of the same product but of order 7, so it must stay as it is while A1 and A2 move.
    store.run("insert into ITEMHEXCAD (CODHEXA, CODPRO, FILIALENT, FILIAL, NUMPED) values"
              " ('A1', '00027', '01', '01', 1006), ('A2', '00027', '01', '01', 1006), ('B', '00027', '01', '01', 7)");
    sell(emptied(1006).item("00027", 1).item("00027", 1));

    // Two lines of one unit each put 2 in transit. If each line moved both coded units,
    // QTDETRANSITO would be 4.
    EXPECT_EQ(stock("00027", "QUANT, ESTESTRATE, QTDETRANSITO", "02"), "8|8|2");
    // A moved unit has two rows: the old one at 01 closed by NOTASAI, and a new one at 02 opened
    // by NOTAENT with the same number.
    EXPECT_THAT(stored("select CODHEXA, FILIALENT, NOTAENT, NOTASAI from ITEMHEXCAD order by CODHEXA, FILIALENT"),
                ElementsAre("A1|01||001001", "A1|02|001001|", "A2|01||001001", "A2|02|001001|", "B|01||"));
    EXPECT_THAT(stored("select HEXA, TIPODOCUMENTO from HISTORICOHEXA"), ElementsAre("A1|1", "A1|4", "A2|1", "A2|4"));
}

TEST_F(CheckoutSaleTest, StockMovesInFirstUnitsAndReservationsStopAtZero)
{
    store.run("update ITEMFILEST set QTDERESERV = 5, QTDEAFATURAR = 3 where CODPRO in ('00029', '00012')");
    store.run(
        "insert into RESERVAITEMCONJUNTO (FILIAL, NUMPED, CODPRO, CODPROCONJ) values ('01', 1001, '00012', '00012')");
    store.run("delete from ITEMFILEST where CODPRO = '00011' and FILIAL = '02'");
    sell(emptied(1001)
             .item("00029", 2, {{"UNID", "CX"}, {"TIPOENTR", "E"}})
             .item("00012", 3, {{"QUANTENT", 1}})
             .item("00011", 4, {{"FILIAL", "02"}}));

    // Two CX are 24 first units. The reservation of 5 cannot cover them and ends at 0, not at -19.
    EXPECT_EQ(stock("00029", "QUANT, QTDERESERV, ENTREXP, QTDEAFATURAR"), "456|0|24|3");
    // One of the 3 was already delivered, so 2 move: the reservation falls from 5 to 3.
    // QTDEAFATURAR falls from 3 to 1 only here, because this product has a row in
    // RESERVAITEMCONJUNTO; 00029 keeps its 3.
    EXPECT_EQ(stock("00012", "QUANT, QTDERESERV, ENTREXP, QTDEAFATURAR"), "98|3|0|1");
    EXPECT_EQ(stock("00011", "QUANT", "02"), "-4") << "the missing row is made at the item's branch";
    // The invoice keeps the unit sold, so the boxes appear as 2 and not as 24.
    EXPECT_THAT(items("QUANT"), ElementsAre("2", "2", "4"));
}

TEST_F(CheckoutSaleTest, GoodsGoToADepositAndComeFromOne)
{
    store.run("update ITEMFILEST set QTDERESERV = 30 where CODPRO = '00013'");
    sell(emptied(1001).header({{"TPO", "801"}, {"DESTINO", "RA"}, {"CODMENS", "05"}}).item("00013", 10));
    EXPECT_EQ(stock("00013", "QUANT, QTDERESERV"), "9000|30");
    EXPECT_THAT(stored("select QUANT, ESTESTRATE from ITEMDEPEST where DEPOSITO = 'RA'"), ElementsAre("10|10"));
    EXPECT_THAT(items("CM, ALIQICMS, BASEICMS, CT, CFO"), ElementsAre("05|0|0|000|5949"));

    // Set between the two sales, so only the second one yields entries: one for each of its
    // outgoing invoices, with the same totals.
    store.setParameter("GERA_NF_OUTRAS_ES", "S");
    sell(budget(1002).header({{"DEPORIGEM", "DA"}, {"TPOOUTRAENT", 50407}, {"CODFOROUT", 50201}}));
    EXPECT_THAT(stored("select SERIE, VALCONTAB, VALFRETE from NFENTRACAD order by NUMORD"),
                ElementsAre("DEP|185.17|0", "DEP|2814.83|100"));
    EXPECT_EQ(store.value("select QUANT from ITEMDEPEST where CODPRO = '00022'"), 104);
}

TEST_F(CheckoutSaleTest, LooseKitComponentsLeaveOnTheirOwnNote)
{
    sell(budget(1005));
    EXPECT_THAT(stored("select CODPRO, QUANT from ITNFSAICAD where SERIE = 'OS2'"), ElementsAre("00033|2"));
}

TEST_F(CheckoutSaleTest, SplitsByDeliveryAndByTheRoomOnTheForm)
{
    // There is room for four lines. The heater takes three and 00012 the fourth, which fills
    // 001001; 00011 has another delivery type and gets 001002; 00013 and 00014 go on to 001003.
    store.setParameter("DESCMERC", "4");
    // The heater's technical text takes three lines.
    const auto mixed = [&] {
        return counter()
            .item("00030", 1)
            .item("00011", 1, {{"TIPOENTR", "F"}, {"NUMCARGA", "1"}})
            .item("00012", 1)
            .item("00013", 1)
            .item("00014", 1)
            .freight(30);
    };
    sell(mixed());
    EXPECT_THAT(items("NUMNOTA, ITEM, CODPRO"),
                ElementsAre("001001|00001|00030", "001001|00002|00012", "001002|00001|00011", "001003|00001|00013",
                            "001003|00002|00014"));
    // The whole freight lies on the first invoice: 2000 + 10 + 30 = 2040.
    EXPECT_THAT(headers("VALCONTAB, VALFRETE"), ElementsAre("2040|30", "14.99|0", "51.2|0"));
    EXPECT_THAT(ofSale("FORAESTFAT", "ITEM, DESCR", "OID"),
                ElementsAre("00001|Aquecedor solar 200 l com 2 placas,", "00001|reservatório em aço inox e apoio de",
                            "00001|2500 W. Garantia: 5 anos."));

    // With this setting the room on the form no longer splits the sale, and only the delivery type
    // does: two invoices instead of three.
    ws.branch.mPaginaNF = "S";
    sell(mixed());
    EXPECT_THAT(headers("NUMNOTA"), ElementsAre("001004", "001005"));
}

TEST_F(CheckoutSaleTest, ManualNotesSkipTakenNumbersAndHaveNoLimit)
{
    store.setParameter("DESCMERC", "1");
    // The key is made of branch 01, number 000121 and series D. Its padding is part of the key, so
    // a different number of blanks would not mark the number as taken.
    store.run("insert into CHAVEUNICA (OID, DESCRICAO) values (99999, '##NS##01000121       D')");
    PreparedSale prepared = counter();
    for (int item = 0; item < 112; ++item)
        prepared.item("00013", 1);
    sale = prepared.confirm();
    sale.mNumNFManual = "000120";
    sale.mSerieNFManual = "D";
    // The sale is dated back: exchange sets the earlier day and keeps the current one in
    // mDataProcAnterior, from which the recording must restore it.
    sale.mDataProcAnterior = std::exchange(ws.program.mDataProc, Date{2025, 3, 7});
    ASSERT_TRUE(record());

    const Lines notes = headers("NUMNOTA, SERIE, DTEMIS, FLAGEMIT");
    ASSERT_THAT(notes, SizeIs(112));
    EXPECT_EQ(notes[0], "000120|D|07/03/25|1");
    EXPECT_EQ(notes[1], "000122|D|07/03/25|1");
    // The last of 112 notes would be 120 + 111 = 231, and the skipped 121 moves it to 232.
    EXPECT_EQ(notes[111], "000232|D|07/03/25|1");
    EXPECT_EQ(readCounter(ws, "NUMATUALNF", headOffice), "001000");
    EXPECT_THAT(store.printJobs("CHK1"), IsEmpty());
    EXPECT_EQ(ws.program.mDataProc, (Date{2025, 3, 10}));
}

TEST_F(CheckoutSaleTest, TheSellingBranchDecidesStateSeriesAndNumber)
{
    ws.branch.mFilUsua = "02";
    // The fixture opened the checkout for the head office, so it has to be opened again after the
    // change of branch.
    openCheckout(ws);
    sell(budget(1007));
    EXPECT_THAT(headers("FILIAL, NUMNOTA, SERIE, CFO"), ElementsAre("02|002001|2|5102"));
}

TEST_F(CheckoutSaleTest, FiscalPrinterSaleIsOneUnprintedDocument)
{
    useFiscalPrinter();
    // Six volumes go in, with quantities 0 to 5, but only the first four are expected in
    // CARVOLUFAT.
    for (int volume = 0; volume < 6; ++volume)
        ws.areas["itcarvolu"].append({{"quantidade", volume}});
    sale = budget(1002).header({{"TIPNOTA", "1"}}).confirm();
    sale.mtexto[0] = "Portão lateral";
    sale.gnAliqFrete = 18;
    ASSERT_TRUE(record());

    // The base is the 185.17 taxed at 18 % plus the 100.00 of freight, which gnAliqFrete puts at
    // the same rate.
    EXPECT_THAT(headers("NUMNOTA, SERIE, ESPDOC, MODELONF, SERIEECF, VALCONTAB, VALFRETE, BASEICM, FLAGEMIT"),
                ElementsAre("000456|007|CF|2C|SN123|3000|100|285.17|1"));
    EXPECT_THAT(freeText(), ElementsAre("Portão lateral"));
    EXPECT_THAT(ofSale("CARVOLUFAT", "QUANTID", "ITEM"), ElementsAre("0", "1", "2", "3"));
    EXPECT_THAT(stored("select * from EXPEDICCAD"), IsEmpty()) << "part of it was taken at the counter";
    // In LIKE an underscore stands for any one character, so this picks the entries that begin
    // with two characters and a dash, and compares those two.
    EXPECT_THAT(stored("select substring(DESCRICAO, 1, 2) from LOGCUPOM where DESCRICAO like '__ - %'"),
                ElementsAre("41", "42", "43", "44", "45", "45", "45", "46", "48", "49", "50"));
    EXPECT_THAT(store.printJobs("CHK1"), IsEmpty());
    EXPECT_EQ(readCounter(ws, "NUMATUALNF", headOffice), "001000");
}

TEST_F(CheckoutSaleTest, InvoiceForACouponBearsNoTaxAndMovesNothing)
{
    // The free text is cut at 47 characters, which leaves the last digit of the coupon's series,
    // 7, on a second line.
    store.setParameter("NCTEXLIV", "47");
    ws.areas.open("Requisicao", Cursor{{Column::text("CUPOM", 6), Column::text("SERIE", 3)}})
        .append({{"CUPOM", "000456"}, {"SERIE", "007"}});
    sale = emptied(1001).header({{"TIPNOTA", "1"}}).item("00011", 2, {{"QUANTENT", 2}}).pay(oid_tipo_din, 1).confirm();
    sale.mtexto[5] = "Of the coupon";
    ASSERT_TRUE(GravNota(ws, sale, 1001, "01", true));

    EXPECT_THAT(headers("VALCONTAB, BASEICM, VALTRIBDIF, REC, COMISSAO, NUMNFECF, NUMECF"),
                ElementsAre("29.98|0|0|0|0|000456|007"));
    EXPECT_THAT(items("QUANT, ALIQICMS, BASEICMS, CM"), ElementsAre("2|0|0|08"));
    EXPECT_THAT(freeText(), ElementsAre("Tributacao feita pelo Cupom Fiscal No.000456/00", "7"));
    EXPECT_THAT(ofSale("OBSERVALIF", "OBSERVACAO"), ElementsAre("Tributacao feita pelo Cupom Fiscal No. 000456/007"));
    EXPECT_EQ(stock("00011", "QUANT"), "100");
    EXPECT_THAT(stored("select * from LANCHECCXA"), IsEmpty());
}

TEST_F(CheckoutSaleTest, WorksWithoutTheOptionalColumns)
{
    const std::pair<QString, QString> lacking[]{
        {"ITNFSAICAD", "NUMORD"}, {"NFSAIDACAD", "NUMORD"}, {"FRETPEDCAD", "NUMPED"}, {"EXPEDICCAD", "NORDNOTA"}};
    for (const auto& [table, onlyColumn] : lacking)
        wiretap.answer("top 0 * from " + table, Cursor{{Column::integer(onlyColumn)}});
    sell(budget(1002).header({{"CODCLIE", publicBody}}).item("00012", 1, {{"PRECOCOMICMS", 12}, {"VALORICMS", 2}}));

    EXPECT_THAT(items("ITEMPEDIDO"), testing::Each("0"));
    EXPECT_THAT(headers("TOTALPRECOCOMICMS"), testing::Each("0"));
    EXPECT_EQ(store.value("select NUMORD from FRETPEDCAD"), 0);
    EXPECT_THAT(stored("select NUMCARGA from EXPEDICCAD"), ElementsAre(""));
}

TEST_F(CheckoutSaleTest, SaleWithoutStockIsLogged)
{
    ws.company.mLiberaCkoSemEst = "S";
    Cursor lacking{{Column::text("codpro", 5), Column::text("referencia", 254), Column::integer("codfor"),
                    Column::number("qtdped", 13, 3), Column::number("qtddisp", 13, 3)}};
    // qtddisp is left unset and has to be logged as 0,000.
    lacking.append({{"codpro", "00040"}, {"referencia", "MAR-FIB"}, {"qtdped", 1200}});
    ws.areas.open("curTmpGravaLogProd", lacking);
    sell(counter().item("00011", 1).item("00040", 1200));

    EXPECT_THAT(stored("select CODPRO, REFERENCIA from LOGOPERCAD"),
                ElementsAre("00040|MAR-FIB Quantidade Disponível: 0,000 | Quantidade Solicitada: 1.200,000"));
}

TEST_F(CheckoutSaleTest, SaleWithoutItemsIsRefused)
{
    prompts.expect("não tem itens");
    sale = emptied(1001).confirm();
    EXPECT_FALSE(record());
    EXPECT_EQ(situacao(), "");
    EXPECT_EQ(store.value("select SITVEN from PEDICLICAD where NUMPED = 1001"), "1");
}

TEST_F(CheckoutSaleTest, LostItemIsReportedAndTheSaleStaysOpen)
{
    sale = counter().item("00011", 1).item("00012", 1).confirm();
    // The failure strikes once: the first item is lost, and the second is stored under the item
    // number that the first would have had.
    wiretap.fail("into ITNFSAICAD");
    prompts.expect("ITNFSAICAD");
    prompts.expect("está menor do que o total de itens do pedido");

    EXPECT_FALSE(record());
    EXPECT_THAT(items("ITEM, CODPRO"), ElementsAre("00001|00012"));
    EXPECT_EQ(situacao(), "");
}

TEST_F(CheckoutSaleTest, NoFailedStatementLetsACounterSalePassAsComplete)
{
    failEachStatement([&] { return counter().item("00011", 2); }, [&] { return record(); }, "5");
}

TEST_F(CheckoutSaleTest, NoFailedStatementLetsAnOrderPassAsComplete)
{
    failEachStatement([&] { return budget(1002); }, [&] { return record(); }, "5");
}

TEST_F(CheckoutSaleTest, AFurtherItemCostsFewStatements)
{
    const auto statementsFor = [&](int count) {
        PreparedSale prepared = emptied(1001);
        for (int product = 11; product < 11 + count; ++product)
            prepared.item("000" + QString::number(product), 1);
        sale = prepared.confirm();
        // Clearing after confirm() leaves only the recording's own statements in the count.
        wiretap.sent.clear();
        EXPECT_TRUE(record());
        return std::ssize(wiretap.sent);
    };
    statementsFor(1); // opens what stays open
    const auto forOne = statementsFor(1);
    // Ten further items may cost at most 15 statements each. The comparison with a sale of one
    // item takes the fixed cost out.
    EXPECT_LE(statementsFor(11) - forOne, 10 * 15);
}

TEST_F(CheckoutSaleTest, EightDesksSellAtOnce)
{
    inProcesses(store, 8, [](Desk& desk, int) {
        // Each desk has its own ws and prompts, so the fixture's setup does not reach it and is
        // repeated here.
        desk.prompts.allow("novamente?", Answer::No);
        openCheckout(desk.ws);
        for (int turn = 0; turn < 5; ++turn) {
            Sale sale = PreparedSale::atCounter(desk.ws).item("00011", 2).confirm();
            EXPECT_TRUE(GravNota(desk.ws, sale, 7, "01"));
        }
        return QStringList{};
    });

    // Eight desks with five sales each make 40 invoices. With 40 distinct numbers from 1001 to
    // 1040 there is neither a duplicate nor a gap, and 100 - 8 × 5 × 2 leaves 20 in stock.
    EXPECT_THAT(stored("select count(distinct NUMNOTA), min(cast(NUMNOTA as int)), max(cast(NUMNOTA as int))"
                       " from NFSAIDACAD"),
                ElementsAre("40|1001|1040"));
    EXPECT_EQ(readCounter(ws, "NUMATUALNF", headOffice), "001040");
    EXPECT_EQ(stock("00011", "QUANT"), "20");
}

} // namespace
} // namespace korvel::test
