/*
 * Drives the print dialogs and pick lists as a user would and checks what they leave behind. Keys
 * and clicks are queued on the FormDriver, and the call under test then opens its form and has
 * them played there, so a step must stand before the call that it is meant for. Outcomes are
 * looked for in two places: the workstation's PrintContext has the settings in use, the local
 * table on disk has the saved ones.
 */
#include "datalayer/printers.h"
#include "fiscal/printing/print_options.h"
#include "fiscal/ui/pick_lists.h"
#include "fiscal/ui/print_dialogs.h"
#include "platform/cursor/local_table.h"
#include "support/forms/form_driver.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

class PrintDialogsTest : public StoreTest {
protected:
    PrintDialogsTest()
    {
        print.mCodTerm = "1";
        print.aInstImp = {"BOL1", "CHK1", "CHK2"};
    }

    /// As the file has it.
    PrintOptions stored(const QString& file = "cad/relaest.cad")
    {
        // Opened anew at each call, so that it shows what was saved and not what a dialog had in
        // memory.
        return printOptionsOf(openLocalTable(ws.path(file)));
    }

    const ReportOption report{"R01", "EST"};
    PrintContext& print = ws.printing;
    FormDriver user;
};

TEST_F(PrintDialogsTest, ANewWorkstationThatCancelsPrintsWithTheDefaults)
{
    user.expectForm("Parâmetros de Impressão").click("Vídeo").press(Qt::Key_Escape);
    // The click on Vídeo is lost with the cancelled form: disp is still P below.
    EXPECT_FALSE(fimpressao(ws, report));
    // A job shows once it is whole.
    Printers& printers = ws.component<Printers>();
    printers.printer().printLine("Estoque");
    EXPECT_TRUE(store.printJobs("PRN").isEmpty());
    EXPECT_TRUE(printers.stop());
    EXPECT_THAT(store.printJobs("PRN"), testing::ElementsAre(HasText("Estoque")));
    EXPECT_EQ(stored().disp, "P");
    EXPECT_EQ(stored().nlinform, 66);
}

TEST_F(PrintDialogsTest, OkServesTheNextReportAndSalvarKeepsTheSettings)
{
    user.type("\t").expectFocus("Nome da Impressora:").type("CHK2");
    user.click("Número de linhas do formulário:")
        .press(Qt::CTRL | Qt::Key_A)
        .type("48")
        .click("Com decimais")
        .click("Ok");
    f7param(ws, report);
    EXPECT_TRUE(print.maxbtnimp);
    EXPECT_EQ(print.mlinform, 48);
    EXPECT_EQ(print.mimpcent, "N");
    EXPECT_EQ(print.mtiphoriz, "1");
    EXPECT_EQ(print.mportimpsaida, "CHK2:");
    EXPECT_FALSE(print.glFormulario_Report);
    // Ok changes the settings in use alone; the table keeps its 66 lines until Salvar.
    EXPECT_EQ(stored().nlinform, 66);
    EXPECT_EQ(stored().carver, "|");

    // It opens on the settings in use.
    user.click("Arquivo").click("Nome do arquivo:").type("saldo.txt").click("Salvar");
    f7param(ws, report);
    EXPECT_EQ(print.marqsaida, "saldo.txt");
    EXPECT_EQ(stored().disp, "A");
    EXPECT_EQ(stored().arqsaida, "saldo.txt");
    // The 48 was typed in the first dialog, not in this one: it came back from the settings in use
    // and is saved along with the file name.
    EXPECT_EQ(stored().nlinform, 48);
    EXPECT_EQ(stored().impcent, "N");
}

TEST_F(PrintDialogsTest, AFileNeedsAName)
{
    prompts.expect("Relatorio em arquivo texto, este tem que ser especificado!");
    prompts.expect("Nome do arquivo deve ser especificado quando dispositivo for Arquivo!");
    // Both Salvar and Tab are refused while the name is empty, and the form stays open; Esc still
    // gets out of it.
    user.click("Arquivo").click("Salvar").click("Nome do arquivo:").type("\t").expectFocus("Nome do arquivo:");
    user.press(Qt::Key_Escape);
    f7param(ws, report);
    EXPECT_FALSE(print.maxbtnimp);
    EXPECT_EQ(stored().disp, "P");
}

TEST_F(PrintDialogsTest, SavingAnInvoiceOptionKeepsItsPort)
{
    user.check([this] { EXPECT_FALSE(user.widget("Vídeo").isEnabled()); }).click("Salvar");
    f7param(ws, {"CHK1", "VEN", false});
    // The second code of the option names the table: EST gives relaest, VEN gives relaven. Here
    // arqsaida holds the port CHK1 and not a file name.
    EXPECT_EQ(stored("relaven.cad").tiphoriz, "1");
    EXPECT_EQ(stored("relaven.cad").arqsaida, "CHK1");
    EXPECT_TRUE(ws.areas.isOpen("relaven"));
}

