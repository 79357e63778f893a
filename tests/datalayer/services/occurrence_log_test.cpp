/*
 * Drives the error log and the fiscal printer trace through a workstation on the test store, then
 * reads back what they leave behind: a text file in the workstation's folder and rows in LOGCUPOM.
 * The clock stands at 10 March 2025, 14:05:09, which is why the file name and the stamps can be
 * compared as literals. State set on the workstation beforehand (user, version, open areas,
 * frames, printer flag) decides what a block holds and whether a trace row is written at all.
 */
#include "datalayer/services/occurrence_log.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

using testing::ElementsAre;

class OccurrenceLogTest : public StoreTest {
protected:
    QString logged()
    {
        // A log that cannot be opened reads as empty text, so its absence shows as a failed
        // comparison. The bytes are Windows-1252 and the accented headings match only after
        // decoding.
        QFile log{ws.path("20250310.OCOR")};
        return log.open(QFile::ReadOnly) ? fromWindows1252(log.readAll()) : QString{};
    }
};

TEST_F(OccurrenceLogTest, ABlockTellsWhatHappenedWhenWhereAndToWhom)
{
    ws.program.mVersaoW = "1.0";
    ws.user.p_usuario = "MARIA";
    ws.areas.open("ItemCliVen", Cursor{{Column::text("CODPRO", 5)}});
    const Frame program{ws, "ckocheck", CallLevel::Kind::Program};
    const Frame procedure{ws, "GravNota"};
    // Covers trimming, the break at \r and the wrap at once: the blanks at both ends go, and the
    // 300 characters come out as lines of 245 and 55.
    LOGERRO(ws, "  Atenção\r" + QString{300, QChar{'x'}} + ' ');

    const auto beginsWithText = [](const char* start) {
        return testing::Truly([=](const QString& line) { return line.startsWith(start); });
    };
    EXPECT_THAT(
        logged().split("\r\n").mid(0, 13),
        ElementsAre("", "***************************** OCORRÊNCIA *****************************",
                    "10/03/25 - 14:05:09 - Sistema: Korvel - Versão: 1.0", "Caixa: Indeterminado - Usuario: MARIA",
                    "Atenção", QString(245, 'x'), QString(55, 'x'), "PROGRAMAS CHAMADOS",
                    beginsWithText("     02 - PROCEDURE GRAVNOTA "), beginsWithText("     01 - CKOCHECK "), "",
                    blanks(17) + "SEGUE ABAIXO INFORMAÇÕES QUE PODERÃO SER ÚTEIS", blanks(17) + QString(46, '=')));
    EXPECT_TRUE(logged().contains("ItemCliVen", Qt::CaseInsensitive));

    // An empty message adds no line of its own, so the list of programs follows the user at once.
    // The block is appended to the same file, hence two headings.
    LOGERRO(ws, "");
    EXPECT_EQ(logged().count(" OCORRÊNCIA "), 2);
    EXPECT_THAT(logged(), HasText("MARIA\r\nPROGRAMAS CHAMADOS"));
}

TEST_F(OccurrenceLogTest, OnlyAFiscalPrinterSaleIsTraced)
{
    ws.ecf.nNordVen = 42;
    LOGERRO(ws, "Venda comum");
    // With glECF unset neither call leaves a row, otherwise the count of 2 below would be higher.
    fGravarLogECF(ws, 41, "Venda comum");

    ws.ecf.glECF = true;
    LOGERRO(ws, "Sem papel");
    // Blanks are trimmed before the cut to 254 characters; cutting first would leave only 252 of
    // the x.
    fGravarLogECF(ws, 43, "  " + QString{300, QChar{'x'}});

    const Cursor trace = store.rows("select * from LOGCUPOM order by NORDVEN");
    ASSERT_EQ(trace.rowCount(), 2);
    EXPECT_THAT(trace.text("DESCRICAO"), HasText("**ERRO** Arquivo de ocorrencia 20250310.OCOR - Usuario "));
    EXPECT_EQ(trace.dateTime("DATAHORA").timeText(), "14:05:09");
    EXPECT_EQ(trace.row(2).text("DESCRICAO"), QString(254, 'x'));
}

TEST_F(OccurrenceLogTest, TheFileIsWrittenAlsoWhenTheServerIsDown)
{
    ws.ecf.glECF = true;
    ws.ecf.nNordVen = 42;
    fGravarLogECF(ws, 42, "Início");
    // Statements that contain a blank fail from here on, so the trace row cannot be stored while
    // the file still has to be written.
    wiretap.fail(" ", 1000);
    prompts.allow("Falha simulada.");

    LOGERRO(ws, "Sem papel");
    EXPECT_THAT(logged(), HasText("Sem papel"));
    // Bounds the messages: a trace that fails must not lead to an endless chain of errors about
    // itself.
    EXPECT_LE(prompts.shown.size(), 2);
}

} // namespace
} // namespace korvel::test
