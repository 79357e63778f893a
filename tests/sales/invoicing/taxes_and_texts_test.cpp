/*
 * Runs whole sales through the invoicing fixture and reads back the item, header, complement and
 * free text rows they leave, each as text with its columns joined by a bar. Sales go by two
 * routes, sell and invoiceOrder, and some cases run through both. The ICMS rule search, the price
 * by state, the invoice arithmetic and the text writers are also called directly. Parameters,
 * company settings and table rows must be set before the call under test, and they stay in force
 * for the later sales of the same test.
 */
#include "sales/invoicing/closing/free_text.h"
#include "sales/invoicing/closing/invoice_arithmetic.h"
#include "sales/invoicing/invoicing_test.h"
#include "sales/invoicing/items/icms_rules.h"
#include "sales/invoicing/items/technical_text.h"

namespace korvel::test {
namespace {

using InvoiceTaxesTest = InvoicingTest;
using InvoiceTextsTest = InvoicingTest;

TEST_F(InvoiceTaxesTest, EachKindOfProductFindsItsBucket)
{
    // Exempt 16.00, charged before 38.50, base 61.11 % of 100.00, deferred 22.00, imported 250.00.
    sell(counter().item("00021", 1).item("00022", 1).item("00024", 1).item("00025", 1).item("00027", 1));
    EXPECT_THAT(items("CT, ALIQICMS, CFO"),
                ElementsAre("040|0|5102", "060|0|5405", "020|18|5102", "051|0|5102", "100|18|5102"));
    // The 426.50 is shared out in full: a base of 61.11 + 250.00 = 311.11 taxed at 18 %, 16.00 +
    // 38.89 exempt, 38.50 in OUTRICM and 22.00 in VALTRIBDIF.
    EXPECT_THAT(headers("VALCONTAB, BASEICM, VALICM, VALSEMICM, OUTRICM, VALTRIBDIF"),
                ElementsAre("426.5|311.11|56|54.89|38.5|22"));

    // This changes the code of the exempt product from 040 to 030, but not the split: 16.00 +
    // 38.89 stay exempt, and 61.11 + 10.00 make the base.
    ws.company.mnovalegis = "N";
    sell(counter().item("00021", 1).item("00024", 1).item("00012", 1));
    EXPECT_THAT(items("CT"), ElementsAre("030", "020", "010"));
    EXPECT_THAT(headers("BASEICM, VALSEMICM"), ElementsAre("71.11|54.89"));
}

// The same goods for São Paulo get their rate in three ways: by rule or by the product's own rate
// in a sale, at 12 % throughout when the order is invoiced, and at 18 % for a consumer named at
// the counter.
TEST_F(InvoiceTaxesTest, AnotherStateGoesByContributorRuleAndRecorder)
{
    const auto toSaoPaulo = [&] { return emptied(1003).item("00017", 1).item("00018", 1).item("00013", 1); };
    sell(toSaoPaulo());
    EXPECT_THAT(items("ALIQICMS, BASEICMS, CM, CFO"), ElementsAre("12|100||6102", "12|80|03|6102", "7|100||6102"));

    invoiceOrder(toSaoPaulo());
    EXPECT_THAT(items("ALIQICMS"), ElementsAre("12", "12", "12")) << "here the product's own rate does not cross";

    sale = counter().item("00017", 1).item("00018", 1).confirm();
    sale.consumer = {.cnomecf = "Ana", .cufcf = "SP", .ccepcf = "01001-000"};
    ASSERT_TRUE(record());
    EXPECT_THAT(items("ALIQICMS, BASEICMS, CFO"), ElementsAre("18|100|6102", "18|100|6102"));
    EXPECT_THAT(complements("RAZSOC, ESTADO, CEP"), ElementsAre("Ana|SP|01001-000"));
}

TEST_F(InvoiceTaxesTest, SuframaSparesNationalGoodsOnly)
{
    sell(emptied(1003)
             .header({{"CODCLIE", inSuframaArea}, {"CIDADCLI", "Manaus"}, {"ESTCLI", "AM"}})
             .item("00012", 1)
             .item("00027", 1));
    // The national 00012 moves to the exempt total with its 10.00. The imported 00027 stays taxed:
    // 250.00 at 7 % gives 17.50.
    EXPECT_THAT(items("CT, CM, ALIQICMS"), ElementsAre("040|06|0", "100||7"));
    EXPECT_THAT(headers("VALSEMICM, BASEICM, VALICM"), ElementsAre("10|250|17.5"));
    EXPECT_THAT(complements("OBSERV"), ElementsAre("Retirado Inscr.Suframa:200741596"));
}

TEST_F(InvoiceTaxesTest, PublicBodyIsToldTheIcmsThatItWasSpared)
{
    // The item is charged at 8.20, so three units give 24.60 exempt. The observation tells the
    // price with ICMS, 3 x 10.00 = 30.00, and the tax, 3 x 1.80 = 5.40; the taxed 00016 adds
    // nothing to either.
    sell(emptied(1001)
             .header({{"CODCLIE", publicBody}})
             .item("00012", 3, {{"PRECO", 8.20_d}, {"PRECOCOMICMS", 10}, {"VALORICMS", 1.80_d}})
             .item("00016", 1));
    EXPECT_THAT(items("CT, CM, ALIQICMS"), ElementsAre("040|07|0", "000||18"));
    EXPECT_THAT(headers("VALSEMICM, BASEICM, TOTALPRECOCOMICMS, TOTALVALORICMS"), ElementsAre("24.6|20|30|5.4"));
    EXPECT_THAT(complements("OBSERV"),
                ElementsAre("Retirado  Conforme decreto 43349 Base de Cálculo ICMS: 30,00 - Valor do ICMS: 5,40"));
}

TEST_F(InvoiceTaxesTest, ResaleShowsItsDiscountWithoutChangingTheTotal)
{
    // Ten units at 10.00 make the 100.00 of VALNFCHE; at the PRECONF of 8.00 they make the 80.00
    // that is booked and taxed. The discount of 5.00 lowers neither.
    const auto resale = [&] {
        return emptied(1001)
            .header({{"TIPOVENDA", "R"}, {"OIDREVENDA", reseller}})
            .item("00012", 10, {{"PRECONF", 8}})
            .discount(5);
    };
    sell(resale());
    EXPECT_THAT(headers("VALCONTAB, BASEICM, DESCONTO, VALNFCHE, OIDREVENDA"), ElementsAre("80|80|5|100|50106"));
    invoiceOrder(resale());
    EXPECT_THAT(headers("VALCONTAB, BASEICM, DESCONTO, VALNFCHE, OIDREVENDA"), ElementsAre("80|80|5|100|50106"));
}

TEST_F(InvoiceTaxesTest, FreightOfExemptGoodsIsExemptOnlyWhenConfirmed)
{
    store.setParameter("MENSAGEM_TRIBUTARIA_ISENCAO_FRETE", "01");
    // Yes moves the freight to the exempt total, 16 + 10 = 26. No taxes the freight alone, 10.00
    // at 18 % = 1.80.
    for (const auto& [answer, figures] : {std::pair{Answer::Yes, "26|0|0"}, {Answer::No, "16|10|1.8"}}) {
        prompts.expect("Confirma Isenção de Icms sobre o Frete?", answer);
        sell(counter().item("00021", 1).freight(10));
        EXPECT_THAT(headers("VALSEMICM, BASEICM, VALICM"), ElementsAre(figures));
    }

    // One taxed item is enough: no question is expected, and the whole freight joins the base, 10
    // + 10 = 20.
    sell(counter().item("00021", 1).item("00012", 1).freight(10));
    EXPECT_THAT(headers("VALSEMICM, BASEICM"), ElementsAre("16|20"));

    store.setParameter("FRETEINCLUSONF", "N");
    sell(counter().item("00021", 1).freight(10));
    EXPECT_THAT(headers("VALCONTAB, VALFRETE"), ElementsAre("16|0"));
}

TEST_F(InvoiceTaxesTest, TablePriceFollowsAreaCostAndState)
{
    ws.company.mParAreaVen = "S";
    const auto wholesale = [&] { return counter().header({{"CODVEND", "00003"}}).item("00016", 1).item("00027", 1); };
    sell(wholesale());
    EXPECT_THAT(items("PRECOTAB, CUSTOREPOSICAO"), ElementsAre("18|0", "250|0"));

    // The lime costs 12.50 and has the area's markup of 44 %; the drill 32 dollars at 5, and a margin of 100 %.
    store.run("update PRODUTOCAD set MARGEMLUC = 100 where CODPRO = '00027'");
    store.setParameter("PRECO_POR_ESTADO_DESTINO", "S");
    ws.company.glPrecoVendaDinamico = true;
    sell(wholesale());
    // The lime goes 12.50 x 1.44 = 18.00, then 18.00 / 0.82 = 21.95, so that the price contains 18
    // % of ICMS. The drill's cost is 32 x 5 = 160.00, and 160.00 / 0.82 = 195.12.
    EXPECT_THAT(items("PRECOTAB, CUSTOREPOSICAO"), ElementsAre("21.95|12.5", "195.12|160"));
}

TEST_F(InvoiceTaxesTest, FreeGoodsDivideNothingByZero)
{
    // Goods priced at zero have no value to share the freight by; its 10.00 is then the whole
    // accounting value and the whole base.
    sell(counter().item("00012", 1, {{"PRECO", 0}}).freight(10));
    EXPECT_THAT(headers("VALCONTAB, BASEICM, COMISSAO"), ElementsAre("10|10|0.0002"));
}

TEST_F(InvoiceTaxesTest, TheMostSpecificRuleHolds)
{
    // A blank column matches every value. ALIQCONT serves as the number of the rule, 1 to 5, so
    // the result tells which row was chosen, and 0 that the search found none.
    store.run("insert into BASECALFAT (CODPRO, TPO, ESTADOORIGEM, ESTADODESTINO, ALIQUOTAPRODUTO, ALIQCONT,"
              " CLASSIFICACAOCLIENTE, TIPOCLIENTE) values"
              " (' ', ' ', ' ', ' ', 'N', 1, 0, ' '), (' ', '202', ' ', ' ', 'N', 2, 0, ' '),"
              " ('00011', ' ', 'MG', 'RJ', 'S', 3, 0, ' '), ('00012', '202', ' ', ' ', 'N', 4, 0, ' '),"
              " (' ', ' ', ' ', ' ', 'N', 5, 900, 'J')");
    const auto chosen = [&](const IcmsRuleSearch& search) {
        return PosicionaBaseCal(ws, search) ? ws.areas["BaseCal"].integer("ALIQCONT") : 0;
    };
    EXPECT_EQ(chosen({"00013", "201", "RJ", "MG"}), 1);
    // Rule 3 names the product and both states and wins over rule 2, which names only the TPO. The
    // same search for a quote finds no rule, not even the general one.
    EXPECT_EQ(chosen({"00011", "202", "RJ", "MG"}), 3);
    EXPECT_EQ(chosen({"00011", "202", "RJ", "MG", RuleUse::Quote}), 0);
    // With the last flag set, rule 3 gives way to rule 2, while rule 4, also a product's own,
    // still holds.
    EXPECT_EQ(chosen({"00011", "202", "RJ", "MG", RuleUse::Invoice, {}, false, true}), 2);
    EXPECT_EQ(chosen({"00012", "202", "RJ", "MG", RuleUse::Invoice, {}, false, true}), 4);
    // Rule 5 asks for classification 900, so the list 900,901 finds it and 901 alone falls back to
    // rule 1.
    EXPECT_EQ(chosen({"00013", "201", "RJ", "MG", RuleUse::Invoice, "900,901", true}), 5);
    EXPECT_EQ(chosen({"00013", "201", "RJ", "MG", RuleUse::Invoice, "901", true}), 1);
}

TEST_F(InvoiceTaxesTest, TheRulesOfASalesProductsAreReadOnceAndEachGetsItsOwn)
{
    // Rule 6 differs from rule 4 only in its states: rules read ahead must still be matched
    // against the customer's state, and a sale to RJ must not get it.
    store.run("insert into BASECALFAT (CODPRO, TPO, ESTADOORIGEM, ESTADODESTINO, ALIQUOTAPRODUTO, ALIQCONT,"
              " CLASSIFICACAOCLIENTE, TIPOCLIENTE) values"
              " (' ', ' ', ' ', ' ', 'N', 1, 0, ' '), ('00011', ' ', 'MG', 'RJ', 'S', 3, 0, ' '),"
              " ('00012', '202', ' ', ' ', 'N', 4, 0, ' '), ('00012', '202', 'MG', 'SP', 'N', 6, 0, ' ')");
    const IcmsRuleSearch sale{.tpo = "202", .customerState = "RJ", .branchState = "MG"};
    const auto chosen = [&](const QString& product) {
        IcmsRuleSearch search = sale;
        search.product = product;
        return PosicionaBaseCal(ws, search) ? ws.areas["BaseCal"].integer("ALIQCONT") : 0;
    };
    {
        // While this object lives, searches for its three products are answered from a single
        // statement.
        const IcmsRulesAhead ahead{ws, sale, {"00011", "00012", "00013"}};
        EXPECT_THAT((std::vector{chosen("00011"), chosen("00012"), chosen("00013")}), ElementsAre(3, 4, 1));
        EXPECT_THAT(wiretap.textsWith("BASECALFAT"), SizeIs(1));
        // A product that was not read ahead is read by itself.
        EXPECT_EQ(chosen("00014"), 1);
        EXPECT_THAT(wiretap.textsWith("BASECALFAT"), SizeIs(2));
    }
    // Outside the block the rules read ahead are gone, so even 00012 costs a third statement.
    EXPECT_EQ(chosen("00012"), 4);
    EXPECT_THAT(wiretap.textsWith("BASECALFAT"), SizeIs(3));
}

TEST_F(InvoiceTaxesTest, PriceByDestinationState)
{
    EXPECT_EQ(fObterPrecoporEstado(ws, {"00016", 100, "MG", "SP", true, 18}), 100);

    store.setParameter("PRECO_POR_ESTADO_DESTINO", "S");
    // The price is raised until it contains the rate: 100 / (1 - 0.18) = 121.95, and likewise 100
    // / 0.75 = 133.33 and 100 / 0.88 = 113.64.
    EXPECT_EQ(fObterPrecoporEstado(ws, {"00016", 100, "MG", "SP", true, 18}), 121.95_d);
    EXPECT_EQ(fObterPrecoporEstado(ws, {"00015", 100, "MG", "MG", true, 18}), 133.33_d) << "its own 25 %";
    EXPECT_EQ(fObterPrecoporEstado(ws, {"00018", 100, "MG", "SP", true, 18}), 113.64_d) << "the rule's 12 %";
    // A rate of 100 % would make the divisor zero, so the price comes back unchanged.
    EXPECT_EQ(fObterPrecoporEstado(ws, {"00016", 100, "MG", "SP", true, 100}), 100);
}

TEST_F(InvoiceTaxesTest, AListOfProductsIsPricedByEachOnesRuleOrByTheRuleOfEveryProduct)
{
    store.setParameter("PRECO_POR_ESTADO_DESTINO", "S");
    // The rule for every product gives 100 / 0.93 = 107.53 and comes before the default rate of
    // 18. Product 00018 keeps the 12 % of its own rule until that is deleted.
    store.run("insert into BASECALFAT (CODPRO, ESTADOORIGEM, ESTADODESTINO, ALIQUOTAPRODUTO, ALIQCONT, ALIQNCONT)"
              " values (' ', 'MG', 'SP', 'N', 7, 7)");
    const auto prices = [&] {
        const StatePrices list{ws,
                               {.branchState = "MG", .customerState = "SP", .isContributor = true, .defaultRate = 18},
                               {"00016", "00018"}};
        return QStringList{list.of("00016", 100).toString(), list.of("00018", 100).toString()};
    };
    EXPECT_THAT(prices(), ElementsAre("107.53", "113.64"));
    store.run("delete from BASECALFAT where CODPRO = '00018'");
    EXPECT_THAT(prices(), ElementsAre("107.53", "107.53"));
}

BilledItem taxed(Decimal price, Decimal rate, Decimal ipi = 0)
{
    return {.codpro = "1", .ct = "000", .quant = 1, .preco = price, .aliqicms = rate, .baseicms = 100, .aliqipi = ipi};
}

TEST(InvoiceArithmeticTest, TheFifthSlotTakesEveryFurtherRate)
{
    std::vector<BilledItem> items;
    // Six different rates meet five slots. A repeated rate joins its own slot, so 18 holds 200.00.
    // The 17 finds no free slot and joins the fifth, where its 100.00 is taxed at the 4 % already
    // there: 200.00 x 4 % = 8.00.
    for (const int rate : {18, 12, 18, 7, 25, 4, 17})
        items.push_back(taxed(100, rate));
    DiscountSpread none;
    InvoiceTotals totals = sumInvoice(items, {}, none);
    settleIcms(totals, 2);
    EXPECT_EQ(totals.taxes.icms, (IcmsSlots{{{200, 36, 18}, {100, 12, 12}, {100, 7, 7}, {100, 25, 25}, {200, 8, 4}}}));
}

TEST(InvoiceArithmeticTest, TheRecordersSpreadADiscountDifferently)
{
    // 18.3645 % off two invoices of 100.00 and 9900.00.
    const auto shares = [](DiscountRule rule, Decimal freight) {
        // The goods come to 1836.45 + 8163.55 = 10000.00. The spread remembers what it has given
        // away, so the invoices must be summed in order with the same object.
        DiscountSpread spread = DiscountSpread::of(rule, 1836.45_d, 8163.55_d + freight, freight);
        const Decimal first =
            sumInvoice(std::array{taxed(100, 18)}, {.freight = freight, .isLast = false}, spread).desconto;
        // The last invoice takes what is left instead of its own rounded share: 1836.45 - 18.37 =
        // 1818.08.
        return std::pair{first, sumInvoice(std::array{taxed(9900, 18)}, {}, spread).desconto};
    };
    EXPECT_EQ(shares(DiscountRule::OnGoods, 100), std::pair(18.37_d, 1818.08_d));
    EXPECT_EQ(shares(DiscountRule::OnAccountingValue, 0), std::pair(18.36_d, 1818.09_d));
    // The freight raises the first invoice's accounting value to 200.00, and 200.00 x 18.3645 % =
    // 36.73.
    EXPECT_EQ(shares(DiscountRule::OnAccountingValue, 100), std::pair(36.73_d, 1799.72_d));
}

TEST(InvoiceArithmeticTest, IpiIsChargedOnGoodsAndTheirFreight)
{
    // The 200.00 at 5 % bear 20.00 of the freight, so their IPI is 11.00.
    DiscountSpread none;
    InvoiceTotals totals =
        sumInvoice(std::array{taxed(200, 18, 5), taxed(100, 18)}, {.freight = 30, .assessesIpi = true}, none);
    settleIcms(totals, 2);

    EXPECT_EQ(totals.valcontab, 341);
    // ICMS is charged on goods and freight, 330.00; the IPI stays outside that base and is counted
    // in outricm. The item without IPI gives valsemipi its 100.00 and its 10.00 of freight.
    EXPECT_EQ(
        totals.taxes,
        (TaxTotals{.icms = {{{330, 59.40_d, 18}}}, .outricm = 11, .baseipi = 220, .valipi = 11, .valsemipi = 110}));
}

TEST_F(InvoiceTextsTest, FreeTextBreaksAtCarriageReturns)
{
    // A carriage return ends a row and takes a line feed right after it along, while a lone line
    // feed stays in the text. A leading return leaves an empty row, but a text of only blanks and
    // breaks leaves none.
    const std::pair<QString, Lines> cases[]{
        {"ABC\r\nDEF", {"ABC", "DEF"}},
        {"A\rB\r\nC", {"A", "B", "C"}},
        {"A\nB\rC", {"A\nB", "C"}},
        {"\rA", {"", "A"}},
        {" \r\n ", {}},
    };
    int numOrd = 0;
    for (const auto& [text, rows] : cases) {
        QString carry;
        ++numOrd;
        // The carry passes through all three calls, so the empty lines let the rest of a text be
        // written after its first call.
        for (const QString& line : {text, QString{}, QString{}})
            fGravar_Texto_Livre(ws, numOrd, line, carry);
        EXPECT_EQ(stored({"select TEXTO from TEXLIVRFAT where NUMORD = ? order by ITEM", numOrd}), rows);
    }
}

TEST_F(InvoiceTextsTest, EachInvoiceGetsTheObservationAndItsOwnMessages)
{
    store.setParameter("MENLOCDIF", "S");
    store.setParameter("NLTEXLIV", "2");
    ws.branch.mNCTexLiv = "20";
    sell(counter()
             .header({{"TIPNOTA", "1"}, {"OBSERV", "Entregar depois das 14 horas"}})
             .item("00021", 1)
             .item("00022", 1, {{"TIPOENTR", "E"}}));

    // The item with TIPOENTR E gets an invoice of its own, so the observation is stored twice,
    // each time before that invoice's message. Rows hold up to 20 characters and break at blanks;
    // the second message is cut off when its second row is full.
    EXPECT_THAT(freeText(),
                ElementsAre("Entregar depois das", "14 horas", "[01] Isento de ICMS", //
                            "Entregar depois das", "14 horas", "[02] ICMS recolhido", "por substituição tri"));
    EXPECT_TRUE(sale.mtexto.front().isEmpty());
}

TEST_F(InvoiceTextsTest, AnItemWithoutClassificationBringsNoMessageOfOne)
{
    // If a blank classification were looked up like any other, this row would match the product
    // and bring message 05.
    store.run("insert into CLAFISCCAD (CF, CM) values (' ', '05')");
    store.run("update PRODUTOCAD set CF = ' ' where CODPRO = '00016'");
    ws.areas.close("clafisc");
    store.setParameter("MENLOCDIF", "S");
    store.setParameter("NLTEXLIV", "2");
    sell(counter().item("00016", 1));
    EXPECT_THAT(freeText(), IsEmpty());
}

TEST(LegalMessagesTest, NoneIsLost)
{
    // A blank code adds nothing, and a repeated one, 01 in the second case, is listed once. The
    // limit cuts the end of the list: 01 drops out when only two fit.
    EXPECT_THAT(listMessages({{"01", "03"}, {"02", ""}}, 30), ElementsAre("02", "03", "01"));
    EXPECT_THAT(listMessages({{"01", "03"}, {"01", "04"}}, 30), ElementsAre("04", "01", "03"));
    EXPECT_THAT(listMessages({{"01", "03"}, {"02", ""}}, 2), ElementsAre("02", "03"));
}

TEST_F(InvoiceTextsTest, ATypedComplementComesBeforeTheOrdersData)
{
    sell(budget(1004));
    EXPECT_THAT(complements("RAZSOC, BAIRRO, BAIRENTR, OBSERV"),
                ElementsAre("Pedro Henrique Alves|Santa Tereza|Buritis|a Entregar"));

    // Typed data waits in the work areas until the sale is recorded. A typed field replaces the
    // order's own, but a typed observation is put in front of the order's.
    ws.areas["complnf"].append({{"RAZSOC", "Obra 12"}, {"BAIRENTR", "Savassi"}, {"OBSERV", "Frágil"}});
    ws.areas["tmptransp"].append({{"codtran", "003"}, {"codmetra", "01"}, {"codnatop", 40126}});
    ws.areas["itcarvolu"].append({{"marca", "AURORA"}, {"pesoliq", 36.5_d}});
    sell(budget(1004));
    EXPECT_THAT(complements("RAZSOC, BAIRENTR, OBSERV, CODENDCOB"), ElementsAre("Obra 12|Savassi|Frágil a Entregar|7"));
    EXPECT_THAT(headers("CODTRAN, CODMETRA, CODNATOP"), ElementsAre("003|01|40126"));
    EXPECT_THAT(ofSale("CARVOLUFAT", "MARCA, PESOLIQU"), ElementsAre("AURORA|36.5"));
    EXPECT_THAT(ofSale("HISTENTCAD", "TIPOHIST, CODTRAN", "TIPOHIST"), ElementsAre("1|003", "2|003"));
}

TEST_F(InvoiceTextsTest, TechnicalTextIsMeasuredAtTheDescriptionWidth)
{
    // The heater's text has 95 characters.
    for (const auto& [width, lines] : {std::pair{95, 1}, {94, 2}, {0, 1}}) {
        // The 95 characters fit one row at a width of 95 and need two at 94. A width of zero must
        // still give one row.
        ws.branch.mTamDesPro = width;
        const TechnicalText text = LinhasTextoTecnico(ws, OrderedProduct{"00030"});
        EXPECT_EQ(text.lines, lines) << width;
        // The width doubles as the order number, which keeps the rows of the three cases apart.
        GravarTextoTecnico(ws, width, text.cTextoTec);
        EXPECT_EQ(stored({"select ITEM from FORAESTFAT where NUMORD = ?", width}), Lines(lines, "00001"));
    }

    store.run("update PRODUTOCAD set TEXTONF = 'N'");
    EXPECT_EQ(LinhasTextoTecnico(ws, OrderedProduct{"00030"}).cTextoTec, "");
    // The text stored for the order item is used even though the product's own is now switched
    // off. Its line break and the blanks around each part are dropped.
    store.run({"insert into ITEMCLIEMPENHO (ITEM, TEXTOTECNICO) values (101, ?)", " Lote 3, \r\n item 4 "});
    EXPECT_EQ(LinhasTextoTecnico(ws, 101).cTextoTec, "Lote 3,item 4");
}

TEST_F(InvoiceTextsTest, CodedUnitsTellWhereTheyWereBought)
{
    store.setParameter("TRATAR_CODIGO_HEXA", "S");
    store.run("update PRODUTOCAD set MENSORIGEM = 1");
    store.run("insert into NFENTRACAD (NUMORD, NUMNOTA, SERIE, CODFOR, DTCHEG) values"
              " (1, '77', '1', 50103, '20250102'), (2, '78', '1', 50103, '20250203')");
    // B and C came with the same entry invoice, so 78 is listed once, while each unit still shows
    // its code.
    store.run("insert into ITEMHEXCAD (CODHEXA, CODPRO, FILIAL, NUMPED, NOTAENT, SERIEENT, FORNENT) values"
              " ('A', '00030', '01', 1001, '77', '1', 50103), ('B', '00030', '01', 1001, '78', '1', 50103),"
              " ('C', '00030', '01', 1001, '78', '1', 50103)");

    EXPECT_EQ(TextoTecHexa(ws, {"00030", "01", 1001, true}),
              "| Engenharia Ipê Roxo - CNPJ:63.948.521/0001-95 - I.E.:110.639.485.113 NF. Aquis.:"
              " - 77 de 02/01/25 - 78 de 03/02/25 - A - B - C");
    EXPECT_EQ(TextoTecHexa(ws, {"00030", "01", 7, true}), "");

    store.run("insert into ITEMHEXCAD (CODHEXA, CODPRO, FILIAL, NUMPED, NOTAENT, SERIEENT, FORNENT) values"
              " ('D', '00030', '01', 1002, '79', '1', 50103)");
    // Without the last flag the codes of the units are left out, so D does not appear.
    EXPECT_EQ(TextoTecHexa(ws, {"00030", "01", 1002}),
              "| Engenharia Ipê Roxo - CNPJ:63.948.521/0001-95 - I.E.:110.639.485.113 NF. Aquis.: -  de ")
        << "an entry invoice that is not on file";
}

} // namespace
} // namespace korvel::test
