/*
 * Drives the steps that finish a report: building the filter heading, pointing codes, stopping on
 * Esc, cutting the text into pages, choosing a layout and handing the result to a screen, printer
 * or document. The fixture supplies one filter and the printing state in ws; the calls read that
 * state and some change it, so the order of assignments inside a test matters. Where an output
 * file is needed, a fixture helper writes it, and fEdit or AbortaImp then decides whether it stays
 * on disk.
 */
#include "datalayer/printers.h"
#include "datalayer/services/code_structures.h"
#include "platform/value/text.h"
#include "search/report_completion.h"
#include "support/store/matches_file.h"
#include "support/store/store_test.h"

#include <QFile>

namespace korvel::test {
namespace {

class ReportCompletionTest : public StoreTest {
protected:
    ReportCompletionTest()
    {
        ws.printing.mcarver = "|";
        // Among the filled rows are three without a real value: Date{}, the number 0 and a text of
        // three blanks. The heading tests pass the size of this list as their count, so adding or
        // changing a row also affects the expected heading files.
        filter.rows = {
            {.pCampo = "FILIAL", .pNomCampo = "Filial", .pOper = "=", .pValor = "01", .pTrata = "S"},
            {.pCampo = "CODVEND", .pNomCampo = "Vendedor", .pOper = "=", .pValor = "00002", .pTrata = "S"},
            {.pCampo = "DTEMIS", .pNomCampo = "Data Inicial", .pOper = ">=", .pValor = Date{2025, 3, 1}, .pTrata = "D"},
            {.pCampo = "DTEMIS", .pNomCampo = "Data Final", .pOper = "<=", .pValor = Date{2025, 3, 10}, .pTrata = "D"},
            {.pCampo = "DTCANCEL", .pNomCampo = "Cancelada em", .pOper = "=", .pValor = Date{}, .pTrata = "D"},
            {.pCampo = "VALOR",
             .pNomCampo = "Valor",
             .pOper = ">=",
             .pValor = 1500,
             .pPictur = "'999,999.99'",
             .pTrata = "9"},
            {.pCampo = "NUMPED",
             .pNomCampo = "Pedido",
             .pOper = "=",
             .pValor = 0,
             .pPictur = "'999999'",
             .pTrata = "9"},
            {.pCampo = "NOME", .pNomCampo = "Cliente", .pOper = "=", .pValor = "Construtora Horizonte"},
            {.pCampo = "OBS", .pNomCampo = "Observação", .pOper = "=", .pValor = "   "},
            {.pCampo = "CLASPROD", .pNomCampo = "Classe", .pOper = "=", .pValor = "  0102", .pTrata = "*S"},
            {.pCampo = "PERC",
             .pNomCampo = "Percentual",
             .pOper = ">",
             .pValor = 15,
             .pPictur = "'99.99'",
             .pTrata = "%"},
        };
        // Starts as true so that a call that clears it can be told from one that leaves it alone.
        filter.mrepindfil = true;
    }

    // Writes text in Windows-1252 and names the file in ws as screen output. The QFile closes when
    // it goes out of scope, so the bytes are on disk before the caller goes on. A failed
    // ASSERT_TRUE leaves this helper but not the test that called it. Because mdisp is set here, a
    // test that wants another value must assign it after the call.
    void writeScreenFile(const QString& text)
    {
        ws.printing.mdisp = "V";
        ws.printing.marqsaida = "relat.dbf";
        QFile file{ws.path("relat.dbf")};
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(toWindows1252(text));
    }

