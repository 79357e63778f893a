/*
 * Prints small invoices through a nine-line layout and compares the result page by page. form()
 * supplies the layout, page() spells out an expected page, and printPages() gives the pages that
 * came out. Items, parameters, header values and options stay in place between two prints of one
 * test, so a later expectation covers everything added before it. The last two tests check that a
 * failed print leaves the invoice unmarked.
 */
#include "fiscal/invoice/invoice_test.h"
#include "platform/system/runtime_error.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace korvel::test {
namespace {

using Pages = std::vector<QStringList>;
using enum PageCondition;

/// A small form: a title, a body of four lines, and the total on line 8.
class InvoicePagesTest : public InvoiceTest {
protected:
    // The total comes from the header and not from the items, so pages show 90,00 however many
    // items a test adds.
    InvoicePagesTest()
    {
        store.setParameter("DESCMERC", "4");
        setHeader({{"VALCONTAB", 90}});
        useLayout(form());
    }

    static Formatter form(int description = 17, int start = 20, int next = 9)
    {
        Formatter rows{{"mnumpag", 0, 0, 0, 0},
                       {"", 0, 30, 0, 1},
                       {"", 0, 29, 0, 5},
                       {"nfsaida->valcontab", 0, 0, 0, 8, "99.99", 0, 2, AsterisksUntilLast}};
        for (int line = 1; line <= 4; ++line) {
            rows.push_back({"Right(itnfsai->item, 1)", 0, line == 1 ? start : next, 1, line});
            rows.push_back({"produto->descr", description, 98, 3, line, "", 8});
        }
        return rows;
    }

