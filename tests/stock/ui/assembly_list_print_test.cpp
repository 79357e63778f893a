/*
 * Prints the assembly list of lot 101 and checks the pages, the copy counter and the reprint
 * dialog that follows. The fixture gives two more quotes the kits of 1005, and a recording screen
 * set takes the place of the report window. Each test queues its prompts and keys before it calls
 * print(), because the dialogs run inside that call.
 */
#include "search/report_screens.h"
#include "stock/kits/assembly_list.h"
#include "stock/notes/assembly_notes.h"
#include "stock/stock_test.h"
#include "stock/ui/assembly_list_print.h"
#include "support/forms/form_driver.h"

namespace korvel::test {
namespace {

/// Keeps what the report window was given.
class RecordingScreens : public ReportScreens {
public:
    void view(const QString&) override {}
    void preview(const ReportPages& report, const QString& title, const QString&) override
    {
        titles << title;
        previews.push_back(report.pages);
    }
    void print(const ReportPages&, const QString&) override {}
    void writeDocument(const ReportPages&, const QString&) override {}

    QStringList titles;
    // One entry for each preview, then one for each page, which is a list of its text lines.
    std::vector<std::vector<QStringList>> previews;
};

class AssemblyListPrintTest : public StockTest {
protected:
    // Leaves three quotes in lot 101, each with kits and in state '1', so that a full printing has
    // three pages.
    AssemblyListPrintTest()
    {
        // The members are initialised before this body runs, so the recorder already exists and
        // the test shares it with the workspace.
        ws.component<ReportScreenSet>().screens = screens;
        // The kit rows of 1005 are copied under each quote's own number and its lowest item
        // number, so that they refer to an item which that quote has.
        for (const int quote : {1001, 1002}) {
            store.run({"insert into RESERVAITEMCONJUNTO (FILIAL, NUMPED, ITEM, CODPRO, CODPROCONJ, QUANTCONJ, NAOMONTA)"
                       " select FILIAL, ?, ?, CODPRO, CODPROCONJ, QUANTCONJ, NAOMONTA from RESERVAITEMCONJUNTO"
                       " where NUMPED = 1005",
                       quote, store.value({"select min(ITEM) from ITEMCLICAD where NUMPED = ?", quote})});
            store.run({"insert into LOTEMONTAGEM (LOTE, NUMPED) values (101, ?)", quote});
        }
        store.run("update PEDICLICAD set TEMCONJUNTO = 1, SITMON = '1' where NUMPED in (1001, 1002, 1005)");
    }

    void print()
    {
        Cursor list = newAssemblyList();
        loadAssemblyLot(ws, list, 101, NMONTAGEM_ESTORNAR_MONTAGEM);
        // Every line is marked here, so the first printing covers the whole lot and any narrower
        // range comes from the reprint form.
        for (const Row& row : list)
            list.setAt(row.rowNumber(), "Marcado", true);
        ImprimeOrcMontagem(ws, list);
    }

    QStringList copies()
    {
        return select("select NUMPED, VIAMONT from PEDICLICAD where NUMPED in (1001, 1002, 1005) order by NUMPED");
    }

    const QString question = "A impressão da listagem dos itens para montagem foi concluída.\rVocê deseja repetir a "
                             "impressão de algum orçamento?";
    std::shared_ptr<RecordingScreens> screens = std::make_shared<RecordingScreens>();
    FormDriver user;
};

// The first printing sets all three counters to 1. The range 1002 to 1001 is refused, and once the
// end is corrected to 1002 a single page is printed, which raises only that quote to 2.
TEST_F(AssemblyListPrintTest, AReprintedRangeCountsAnotherCopyAndAReversedOneIsRefused)
{
    prompts.expect(question, Answer::Yes);
    user.expectForm("Filtro -> Reimpressão de Orçamentos para Montagem").type("1002\t1001\t");
    prompts.expect("Orçamento Final não pode ser menor que Orçamento Inicial.");
    // Ten backspaces are more than the four digits typed, so nothing of 1001 is left before 1002.
    user.type("\b\b\b\b\b\b\b\b\b\b1002\t").click("Imprimir");
    prompts.expect(question, Answer::No);
    print();

    ASSERT_EQ(screens->previews.size(), 2U);
    EXPECT_EQ(screens->titles.front(), "Relatório de Montagem de Conjuntos");
    EXPECT_EQ(screens->previews[0].size(), 3U);
    ASSERT_EQ(screens->previews[1].size(), 1U);
    EXPECT_THAT(screens->previews[1][0].join('\n'), HasText("Orçamento: 1002   Data: 10/03/2025   Via: 2"));
    EXPECT_THAT(copies(), ElementsAre("1001|1", "1002|2", "1005|1"));
}

// The range 1003 to 1004 yields no second preview and no second question, yet the copies of the
// first printing stay counted. Escape in the reprint form also ends the run with its first
// printing counted, so the counters go from 1 to 2.
TEST_F(AssemblyListPrintTest, ARangeWithoutKitsStillCountsAndEndsThePrinting)
{
    prompts.expect(question, Answer::Yes);
    user.expectForm("Filtro -> Reimpressão de Orçamentos para Montagem").type("1003\t1004\t").click("Imprimir");
    prompts.expect("Não há orçamentos com as opções escolhidas.");
    print();
    EXPECT_EQ(screens->previews.size(), 1U);
    EXPECT_THAT(copies(), ElementsAre("1001|1", "1002|1", "1005|1"));

    prompts.expect(question, Answer::Yes);
    user.expectForm("Filtro -> Reimpressão de Orçamentos para Montagem").press(Qt::Key_Escape);
    print();
    EXPECT_THAT(copies(), ElementsAre("1001|2", "1002|2", "1005|2"));
}

TEST_F(AssemblyListPrintTest, ThePreviewShowsTheAddressesAndTheIndentedKits)
{
    prompts.expect(question, Answer::No);
    print();
    ASSERT_EQ(screens->previews.size(), 1U);
    const QString page = screens->previews[0][1].join('\n');
    EXPECT_THAT(page, HasText("Entrega:  Avenida do Minério 3400 Sala 5 - Eldorado - Contagem/MG  CEP 32310040"));
    EXPECT_THAT(page, HasText("Cobrança: Avenida do Minério 3400 Sala 5"));
    EXPECT_THAT(page, HasText("Situação: Aguardando Faturamento/Não necessita conferência"));
    // Each level of the tree stands further in than the one above it.
    const QStringList& lines = screens->previews[0][1];
    // Gives the column where the product code starts in the first line that holds it, or -1 when
    // no line does. A larger column means a deeper level of the kit.
    const auto at = [&lines](const QString& product) {
        const auto line = std::ranges::find_if(lines, [&](const QString& text) { return text.contains(product); });
        return line == lines.end() ? -1 : int(line->indexOf(product));
    };
    EXPECT_LT(at("00037"), at("00031"));
    EXPECT_LT(at("00031"), at("00035"));
}

} // namespace
} // namespace korvel::test
