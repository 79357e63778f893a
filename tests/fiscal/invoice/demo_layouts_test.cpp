/*
 * Prints whole invoices on the demo's layouts and checks the paper, the mark of emission and the
 * statements sent on the way. The fixture fills in the customer and the header; each test adds
 * items, taxes and receivables and then prints through the calls of InvoiceTest. The paper comes
 * before the mark, and the mark must be missing whenever any statement failed. Because of that
 * order, several tests watch both the printed jobs and the statements that pass through the
 * wiretap.
 */
#include "fiscal/invoice/invoice_test.h"
#include "support/store/matches_file.h"
#include "support/store/request_log.h"

namespace korvel::test {
namespace {

using testing::ElementsAre;
using testing::Not;

class DemoLayoutTest : public InvoiceTest {
protected:
    DemoLayoutTest()
    {
        ws.company.mnovalegis = "S";
        setHeader({{"CODNATOP", 40121}, {"CODVEND", "00003"}, {"CONDPAG", 50503}});
        set("COMPLNFFAT", {{"RAZSOC", "Construções São João & Irmãos Ltda"},
                           {"CGC", "52.837.419/0001-04"},
                           {"INSCREST", "186.528374.0022"},
                           {"ENDERECO", "Avenida do Minério 3400 Sala 5"},
                           {"BAIRRO", "Água Branca"},
                           {"CIDADE", "Contagem"},
                           {"ESTADO", "MG"},
                           {"CEP", "32310040"},
                           {"DTSAI", Date{2025, 3, 11}},
                           {"FLAGMENS", "S"}});
    }

    // The last two default to a blank and to 0, for goods with no CM and no IPI.
    static ColumnValues taxed(const char* unit, const char* cf, const char* ct, Decimal icms, const char* cm = " ",
                              Decimal ipi = 0)
    {
        return {{"UNIDADE", unit}, {"CF", cf}, {"CT", ct}, {"ALIQICMS", icms}, {"CM", cm}, {"ALIQIPI", ipi}};
    }

    void takeFromLot(const QString& item, const char* lot, Decimal quantity)
    {
        // The quantity is stored negated, as goods leaving the lot, so callers give it as a
        // positive number.
        add("SAIDALOTE", {{"FILIAL", "01"},
                          {"NUMORD", numOrd},
                          {"RITEM", item},
                          {"CODPRO", "00028"},
                          {"LOTEINTERNO", lot},
                          {"QUANT", -quantity}});
    }