    Filter filter;
};

TEST_F(ReportCompletionTest, TheFilterHeadingShowsTheRowsThatHaveAValue)
{
    const auto heading = [this](int width) {
        // join puts no newline after the last line, so one is added to compare with a file whose
        // last line is ended.
        return filterHeading(ws, filter, std::ssize(filter.rows), width).join('\n') + '\n';
    };
    EXPECT_THAT(heading(132), MatchesFile("search/expected/heading132.txt"));
    EXPECT_THAT(heading(80), MatchesFile("search/expected/heading80.txt"));
    // A count of 1 gives no heading, not even a frame, although the first row holds "01".
    EXPECT_EQ(filterHeading(ws, filter, 1, 132), QStringList{});
    // The frame fills the width exactly: 198 signs and two corners make 200.
    EXPECT_EQ(filterHeading(ws, filter, 5, 200).last(), '+' + QString(198, '=') + '+');
}

TEST_F(ReportCompletionTest, AReportThatRepeatsNoFilterPrintsItOnce)
{
    // "S" has to come before "N": the first call must leave the flag set for the second to have
    // something to clear.
    ws.printing.mrepespec = "S";
    EspFiltr(ws, filter, 3, 80);
    EXPECT_TRUE(filter.mrepindfil);
    ws.printing.mrepespec = "N";
    EspFiltr(ws, filter, 3, 80);
    EXPECT_FALSE(filter.mrepindfil);
}

TEST_F(ReportCompletionTest, FilterDescriptionsTakeTurnsInTheHeadersTexts)
{
    FilterDescription description{2};
    // The empty text takes no turn. "Filial" goes to the first text, "Vendedor" to the second, and
    // "Data" returns to the first, joined by \r, which leaves the second text next in turn.
    for (const char* text : {"Filial: 01", "", "Vendedor: 00003", "Data: 01/03/2025"})
        PreencheFiltro(description, text);
    EXPECT_EQ(description.cFiltro, (std::vector<QString>{"Filial: 01\rData: 01/03/2025", "Vendedor: 00003"}));
    EXPECT_EQ(description.nQualVarFil, 2);
}

TEST_F(ReportCompletionTest, CodesGetAPointAfterEachLevelTheyReach)
{
    // The mask must be in place before FazEstr is called. Its levels of 1, 2 and 3 digits turn
    // "101002" into 1, 01 and 002.
    montestr(ws, "9.99.999", Structure::PRO);
    EXPECT_EQ(FazEstr(ws, "101002", CodeKind::PRO), "1.01.002" + blanks(12));
    EXPECT_EQ(FazEstr(ws, "101", CodeKind::PRO), "1.01" + blanks(16));
    // A digit beyond the mask's six goes behind one more point. The padding stays at 12 as for the
    // full code, so this result has 22 characters where the others have 20.
    EXPECT_EQ(FazEstr(ws, "1010023", CodeKind::PRO), "1.01.002.3" + blanks(12));
    EXPECT_EQ(FazEstr(ws, "  ", CodeKind::PRO), blanks(20));
}

TEST_F(ReportCompletionTest, EscStopsTheReportAndErasesItsFile)
{
    EXPECT_FALSE(AbortaImp(ws));
    writeScreenFile("linha 1\r\n");
    prompts.escapePressed = true;
    prompts.expect("Impressão abortada!!!");
    EXPECT_TRUE(AbortaImp(ws));
    EXPECT_FALSE(QFile::exists(ws.path("relat.dbf")));
    EXPECT_FALSE(ws.component<Printers>().isPrinting());
}

TEST_F(ReportCompletionTest, PagesEndAtTheMakersNameOrAFormFeed)
{
    // The first break comes after the line with the maker's name, which stays on its page. A form
    // feed at the start of a line opens a new page, while the one inside "linha\f 2" is just
    // removed. Blank lines at the top of a page are dropped and make no page of their own.
    const QStringList lines{"",
                            "Relatório de vendas",
                            "linha 1",
                            "Emitido por V A N T R E L",
                            "",
                            "   ",
                            "Relatório de vendas",
                            "linha\f 2",
                            "\fRelatório de vendas",
                            "linha 3",
                            "\f",
                            "",
                            "linha 4"};
    const std::vector<QStringList> pages = reportPages(lines);
    // Ends the test on a wrong count, since the indexing below could otherwise read past the
    // vector.
    ASSERT_EQ(pages.size(), 4);
    EXPECT_EQ(pages[0], (QStringList{"Relatório de vendas", "linha 1", "Emitido por V A N T R E L"}));
    EXPECT_EQ(pages[1], (QStringList{"Relatório de vendas", "linha 2"}));
    EXPECT_EQ(pages[2], (QStringList{"Relatório de vendas", "linha 3"}));
    EXPECT_EQ(pages[3], QStringList{"linha 4"});
}

TEST_F(ReportCompletionTest, TheLayoutFollowsTheFirstLineAndTheOrientation)
{
    EXPECT_EQ(layoutFor(QString{80, 'x'}, 1), PageLayout::Portrait80);
    EXPECT_EQ(layoutFor(QString{81, 'x'}, 1), PageLayout::Portrait132);
    // The line is 136 characters long, but the blanks around it do not count, so it still fits 132
    // columns.
    EXPECT_EQ(layoutFor("  " + QString{132, 'x'} + "  ", 1), PageLayout::Portrait132);
    EXPECT_EQ(layoutFor(QString{133, 'x'}, 1), PageLayout::Landscape);
    // Orientation 2 gives landscape however short the line is.
    EXPECT_EQ(layoutFor("x", 2), PageLayout::Landscape);
}

/// Keeps what it was asked to show.
class RecordedScreens : public ReportScreens {
public:
    void view(const QString& text) override { shown << "view:" + text; }
    void preview(const ReportPages& report, const QString& title, const QString& printer) override
    {
        // The two-argument arg fills %1 and %2 in one pass, so a percent sign in the title is not
        // taken for a place marker; the page count then goes to %3.
        shown << QString{"preview:%1:%2:%3"}.arg(title, printer).arg(report.pages.size());
    }
    void print(const ReportPages& report, const QString& printer) override
    {
        shown << QString{"print:%1:%2"}.arg(printer).arg(report.pages.size());
    }
    void writeDocument(const ReportPages& report, const QString& file) override
    {
        // Keeps the bare file name, so the expected text does not depend on the directory.
        shown << QString{"document:%1:%2"}.arg(QFileInfo{file}.fileName()).arg(report.pages.size());
    }