TEST_F(PrintDialogsTest, AnOlderTableLearnsOfGraphicReports)
{
    std::vector<Column> columns = openLocalTable(ws.path("cad/relaest.cad")).columns().list();
    // The table is made again without its last two columns, and without rows, as a Cursor made
    // from columns alone is empty.
    columns.resize(columns.size() - 2);
    ASSERT_TRUE(QFile::remove(ws.path("cad/relaest.cad")));
    ASSERT_TRUE(createLocalTable(ws.path("cad/relaest.cad"), Cursor{columns}));
    ws.program.mainProgram = "RAVURERA";

    user.click("Paisagem").click("Salvar");
    f7param(ws, report);
    EXPECT_TRUE(stored().lTemReport);
    EXPECT_EQ(stored().orientacao, 2);
    // mdisp says V though the printer was left chosen; the user's own device is kept apart in
    // glFormulario_Report.
    EXPECT_EQ(print.mdisp, "V");
    ASSERT_TRUE(print.glFormulario_Report);
    EXPECT_EQ(print.glFormulario_Report->device, "P");

    // Opened again, it shows the device that the user chose, not the screen file.
    user.expectText("Nome da Impressora:").click("Arquivo");
    user.check([this] { EXPECT_FALSE(user.widget("Relatório gráfico").isEnabled()); }).press(Qt::Key_Escape);
    f7param(ws, report);
    EXPECT_FALSE(print.glFormulario_Report);
}

TEST_F(PrintDialogsTest, OnlyTheBackOfficeDrawsReports)
{
    for (const auto& [program, draws] : std::initializer_list<std::pair<const char*, bool>>{
             {"ckoinici", false}, {"korvel", true}, {"RAVURERA", true}}) {
        SCOPED_TRACE(program);
        ws.program.mainProgram = program;
        user.expectForm("Parâmetros de Impressão")
            .check([this, draws] { EXPECT_EQ(user.widget("Relatório gráfico").isEnabled(), draws); })
            .press(Qt::Key_Escape);
        // The program's name is all that changes between the rounds, so it alone decides whether
        // the box is enabled.
        f7param(ws, report);
    }
}

TEST_F(PrintDialogsTest, AGraphicReportStartsOnADeviceThatItMayUse)
{
    user.click("OK");
    EXPECT_EQ(paramreport(ws), "V");
    // Where the screen is ruled out, the choice starts on the printer instead.
    user.check([this] { EXPECT_FALSE(user.widget("Arquivo (formato Word)").isEnabled()); }).click("OK");
    EXPECT_EQ(paramreport(ws, {.noScreen = true}), "P");
}

TEST_F(PrintDialogsTest, ADocumentNeedsAGoodName)
{
    const std::pair<const char*, const char*> refusals[]{
        {R"(nowhere\saldo.doc)", "Caminho não encontrado!"},
        {R"(cad\)", "Nome de arquivo inválido!"},
    };
    // Queues one more try. A single dialog takes all four and stays open after a refusal: no name,
    // a folder that is missing, a folder without a file name, and at last a good one.
    const auto typeName = [this](const QString& name) { user.click("Vídeo").type("\t" + name).click("OK"); };
    prompts.expect("Informe o nome do arquivo no qual o relatório será gravado");
    user.click("Arquivo (formato Word)").click("OK");
    for (const auto& [name, refusal] : refusals) {
        prompts.expect(refusal);
        typeName(name);
    }
    typeName(R"(cad\saldo.doc)");
    EXPECT_EQ(paramreport(ws, {.saveToFile = true}), "A");
    EXPECT_EQ(print.gcNomeArquivoReportFFiltro, R"(cad\saldo.doc)");
}

TEST_F(PrintDialogsTest, ThePrinterListGivesTheChosenOne)
{
    const std::vector<InstalledPrinter> printers{{"Balcão", "LPT1:"}, {"Depósito", "LPT2:"}};
    user.press(Qt::Key_Down).type("\n");
    // printerDialog() returns a function that takes the list and gives the chosen printer, or
    // nothing after Esc.
    EXPECT_EQ(printerDialog(ws)(printers).value().port, "LPT2:");
    user.press(Qt::Key_Escape);
    EXPECT_FALSE(printerDialog(ws)(printers));
}

class PickListsTest : public StoreTest {
protected:
    FormDriver user;
};

TEST_F(PickListsTest, AUnitIsPickedOrNoneIs)
{
    user.expectForm("Procurar").expectText("Unidade").doubleClickCell(0);
    EXPECT_EQ(fApresentarUnidade(ws), "UN");
    user.press(Qt::Key_Escape);
    EXPECT_EQ(fApresentarUnidade(ws), "");
}

TEST_F(PickListsTest, AssetCategoriesAreListedByNameWithoutTheirRoot)
{
    store.run("insert into ITEM (OID, NOME) values (24144, 'Bens'), (90001, 'Próprio'), (90002, 'Alugado')");
    store.run("insert into CATEGORIA (OID, RSUPER) values (24144, 7), (90001, 24144), (90002, 24144)");
    // The last row makes the root a descendant of itself, and the list must still leave it out.
    store.run("insert into DESCENDENCIA (OID, RSUPER, RSUB) values "
              "(90011, 24144, 90001), (90012, 24144, 90002), (90013, 24144, 24144)");

    // Sorted by name, Alugado comes before Próprio, so the second row is the category that was
    // inserted first.
    user.expectForm("Procura Propriedades").doubleClickCell(1);
    const NamedCategory picked = NomesCategoriaATF(ws, AssetCategory::Property);
    EXPECT_EQ(picked.name, padRight("Próprio", 40));
    EXPECT_EQ(picked.oid, 90001);

    user.press(Qt::Key_Escape);
    const NamedCategory none = NomesCategoriaATF(ws, AssetCategory::Property);
    EXPECT_EQ(none.name, blanks(40));
    EXPECT_EQ(none.oid, 0);

    // Given an OID, the function needs no user and returns the padded name at once.
    EXPECT_EQ(NomesCategoriaATF(ws, Oid{24144}), padRight("Bens", 40));
}

} // namespace
} // namespace korvel::test