    /// Goods of 149,90 + 770,00 + 1.000,00 + 400,00 + 2.000,00 = 4.319,90, less 19,90, plus freight 80,00 and IPI
    /// 20,00.
    void sellBuildingSupplies()
    {
        addItem("00011", 10, 14.99_d, taxed("SC", "0001", "000", 18));
        addItem("00022", 20, 38.50_d, taxed("SC", "0002", "060", 0, "02"));
        const QString tiles = addItem("00028", 12.5_d, 80, taxed("M2", "0005", "000", 18));
        // The two lots add up to the 12.5 sold in this item.
        takeFromLot(tiles, "000001", 10);
        takeFromLot(tiles, "000002", 2.5_d);
        addItem("00026", 2, 200, taxed("RL", "0008", "000", 12, " ", 5));
        addItem("00030", 1, 2000, taxed("UN", "0012", "000", 18),
                {"Aquecedor solar 200 l com 2 placas,", "reservatório em aço inox e apoio de",
                 "2500 W. Garantia: 5 anos."});

        setHeader({{"VALCONTAB", 4400},
                   {"DESCONTO", 19.90_d},
                   {"VALFRETE", 80},
                   {"VALIPI", 20},
                   {"CODTRAN", "001"},
                   {"NUMPED", 9500}});
        add("PEDICLICAD", {{"FILIAL", "01"}, {"NUMPED", 9500}});
        set("COMPLNFFAT", {{"TIPOFRETE", "1"}, {"PLACA", "HQA1B23"}, {"UF_VEIC", "MG"}});
        // The discount is spread over the goods and the freight goes whole into the first base:
        // 3,149.90 less its share of 14.51, plus 80, is 3,215.39, and 18% of that is 578.77. With
        // 398.16 and 766.45 the three amounts make 4,380.00, and the IPI of 20 brings them to
        // VALCONTAB. Changing an item means working these out again.
        add("CFOSAIDCAD", {{"NUMORD", numOrd},
                           {"CFO", "5102"},
                           {"BASEICM", 3215.39_d},
                           {"VALICM", 578.77_d},
                           {"BASEICM2", 398.16_d},
                           {"VALICM2", 47.78_d}});
        add("CFOSAIDCAD", {{"NUMORD", numOrd}, {"CFO", "5405"}, {"OUTRICM", 766.45_d}});
        add("CARVOLUFAT", {{"NUMORD", numOrd},
                           {"QUANTID", 3},
                           {"ESPECIE", "Palete"},
                           {"MARCA", "Aurora"},
                           {"NUMERO", "1 a 3"},
                           {"PESOBRUTO", 1650.5_d},
                           {"PESOLIQU", 1590}});
        add("TEXLIVRFAT", {{"NUMORD", numOrd}, {"TEXTO", "Entregar na obra do portão 2, até as 16 h."}});
        addReceivables({{"01/000500-1", 1100}, {"01/000500-2", 1100}, {"01/000500-3", 1100}, {"01/000500-4", 1100}});
    }
};

TEST_F(DemoLayoutTest, GoodsInvoiceEqualsTheReviewedCopy)
{
    sellBuildingSupplies();
    // Both are given values of their own before printing and must still hold them afterwards.
    ws.program.sistema = "ven";
    ws.printing.mCodTerm = "7";

    EXPECT_THAT(print(), MatchesFile("fiscal/invoice/expected/goods_invoice.txt"));
    EXPECT_TRUE(isEmitted());
    EXPECT_EQ(ws.program.sistema, "ven");
    EXPECT_EQ(ws.printing.mCodTerm, "7");
}

TEST_F(DemoLayoutTest, ServiceInvoiceEqualsTheReviewedCopy)
{
    addItem("T0001", 1, 180, {{"UNIDADE", "SV"}}, {"Instalação de aquecedor", "com teste de funcionamento"});
    addItem("T0002", 4, 12, {{"UNIDADE", "SV"}});
    addItem("00000", 0, 72, {}, {"Visita técnica"});
    // 180 + 4 x 12 + 72 = 300, and 15 is 5% of it. Item 00000 has a quantity of 0, so its 72 is an
    // amount of its own.
    setHeader({{"VALCONTAB", 300}, {"VALSERVICO", 300}, {"BASEISS", 300}, {"VALISS", 15}});
    addReceivables({{"01/000500", 300}});

    EXPECT_THAT(print(InvoiceKind::Service), MatchesFile("fiscal/invoice/expected/service_invoice.txt"));
    // The service invoice must leave nothing among the jobs of CHK1, where the goods invoices of
    // the other tests are found.
    EXPECT_THAT(store.printJobs("CHK1"), testing::IsEmpty());
}

TEST_F(DemoLayoutTest, MovingARowMovesItsField)
{
    // The position of a field is data in FORNFISFAT. Both numbers count from 0: the text lands in
    // page[64], after 100 blanks.
    store.run("update FORNFISFAT set LINHA = '64', COLUNA = '100' where CAMPO = 'mnumnota'");
    const QStringList page = printPages().at(0);
    EXPECT_THAT(page[0], Not(HasText("000500")));
    EXPECT_EQ(page[64], blanks(100) + "000500");
}

TEST_F(DemoLayoutTest, SeventyItemsRunOverFormsWithEveryLineOnceAndTotalsOnTheLast)
{
    store.setParameter("PAGINANF", "S");
    setHeader({{"VALCONTAB", 700}});
    QStringList expected;
    for (int number = 1; number <= 70; ++number) {
        // Every tenth item has no texts of its own and prints two lines, the product's name and
        // its lot. The others print one to four lines, except 33 with its 45.
        if (number % 10 == 0) {
            takeFromLot(addItem("00028"), "000002", number);
            expected << "Porcelanato bege 60 x 60 cm"
                     << "L:PB2501C-T:-B:" << QString{"Quantidade: %1,000"}.arg(number);
            continue;
        }
        // One text is longer than two bodies.
        QStringList texts;
        for (int line = 1; line <= (number == 33 ? 45 : number % 4 + 1); ++line)
            texts << QString{"Item %1, linha %2"}.arg(number).arg(line);
        addItem("99999", 1, 10, {{"CM", number == 1 ? "01" : number == 69 ? "06" : " "}}, texts);
        expected += texts;
    }
    expected << "[01] Isento de ICMS"
             << "[06] Isento de ICMS: remessa para a";
    // Runs just before the statement with FLAGEMIT is sent, and so proves that the job was already
    // in the spool when the invoice was marked.
    wiretap.before("FLAGEMIT", [&] { EXPECT_EQ(store.printJobs("CHK1").size(), 1); });

    const std::vector<QStringList> pages = printPages();

    // A body holds 20 lines and adding 19 rounds the division up: the 217 lines of the items and 2
    // messages make 219, so 11 forms.
    ASSERT_EQ(std::ssize(pages), (expected.size() + 19) / 20);
    QStringList descriptions;
    int totals = 0;
    for (int number = 1; const QStringList& page : pages) {
        for (const QString& line : page.mid(23, 22)) {
            descriptions << line.mid(7, 35).trimmed();
            // An item's amount appears on one of its lines only. Counting 70 over all forms shows
            // that an item carried to the next form does not repeat it.
            totals += line.mid(79, 13).trimmed() == "10,00";
        }
        // Has to be worked out before the label, which moves number on to the next form.
        const bool isLast = number == std::ssize(pages);
        const QString label = QString{"Folha %1/%2"}.arg(number++, 2, 10, QChar{'0'}).arg(pages.size());
        EXPECT_EQ(page[49].right(14).trimmed(), isLast ? "700,00" : "**************");
        EXPECT_EQ(page[58].mid(1, 60).trimmed(), isLast ? label : label + " - Continua");
        EXPECT_EQ(page.join('\n').contains("Continua na folha seguinte"), !isLast);
        // The page is a reference into pages, so comparing addresses picks out the first form even
        // if two forms had the same text.
        EXPECT_EQ(page[59].contains("Continuação da nota fiscal"), &page != &pages.front());
    }
    descriptions.removeAll("");
    EXPECT_EQ(descriptions, expected);
    EXPECT_EQ(totals, 70);
    EXPECT_TRUE(isEmitted());
}

TEST_F(DemoLayoutTest, MoreItemsTakeNoMoreStatements)
{
    const auto statementsOfAPrint = [&] {
        wiretap.sent.clear();
        print();
        return wiretap.sent.size();
    };
    sellBuildingSupplies();
    // This first print is not counted, so that both counts come from an invoice that was printed
    // before.
    statementsOfAPrint();
    const std::size_t withFiveItems = statementsOfAPrint();

    // Thirty more items, each with two texts and a lot: reading any of these item by item would
    // raise the count.
    for (int product = 11; product <= 40; ++product)
        takeFromLot(addItem("000" + QString::number(product), 1, 10, {}, {"a", "b"}), "000001", 1);
    EXPECT_EQ(statementsOfAPrint(), withFiveItems);
}

/// A server that takes a batch of statements gets what the invoice prints of its own in a few requests.
TEST_F(DemoLayoutTest, WhatTheInvoiceHoldsIsReadInOneBatchOfEachDatabaseAtEachStep)
{
    sellBuildingSupplies();
    const auto company = std::make_shared<RequestLog>(ws.nhEmpresa);
    const auto objects = std::make_shared<RequestLog>(ws.nhHv);
    // From here on the invoice's own exchanges pass through the logs, so this comes after the data
    // are written and before the print.
    ws.nhEmpresa = company;
    ws.nhHv = objects;
    print();

    const auto tablesOf = [](const QStringList& request) {
        QStringList tables;
        for (const QString& text : request)
            tables << text.section(" from ", 1).section(' ', 0, 0);
        return tables;
    };
    EXPECT_THAT(tablesOf(company->requestOpenedBy("from NFSAIDACAD where")),
                ElementsAre("NFSAIDACAD", "COMPLNFFAT", "PEDICLICAD", "VENDASSCAD"));
    EXPECT_THAT(tablesOf(objects->requestOpenedBy("from FILIALCAD")),
                ElementsAre("FILIALCAD", "CONTAARECEBER_R", "CATEGORIA_R", "FORMADEPAGAR_R"));
    EXPECT_THAT(tablesOf(objects->requestOpenedBy("NOMEINTERNO from CATEGORIA")),
                ElementsAre("CATEGORIA", "ENDERECO_R", "COMUNICACAO", "ADITIVO"));
    // SAIDALOTE is expected twice because two statements of this batch read from it.
    EXPECT_THAT(tablesOf(company->requestOpenedBy("from ITNFSAICAD")),
                ElementsAre("ITNFSAICAD", "PRODUTOCAD", "FORAESTFAT", "SAIDALOTE", "SAIDALOTE", "CFOSAIDCAD",
                            "CARVOLUFAT", "TEXLIVRFAT"));
}

TEST_F(DemoLayoutTest, WhicheverStatementFailsNoWrongInvoiceIsPrintedOrMarked)
{
    sellBuildingSupplies();
    print();
    wiretap.sent.clear();
    const QString sound = print();
    // The count from an undisturbed print sets the number of rounds, so a statement added to the
    // printing later is covered without touching the test.
    const int statements = static_cast<int>(wiretap.sent.size());
    prompts.allow("");
    // Each round takes the mark away from an invoice whose print is in the spool.
    prompts.allow("já foi impressa, mas a impressão não foi confirmada", Answer::Yes);

    for (int number = 1; number <= statements; ++number) {
        SCOPED_TRACE(number);
        // Puts the invoice back to unprinted, so that a mark found after the round can come only
        // from that round.
        setHeader({{"FLAGEMIT", 0}, {"FAT", 0}});
        wiretap.failNumber(number);
        EXPECT_FALSE(ImpNota(ws, numOrd));
        EXPECT_FALSE(isEmitted());
    }
    // The last statement is the mark, which comes after the paper.
    QStringList jobs = store.printJobs("CHK1");
    jobs.removeAll("");
    // Two jobs come from the prints before the loop and the third from the last round. The earlier
    // rounds may leave empty jobs, removed above, but no page with a part missing.
    EXPECT_EQ(jobs, QStringList(3, sound));
}

} // namespace
} // namespace korvel::test