    QStringList shown;
};

TEST_F(ReportCompletionTest, TheScreenFileGoesToItsDeviceAndIsErased)
{
    const auto screens = std::make_shared<RecordedScreens>();
    ws.component<ReportScreenSet>().screens = screens;
    // The maker's name ends the first page, hence the count of 2 in the cases below. The "ç" shows
    // whether the Windows-1252 bytes are decoded properly.
    const QString report = "Vendas\r\nlinha 1 ç\r\nV A N T R E L\r\n\r\nVendas\r\nlinha 2\r\n";
    struct Case {
        std::optional<GraphicReport> graphic;
        QString shown;
    };
    // Without a graphic report the plain text is viewed, with \r\n turned into \n. An "A" report
    // whose file name is blank is printed instead of written.
    const Case cases[] = {
        {{}, "view:Vendas\nlinha 1 ç\nV A N T R E L\n\nVendas\nlinha 2\n"},
        {GraphicReport{"V", "", 1}, "preview:Vantrel Informática - Relatório em Vídeo:Laser:2"},
        {GraphicReport{"P", "", 1}, "print:Laser:2"},
        {GraphicReport{"A", "vendas.odt", 1}, "document:vendas.odt:2"},
        {GraphicReport{"A", " ", 1}, "print:Laser:2"},
    };
    ws.printing.mimpsaida = "Laser";
    for (const Case& test : cases) {
        // fEdit erases the file and resets glFormulario_Report, so both have to be set again for
        // each case.
        writeScreenFile(report);
        ws.printing.glFormulario_Report = test.graphic;
        EXPECT_TRUE(fEdit(ws));
        // takeLast also removes the entry, which lets the last check of this test prove that the
        // refused calls showed nothing.
        EXPECT_EQ(screens->shown.takeLast(), test.shown);
        EXPECT_FALSE(QFile::exists(ws.path("relat.dbf")));
        EXPECT_FALSE(ws.printing.glFormulario_Report);
    }

    writeScreenFile("Vendas\r\n");
    ws.printing.mdisp = "A";
    EXPECT_FALSE(fEdit(ws));
    EXPECT_TRUE(QFile::exists(ws.path("relat.dbf")));

    // This call also puts mdisp back to "V". A file of blank lines is refused but still erased, so
    // the fEdit call after it meets a missing file and returns false as well.
    writeScreenFile("\r\n  \r\n");
    EXPECT_FALSE(fEdit(ws));
    EXPECT_FALSE(QFile::exists(ws.path("relat.dbf")));
    EXPECT_FALSE(fEdit(ws));
    EXPECT_TRUE(screens->shown.isEmpty());
}

} // namespace
} // namespace korvel::test
