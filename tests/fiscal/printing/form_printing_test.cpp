/*
 * Checks how an option or output name becomes a print target, and how the option's settings reach
 * the paper. DefPorta sets the target held by the Printers component, ConfImp loads the settings
 * into ws.printing and sends control sequences, and a PrintJob carries the text. The sequences are
 * part of the output, so the tests call DefPorta first, then start the job, then call ConfImp.
 */
#include "datalayer/sql/legacy_tables.h"
#include "fiscal/printing/form_printing.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

class FormPrintingTest : public StoreTest {
protected:
    void addOption(const QString& option, const QString& output, ColumnValues more = {})
    {
        more.insert(more.end(), {{"numopcao", option}, {"arqsaida", output}});
        legacyTable(ws, "relaven.cad").append(more);
    }

    /// "printer CHK1", or "port LPT1".
    QString target()
    {
        const PrintTarget& target = printers.target();
        return (target.kind == PrintTarget::Kind::Printer ? "printer " : "port ") + target.name;
    }

    Printers& printers = ws.component<Printers>();
};

TEST_F(FormPrintingTest, TheOutputsNameSaysWhatItIs)
{
    // This name has a dot, as NOTA.TXT has, but a spool folder exists for it, and it is expected
    // to count as a printer and not as a port.
    ASSERT_TRUE(QDir{}.mkpath(spoolFolder(ws.folder, "Compras 2.andar")));
    const std::pair<const char*, const char*> cases[]{
        {"", "printer "},
        {"lpt1", "port lpt1"},
        {"COM2:", "port COM2:"},
        {"BOL1:", "port BOL1:"},
        {"NOTA.TXT", "port NOTA.TXT"},
        {R"(\\LOJA\notas)", R"(port \\LOJA\notas)"},
        {"Balcão", "printer Balcão"},
        {"Compras 2.andar", "printer Compras 2.andar"},
    };
    int number = 0;
    for (const auto& [output, expected] : cases) {
        const QString option = "OP" + QString::number(++number);
        addOption(option, output);
        EXPECT_FALSE(DefPorta(ws, option));
        EXPECT_EQ(target(), expected);
    }
    // "OP" is merely the beginning of OP1 to OP8. It must match none of them, and the target of
    // the last case must not linger.
    DefPorta(ws, "OP");
    EXPECT_EQ(target(), "printer ");
}

TEST_F(FormPrintingTest, APrintersPortReachesThePrinter)
{
    addOption("BOL", "BOL1:");
    DefPorta(ws, "BOL");
    PrintJob job{ws};
    job.printer().printLine("boleto");
    EXPECT_TRUE(job.finish());
    EXPECT_EQ(store.printed("BOL1"), "boleto\n");
}

TEST_F(FormPrintingTest, ABranchPrintsOnItsOwnPrinterAndNeverOnAnothers)
{
    addOption("NF", "Campinas", {{"filial", "02"}, {"nlinform", 72}});
    DefPorta(ws, "NF");
    EXPECT_EQ(target(), "printer ");

    // A row without a branch serves when the branch has none of its own. The row for 01, added
    // later, still goes before it.
    addOption("NF", "Geral", {{"nlinform", 66}});
    DefPorta(ws, "NF");
    EXPECT_EQ(target(), "printer Geral");

    addOption("NF", "Matriz", {{"filial", "01"}, {"nlinform", 48}});
    // Clears the target, so that the next check cannot pass on what an earlier call left behind.
    DefPorta(ws, "none");
    DefPorta(ws, "NF");
    ConfImp(ws, "NF");
    EXPECT_EQ(target(), "printer Matriz");
    EXPECT_EQ(ws.printing.mlinform, 48);
}

