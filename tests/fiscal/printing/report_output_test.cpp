/*
 * Runs a one-line report under different stored options and looks at where the line arrives.
 * configure() writes the options of R01, and runReport() opens the output, prints "Saldo" and
 * stops the printer. Results are read from the store for printers and from the workspace folder
 * for files. The print context lives through the whole test, so settings left by one report could
 * affect the next, which several tests check.
 */
#include "datalayer/printers.h"
#include "fiscal/printing/print_options.h"
#include "fiscal/printing/report_masks.h"
#include "fiscal/printing/report_output.h"
#include "platform/system/runtime_error.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

class ReportOutputTest : public StoreTest {
protected:
    ReportOutputTest() { print.mCodTerm = "7"; }

    void configure(const PrintOptions& options)
    {
        OptionTable table{ws, "EST"};
        // store() takes no key and writes to the row that find() reached, so the search must come
        // first. Calling configure() again thus replaces the options.
        table.find("R01") ? table.store(options) : table.add("R01", options);
    }

    /// Runs a report of one line, and tells whether it had an output.
    bool runReport(bool mayGoToScreen = true)
    {
        if (!openReportOutput(ws, {"R01", "EST", mayGoToScreen}, [this] { ++reviews; }))
            return false;
        Printers& printers = ws.component<Printers>();
        printers.printer().printLine("Saldo");
        return printers.stop();
    }

    QString contentOf(const QString& name)
    {
        // Opened without text mode, so the line ends stay as written and "\r\n" can be checked.
        QFile file{ws.path(name)};
        EXPECT_TRUE(file.open(QFile::ReadOnly));
        return file.readAll();
    }

    PrintContext& print = ws.printing;
    int reviews = 0;
};

TEST_F(ReportOutputTest, EachWorkstationReviewsItsDefaultsOnce)
{
    EXPECT_TRUE(runReport());
    EXPECT_TRUE(runReport());
    EXPECT_EQ(reviews, 1);
    EXPECT_EQ(store.printed("PRN"), "Saldo\nSaldo\n");
    EXPECT_EQ(print.mlinform, 66);
    EXPECT_EQ(print.pag, 1);
    EXPECT_EQ(print.lin, 200);
    EXPECT_FALSE(ws.areas.isOpen("relaest"));

    print.mCodTerm = ""; // takes the first row of any workstation
    runReport();
    EXPECT_EQ(reviews, 1);
    // Workstation 8 has no defaults yet, so a second review is due.
    print.mCodTerm = "8";
    runReport();
    EXPECT_EQ(reviews, 2);
}

TEST_F(ReportOutputTest, PrintersGetTheControlSequencesAndFilesAndTheScreenDoNot)
{
    print.xdispsaida = "V";
    // The stored settings count from 1 and these arrays from 0: tiphoriz 2 takes mcarhoriz[1] and
    // tipvert 1 takes mcarvert[0]. That gives "\017" and then "\0332" before the text; tipletra 4
    // adds nothing.
    print.mcarhoriz[1] = "Chr(15)";
    print.mcarvert[0] = "Chr(27)+'2'";
    PrintOptions options{.impsaida = "CHK2", .tiphoriz = "2", .tipvert = "1", .tipletra = "4"};
    configure(options);
    runReport();
    EXPECT_EQ(store.printed("CHK2"), "\017\0332Saldo\n");
    EXPECT_EQ(print.mdispsaida, R"("V")");

    options.disp = "A";
    options.arqsaida = "saldo.txt";
    configure(options);
    runReport();
    EXPECT_EQ(contentOf("saldo.txt"), "Saldo\r\n");

    // A file device that names a port prints there.
    options.arqsaida = "CHK1:";
    configure(options);
    runReport();
    EXPECT_EQ(store.printed("CHK1"), "\017\0332Saldo\n");

    options.disp = "V";
    configure(options);
    runReport();
    EXPECT_THAT(print.marqsaida.toStdString(), testing::MatchesRegex(R"(\w{8}\.dbf)"));
    EXPECT_EQ(contentOf(print.marqsaida), "Saldo\r\n");

    // The options still ask for the screen, but the caller forbids it, so the line goes to PRN,
    // without control sequences.
    runReport(false);
    EXPECT_EQ(store.printed("PRN"), "Saldo\n");
}