    // Pads the body with empty lines up to index 7 so that the total lands at index 8. A longer
    // body would be cut here without notice.
    static QStringList page(const QString& title, const QStringList& body, const QString& total)
    {
        QStringList lines = QStringList{title} + body;
        lines.resize(8);
        return lines << total;
    }
};

TEST_F(InvoicePagesTest, AFullBodyIsOnePageAndOneMoreItemOpensASecond)
{
    const QStringList four{" 1 Item 1", " 2 Item 2", " 3 Item 3", " 4 Item 4"};
    addLooseItems(4);
    EXPECT_EQ(printPages(), Pages{page("1", four, "90,00")});

    addLooseItems(1);
    Formatter rows = form();
    rows.push_back({"'last'", 0, 0, 10, 8, "", 0, 0, LastPage});
    rows.push_back({"'more'", 0, 0, 20, 8, "", 0, 0, ContinuedPage});
    useLayout(rows);
    // The mask 99.99 is five characters wide, so a continued page shows five asterisks for the
    // total. Fifteen blanks then lead to column 20.
    EXPECT_EQ(printPages(),
              (Pages{page("01/02", four, "*****               more"), page("02/02", {" 5 Item 5"}, "90,00     last")}));
}

TEST_F(InvoicePagesTest, ItemsGoOnAfterAPageThatTextFilledAndOneThatItemsFilled)
{
    // Four texts fill page one alone, items 2 to 5 fill page two, and item 6 is left for page
    // three. Both kinds of full page must hand over to the right item.
    addItem("99999", 1, 10, {}, {"a", "b", "c", "d"});
    addLooseItems(5);
    EXPECT_EQ(printPages(), (Pages{page("01/03", {" 1 a", "   b", "   c", "   d"}, "*****"),
                                   page("02/03", {" 2 Item 2", " 3 Item 3", " 4 Item 4", " 5 Item 5"}, "*****"),
                                   page("03/03", {" 6 Item 6"}, "90,00")}));
}

TEST_F(InvoicePagesTest, AnEmptyTextLineTakesALineOnlyInTheLotDescription)
{
    addItem("99999", 1, 10, {}, {"a", "", "b", "", "c"});
    // Two pages were planned, yet the total must print.
    EXPECT_EQ(printPages(), Pages{page("1", {" 1 a", "   b", "   c"}, "90,00")});

    useLayout(form(63));
    // Here a, blank, b, blank use up the four lines and push c to page two. The fourth line goes
    // unseen because page() pads with empty lines anyway.
    EXPECT_EQ(printPages(), (Pages{page("01/02", {" 1 a", "", "   b"}, "*****"), page("02/02", {"   c"}, "90,00")}));
}

TEST_F(InvoicePagesTest, TheCallerMayChooseWhichItemsShowTheirText)
{
    // This length wins over the 8 in the layout row: nine characters of "flagged in the catalogue"
    // give "flagged i".
    store.setParameter("TAMDESCPRO", "9");
    addItem("00030", 1, 10, {}, {"flagged in the catalogue"});
    addItem("00016", 1, 10, {}, {"chosen"});
    addItem("99999");
    EXPECT_EQ(printPages(), Pages{page("1", {" 1 flagged i", " 2 Cal hidra", " 3"}, "90,00")});

    // With the option on, the rows in this work area decide instead of the catalogue: item 2 shows
    // its text and item 1 falls back to its name.
    options.glImpTextoTexnico = true;
    ws.areas.open("curItensSelTexto", store.rows("select NUMORD, CODPRO, ITEM from ITNFSAICAD where CODPRO = '00016'"));
    EXPECT_EQ(printPages(), Pages{page("1", {" 1 Aquecedor", " 2 chosen", " 3"}, "90,00")});
}

TEST_F(InvoicePagesTest, MessagesFollowTheGoodsAndGoOnOnTheNextPage)
{
    store.setParameter("TAMANHO_DESCRICAO_MENSAGEM_NF", "20");
    add("TABMENSCAD", {{"CM", "5"}, {"DISCRMENS", "Uma mensagem que ocupa três linhas da nota"}});
    addItem("00016", 1, 10, {{"CM", "5"}});
    addItem("00011", 1, 10, {{"CM", "01"}});
    const QStringList items{" 1 Cal hidr[05]", " 2 Argamass[01]"};
    // The text is cut at 20 characters, code included and words ignored: "[05] Uma mensagem qu" is
    // exactly 20. Two items and two message lines fill page one, so the other two lines need page
    // two.
    EXPECT_EQ(printPages(),
              (Pages{page("01/02", items + QStringList{"   [05] Uma mensagem qu", "   e ocupa três linhas"}, "*****"),
                     page("02/02", {"   da nota", "   [01] Isento de ICMS"}, "90,00")}));

    store.setParameter("MENLOCDIF", "S");
    EXPECT_EQ(printPages(), Pages{page("1", items, "90,00")});

    store.setParameter("PADEMISNF", "40112");
    EXPECT_EQ(printPages(), Pages{page("1", {" 1 Cal hidratada 20 kg", " 2 Argamassa colante AC-I 20 kg"}, "90,00")});
}

TEST_F(InvoicePagesTest, TheSuframaLegendComesOnceUnderTheLastItem)
{
    Formatter rows = form();
    for (int line = 1; line <= 4; ++line)
        rows.push_back({"", 4, 98, 12, line, "999.99", 0, 2});
    useLayout(rows);
    // 93 plus the discount of 7 make the legend's subtotal of 100,00, and 7 of 100 is its 7,00 %.
    setHeader({{"VALCONTAB", 93}, {"DESCONTO", 7}});
    options.msuframa = true;

    addItem("00027", 1, 10);
    EXPECT_THAT(print(), HasText("Desconto:        7,00")) << "imported goods do not qualify";

    addLooseItems(1);
    addItem("99999", 1, 10, {}, {"a", "b", "c"});
    const Pages pages = printPages();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].mid(2, 4), (QStringList{" 2 Item 2    10,00", " 3 a", "   b", ""}));
    EXPECT_EQ(pages[1],
              page("02/02",
                   {"   c         10,00", "   Subtotal dos precos S/ desconto do ICMS R$ 100,00 / (-) ICMS R$ 7,00.",
                    "   Total dos precos liquidos deduzido   7,00 % Ref. ICMS = R$ 93,00."},
                   "93,00"));
}

TEST_F(InvoicePagesTest, TheSuframaLegendSurvivesABodyThatTheItemsFillExactly)
{
    setHeader({{"DESCONTO", 10}});
    options.msuframa = true;
    addLooseItems(4);
    EXPECT_THAT(printPages().at(0).at(5), HasText("Subtotal dos precos"));
}