TEST_F(FormPrintingTest, TheUserMayBeOfferedAnotherPrinter)
{
    addOption("LOCAL", "LPT1");
    addOption("REDE", R"(\\LOJA\notas)");
    const PrinterChooser cancels = [](const auto&) { return std::nullopt; };
    const PrinterChooser picksFirst = [](const std::vector<InstalledPrinter>& list) { return list.front(); };

    prompts.expect("Você está conectado à impressora  local.\rDeseja escolher outra impressora ?", Answer::No);
    EXPECT_TRUE(DefPorta(ws, "LOCAL", picksFirst));
    EXPECT_EQ(target(), "port LPT1");
    EXPECT_EQ(prompts.shown.back().preselected, Answer::No);

    // CHK2 is not a stored option, so the name itself serves as the output. Cancelling the choice
    // after a Yes keeps it.
    prompts.expect("Você está conectado à impressora CHK2\rDeseja", Answer::Yes);
    EXPECT_TRUE(DefPorta(ws, "CHK2", cancels));
    EXPECT_EQ(target(), "printer CHK2");

    prompts.expect("Você está conectado à uma impressora de Rede.\r\\\\LOJA\\notas\rDeseja", Answer::Yes);
    EXPECT_TRUE(DefPorta(ws, "REDE", picksFirst));
    EXPECT_EQ(target(), "port BOL1:");
}

TEST_F(FormPrintingTest, AnOptionLoadsItsSettingsAndSendsItsControlSequences)
{
    ASSERT_TRUE(QDir{}.mkpath(spoolFolder(ws.folder, "LPT1")));
    addOption("NF", "LPT1:", {{"disp", "P"}, {"nlinform", 72}, {"nlivrod", 3}, {"tiphoriz", "3"}, {"tipletra", "2"}});
    DefPorta(ws, "NF");
    {
        // The block ends the job before its output is read. ConfImp runs inside it because both
        // sequences must come out ahead of the text.
        PrintJob job{ws};
        ConfImp(ws, "NF");
        job.printer().printAt(0, 1, "NOTA");
        EXPECT_TRUE(job.finish());
    }
    EXPECT_EQ(store.printed("LPT1"), "\033M\033E NOTA\n");
    EXPECT_EQ(ws.printing.mlinform, 72);
    EXPECT_EQ(ws.printing.mlivrod, 3);
    EXPECT_EQ(ws.printing.marqsaida, "LPT1:");

    ConfImp(ws, "none");
    EXPECT_EQ(ws.printing.mlinform, 0);
    EXPECT_EQ(ws.printing.mtiphoriz, "");
}

TEST_F(FormPrintingTest, AFaultySequenceIsShownAndTheOthersAreSent)
{
    // The expression names a variable, which is refused with a prompt. The vertical setting is
    // still sent: "\0330" is the escape character followed by the digit 0, as an octal escape ends
    // after three digits. Letter setting 9 adds nothing.
    store.run("update PARAMETCAD set CARHORIZ1 = 'Chr(27) + m_sUsuario'");
    addOption("NF", "CHK1", {{"tiphoriz", "1"}, {"tipvert", "2"}, {"tipletra", "9"}});
    DefPorta(ws, "NF");
    PrintJob job{ws};
    prompts.expect("impressora inválida: Chr(27) + m_sUsuario");
    ConfImp(ws, "NF");
    EXPECT_TRUE(job.finish());
    EXPECT_EQ(store.printed("CHK1"), "\0330");
}

TEST_F(FormPrintingTest, EscStopsThePrint)
{
    DefPorta(ws, "CHK1");
    const PrintJob job{ws};
    EXPECT_FALSE(abortapro(ws));
    EXPECT_TRUE(job.isPrinting());

    // Stopping ends the job and also resets the target, so later output does not go to CHK2's
    // neighbour by mistake or to CHK1 by habit.
    prompts.escapePressed = true;
    EXPECT_TRUE(abortapro(ws));
    EXPECT_FALSE(job.isPrinting());
    EXPECT_EQ(target(), "printer ");
}

} // namespace
} // namespace korvel::test