TEST_F(ReportOutputTest, AGraphicReportIsWrittenToAScreenFileFirst)
{
    // The text goes to a file, while the device, output and orientation are kept for the graphic
    // form that follows.
    configure({.impsaida = "CHK2", .lTemReport = true, .orientacao = 2});
    runReport();
    EXPECT_EQ(contentOf(print.marqsaida), "Saldo\r\n");
    ASSERT_TRUE(print.glFormulario_Report);
    EXPECT_EQ(print.glFormulario_Report->device, "P");
    EXPECT_EQ(print.glFormulario_Report->output, "CHK2");
    EXPECT_EQ(print.glFormulario_Report->orientation, 2);
}

TEST_F(ReportOutputTest, SettingsThatAreLoadedServeOneReport)
{
    configure({.nlinform = 33});
    // These settings go before the stored row of R01, but for one run: the second report is back
    // on PRN with the 33 lines from that row.
    useTextOptions(ws, {.disp = "A", .arqsaida = "uma_vez.txt"});
    print.maxbtnimp = true;
    runReport();
    EXPECT_EQ(contentOf("uma_vez.txt"), "Saldo\r\n");

    runReport();
    EXPECT_EQ(print.mlinform, 33);
    EXPECT_EQ(store.printed("PRN"), "Saldo\n");
}

TEST_F(ReportOutputTest, AReportWithNowhereToGoSaysWhy)
{
    // The handler lets the run go on after a runtime error, so the failure must show as a prompt
    // and a false result.
    const ErrorHandlerScope goOn{[](const RuntimeError&) { return Recovery::GoOn; }};
    configure({.disp = "A"});
    prompts.expect("Relatório em arquivo texto, este tem que ser especificado!");
    EXPECT_FALSE(runReport());

    ASSERT_TRUE(QFile::remove(ws.path("cad/relaest.cad")));
    prompts.expect("Arquivo de parâmetros de impressão não está disponível.");
    EXPECT_FALSE(runReport());
}

TEST_F(ReportOutputTest, MasksLoseCentsOrMarksForOneReport)
{
    const struct {
        const char* cents;
        const char* marks;
        const char* amount;
        int decimals;
        const char* quantity;
    } cases[]{
        {"N", "S", "     99,999,999,999,999", 0, "999,999,999"},
        {"N", "N", "     999999999999999999", 0, "99999999999"},
        {"S", "N", "     999999999999999.99", 2, "9999999.999"},
    };
    // The masks keep their width when cents or marks go, and digits take the freed places. An
    // amount has 18 characters after five blanks, as many as 999,999,999,999.99, and a quantity
    // has 11, as many as 999,999.999.
    for (const auto& [cents, marks, amount, decimals, quantity] : cases) {
        configure({.impcent = cents, .impmasc = marks});
        runReport();
        EXPECT_EQ(ws.masks.currency().mmascara, amount);
        EXPECT_EQ(ws.masks.currency().mNDecMas, decimals);
        EXPECT_EQ(ws.masks.mmascquan, quantity);

        trocamoe(ws, MaskSwap::Restore);
        EXPECT_EQ(ws.masks.currency().mmascara, "999,999,999,999.99");
        EXPECT_EQ(ws.masks.mmascquan, "999,999.999");
    }

    // A report that did not put them back does not reach the next one.
    configure({.impcent = "N"});
    runReport();
    configure({});
    runReport();
    EXPECT_EQ(ws.masks.currency().mmascara, "999,999,999,999.99");
    EXPECT_EQ(ws.masks.currency().mNDecMas, 2);
}

} // namespace
} // namespace korvel::test