TEST_F(InvoicePagesTest, ADiscountRowPrintsUnderTheItemTotalsOnlyAfterTheLastItem)
{
    Formatter rows = form();
    for (int line = 1; line <= 4; ++line)
        rows.push_back({"", 4, 98, 20, line, "99.99", 0, 2});
    rows.push_back({"", 53, 0, 0, 6, "99.99"});
    useLayout(rows);
    addLooseItems(4);
    EXPECT_THAT(print(), testing::Not(HasText("Desconto")));

    setHeader({{"DESCONTO", 7}});
    EXPECT_EQ(printPages().at(0).mid(4, 2), (QStringList{" 4 Item 4           10,00", "          Desconto   7,00"}));
    // Eight items fill two pages, and the discount must wait for the page that holds item 8.
    addLooseItems(4);
    const Pages pages = printPages();
    EXPECT_EQ(pages.at(0).at(5), "");
    EXPECT_EQ(pages.at(1).at(5), "          Desconto   7,00");
}

TEST_F(InvoicePagesTest, TheHighlightedFreightPrintsOnceWhereThereIsRoom)
{
    options.freightHighlight = FreightHighlight{100, "1", 80, 12, 9.6_d};
    const QString freight = " Frete: 100,00 Base ICMS s/Frete: 80,00 Aliq: 12,00 % ICMS s/Frete: 9,60";
    Formatter rows = form();
    rows.push_back({"contaareceber->codigo", 0, 11, 0, 9});
    useLayout(rows);

    // With room left, a blank line parts the freight from the goods. Four items leave no room, so
    // the freight opens page two.
    addLooseItems(1);
    EXPECT_EQ(printPages(), Pages{page("1", {" 1 Item 1", "", freight}, "90,00")});
    addLooseItems(3);
    EXPECT_EQ(printPages().at(1), page("02/02", {freight}, "90,00"));

    options.freightHighlight.reset();
    set("COMPLNFFAT", {{"VALFRETAU", 100}, {"PERICMS", 12}, {"VALICMS", 12}});
    EXPECT_EQ(printPages().at(0).at(5),
              " Vr.Frete       100,00  Base Calculo       100,00   Aliquota  12 %    Vr.ICMS        12,00");
}

TEST_F(InvoicePagesTest, ServicesPrintedApartLeaveNoGapAndHideNoGoods)
{
    store.setParameter("SERVDIFE", "S");
    store.setParameter("LINSERV", "1");
    addLooseItems(1);
    addItem("00000", 2, 30, {{"DESCUNIT", 1.5_d}}, {"Frete e", "carga"});
    addLooseItems(1);
    addItem("T0002", 1, 12, {}, {"Corte"});
    Formatter rows = form(17, 35, 34);
    rows.insert(rows.end(), {{"descr", 50, 0, 0, 10, "", 10},
                             {"quant", 50, 0, 11, 10, "9", 1},
                             {"", 50, 95, 13, 10, "99.99", 5},
                             {"", 50, 96, 19, 10, "99.99", 5},
                             {"", 50, 98, 25, 10, "99.99", 5},
                             {"Desconto", 50, 97, 31, 12, "9.99", 4}});
    useLayout(rows);

    // The price of 30 less 1,50 is 28,50; two make 57,00 net and 60,00 gross, hence the discount
    // of 3,00. The figures wait for the service's last text, so "Frete e" stands alone.
    const QStringList services{"", "Frete e", "carga     2 28,50 57,00 60,00", blanks(30) + "Desconto 3,00",
                               "Corte     1 12,00 12,00 12,00 Desconto 0,00"};
    EXPECT_EQ(printPages(), Pages{page("1", {" 1 Item 1", " 3 Item 3"}, "90,00") + services});

    // Items 1, 3, 5, 6 and 8 are now the goods, one more than the body holds. The services between
    // them must not hide item 8.
    store.setParameter("DESCMERC", "9");
    addLooseItems(2);
    addItem("00000");
    addLooseItems(1);
    EXPECT_THAT(print(), HasText(" 8 Item 8"));
}

TEST_F(InvoicePagesTest, AServicePrintedApartTakesNoGoodsLineWhereverItComes)
{
    store.setParameter("SERVDIFE", "S");
    addItem("00000", 2, 30, {}, {"Frete"});
    addItem("T0002", 1, 12, {}, {"Corte"});
    addLooseItems(2);
    EXPECT_EQ(printPages(), Pages{page("1", {" 3 Item 3", " 4 Item 4"}, "90,00")}) << "before the goods";

    addLooseItems(1);
    addItem("00000", 1, 5, {}, {"Montagem"});
    addLooseItems(1);
    const QStringList four{" 3 Item 3", " 4 Item 4", " 5 Item 5", " 7 Item 7"};
    EXPECT_EQ(printPages(), Pages{page("1", four, "90,00")}) << "among them";

    // Four goods already fill the body when service 8 comes, so item 9 must take the first line of
    // page two.
    addItem("00000", 1, 5, {}, {"Entrega"});
    addLooseItems(1);
    EXPECT_EQ(printPages(), (Pages{page("01/02", four, "*****"), page("02/02", {" 9 Item 9"}, "90,00")}))
        << "where a page goes on with them";
}

// Whatever the mix, the body is the same text cut into pages.
TEST_F(InvoicePagesTest, NoMixOfTextsMessagesAndDiscountLosesOrRepeatsALine)
{
    QRandomGenerator random{7};
    QStringList expected;
    for (int item = 1; item <= 40; ++item) {
        QStringList texts;
        // About two items in three get one line, the others 2 to 10, as the upper bound is
        // excluded. Counting down marks a three-line item 5 as i5.3, i5.2, i5.1, so each marker is
        // unique.
        for (int line = random.bounded(3) > 0 ? 1 : random.bounded(2, 11); line > 0; --line)
            texts << QString{"i%1.%2"}.arg(item).arg(line);
        addItem("99999", 1, 10, {{"CM", item == 20 ? "01" : " "}}, texts);
        expected += texts;
        options.msuframa = item % 3 == 0;
        setHeader({{"DESCONTO", item % 2 * 5}});

        const QString printed = print();
        QStringList found;
        for (const auto& match : QRegularExpression{R"(i\d+\.\d+)"}.globalMatch(printed))
            found << match.captured();
        ASSERT_EQ(found, expected);
        EXPECT_EQ(printed.count("[01] Isento de ICMS"), item >= 20) << item;
        // The legend needs both the option and a discount: item 9 expects one, item 12 has a
        // discount of 0 and expects none.
        EXPECT_EQ(printed.count("Subtotal"), options.msuframa ? item % 2 : 0) << item;
        EXPECT_LE(printed.count("Desconto"), options.msuframa ? 0 : item % 2) << item;
        EXPECT_EQ(printed.count("\n90,00"), 1) << item;
        // A single page has no asterisks; lastIndexOf then gives -1, which still passes.
        EXPECT_LT(printed.lastIndexOf("*****"), printed.indexOf("\n90,00")) << item;
    }
}

TEST_F(InvoicePagesTest, ABrokenLayoutSaysWhereAndPrintsNothing)
{
    addLooseItems(2);
    // The first five layouts fail on one expression, code or mask. The last two fail as a whole,
    // since printing could not run to its end.
    const std::pair<Formatter, const char*> cases[]{
        {{{"'a'", 150, 0, 3, 2}}, "Linha 2, coluna 3 ('a'): código desconhecido: 150"},
        {{{"'a' +", 0, 0, 3, 2}}, "Linha 2, coluna 3 ('a' +): expressão incompleta"},
        {{{"senhven->senha"}}, "coluna desconhecida: senhven.senha"},
        {{{"empresa->senha"}}, "variável desconhecida: msenha"},
        {{{"'a'", 0, 0, 0, 0, "@Q"}}, "Máscara inválida: @Q"},
        {{{"'a'", 0, 29}}, "A nota nunca chega ao fim"},
        {{{"itnfsai->codpro", 0, 20}}, "falta a instrução 29"},
    };
    for (const auto& [layout, complaint] : cases) {
        useLayout(layout);
        prompts.expect(complaint);
        EXPECT_FALSE(ImpNota(ws, numOrd));
    }
    store.run("delete from FORNFISFAT");
    prompts.expect("Formatador de Notas Fiscais está vazio.");
    EXPECT_FALSE(ImpNota(ws, numOrd));

    // Checked once for all the attempts, since output or a mark left by one of them would still be
    // there.
    EXPECT_EQ(store.printed("CHK1"), "");
    EXPECT_FALSE(isEmitted());
}

TEST_F(InvoicePagesTest, APrinterThatIsNotReadyLeavesTheInvoiceUnmarked)
{
    store.setPrinterReady("CHK1", false);
    // The printer error is answered by going on, so ImpNota has to report the failure through its
    // result.
    const ErrorHandlerScope goOn{[](const RuntimeError&) { return Recovery::GoOn; }};
    EXPECT_FALSE(ImpNota(ws, numOrd));
    EXPECT_FALSE(isEmitted());
}

} // namespace
} // namespace korvel::test
