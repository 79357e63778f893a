/*
 * Runs the filter dialog of fFiltro from scripted keys and clicks, then reads what it left behind.
 * The fixture builds the rows in filter and the arguments in call; a test queues forms, keys and
 * checks on user and the expected messages on prompts, then calls open(). The script must be
 * queued before that call, since open() returns after the dialog has ended. Results come back
 * through the same filter, the work areas, the printing options and the printer component, so a
 * second open() in a test starts from the answers of the first.
 */
#include "datalayer/format/check_digits.h"
#include "datalayer/printers.h"
#include "fiscal/printing/print_options.h"
#include "search/ui/filter_dialog.h"
#include "search/validators/registry.h"
#include "support/forms/form_driver.h"
#include "support/store/store_test.h"

#include <QFile>

namespace korvel::test {
namespace {

/// A report of exit invoices asks for a branch, a seller, two dates and a least value.
class FilterDialogTest : public StoreTest {
protected:
    FilterDialogTest()
    {
        // The record is filed under "FAT" and "RESA", the psistema and popcao of the call below,
        // so the dialog starts with device "A" and the file resumo.txt. The two places have to
        // change together.
        OptionTable table{ws, "FAT"};
        table.add("RESA", {.disp = "A", .arqsaida = "resumo.txt"});
        // filter.row() counts from 1 while this vector counts from 0: the seller is row(2) and
        // rows[1]. The two DTEMIS rows are the third and fourth, the numbers handed to
        // vDataFFiltro2, so moving them means changing those arguments too.
        filter.rows = {
            {.pCampo = "FILIAL",
             .pNomCampo = "Filial",
             .pOper = "=",
             .pMudaOper = false,
             .pValor = "  ",
             .pPictur = "'99'",
             .RotValid = "verFilialAutorizada(1)",
             .pTrata = "S",
             .pAbrir = "9"},
            {.pCampo = "CODVEND",
             .pNomCampo = "Vendedor",
             .pOper = "=",
             .pValor = "     ",
             .pPictur = "'99999'",
             .RotValid = "vFiltVendedor",
             .pTrata = "S"},
            {.pCampo = "DTEMIS",
             .pNomCampo = "Data Inicial",
             .pOper = ">=",
             .pValor = Date{},
             .RotValid = R"(vDataFFiltro2(value, "Inicial", 3, 4))",
             .pTrata = "D",
             .pAbrir = "9"},
            {.pCampo = "DTEMIS",
             .pNomCampo = "Data Final",
             .pOper = "<=",
             .pValor = Date{},
             .RotValid = R"(vDataFFiltro2(value, "Final", 3, 4))",
             .pTrata = "D",
             .pAbrir = "9"},
            {.pCampo = "VALCONTAB",
             .pNomCampo = "Valor",
             .pOper = ">=",
             .pValor = Decimal{},
             .pPictur = "'999,999.99'",
             .pTrata = "9"},
        };
        // For branch 01, seller 00003 and the days 1 to 10, just 801 (day 3) and 802 (day 9) fit.
        // Each of the others fails one condition alone: 803 the branch, 804 the seller, 805 with
        // day 12 the end date. A condition lost from the query would therefore show as an extra
        // number.
        for (const auto& [numord, branch, seller, day, value] :
             std::initializer_list<std::tuple<int, const char*, const char*, int, int>>{{801, "01", "00003", 3, 150},
                                                                                        {802, "01", "00003", 9, 2400},
                                                                                        {803, "02", "00003", 5, 900},
                                                                                        {804, "01", "00001", 10, 700},
                                                                                        {805, "01", "00003", 12, 300}})
            store.run({"insert into NFSAIDACAD (NUMORD, FILIAL, NUMNOTA, SERIE, DTEMIS, CODVEND, VALCONTAB) "
                       "values (?, ?, ?, ?, ?, ?, ?)",
                       numord, branch, QString::number(numord), "1", DateTime{Date{2025, 3, day}}, seller,
                       Decimal{value}});
    }

    bool open() { return fFiltro(ws, filter, call); }

    /// Checks the value of the box that has the focus.
    std::function<void()> valueIs(const Value& value)
    {
        // The value is captured by copy because the check runs later, inside open(), when the
        // argument given to valueIs() may already be gone.
        return [this, value] { EXPECT_EQ(user.form().currentField()->value(), value); };
    }

    static constexpr auto caption = "Filtro -> Resumo de Saídas";

    Filter filter;
    // pqtcam1 is the number of rows, so a test that adds or removes rows sets it as well. pcursor1
    // names the work area in which the tests look for the invoices found.
    FilterCall call{.parq1 = "NFSAIDACAD",
                    .pqtcam1 = 5,
                    .pfiltra1 = true,
                    .popcao = "RESA",
                    .psistema = "FAT",
                    .pcaption = " Resumo de Saídas ",
                    .porder1 = "NUMORD",
                    .pcursor1 = "Resumo"};
    FormDriver user;
};

TEST_F(FilterDialogTest, TheUserFillsTheRowsAndGetsTheInvoicesTheyName)
{
    // The "1" does not fill the two-character branch box, so the Tab is needed to leave it, and
    // the value is then completed to "01". F3 on the empty seller box opens the list of sellers.
    user.expectForm(caption).type("1\t").check(valueIs("")).press(Qt::Key_F3);
    user.expectForm("Vendedores").press(Qt::Key_Down).press(Qt::Key_Return);
    // After the Tab that leaves the seller, sixteen digits fill both date boxes, day first:
    // 01032025 and 10032025. A full box passes the focus on by itself, so no Tab stands between
    // them.
    user.expectForm(caption).check(valueIs("00003")).type("\t0103202510032025").press(Qt::ALT | Qt::Key_I);
    ASSERT_TRUE(open());

    // The dates typed day first are written month first here: 10 March becomes '03/10/2025'. The
    // value row was left at zero and adds no condition.
    EXPECT_EQ(filter.filtro, "FILIAL='01' And CODVEND='00003' And DTEMIS>='03/01/2025' And DTEMIS<='03/10/2025'");
    EXPECT_EQ(filter.row(1).pValor, "01");
    EXPECT_EQ(filter.row(2).pOper, "=");
    EXPECT_TRUE(filter.mrepindfil);
    QStringList found;
    for (const Row& invoice : ws.areas["Resumo"])
        found << invoice.trimmed("NUMNOTA");
    EXPECT_EQ(found, (QStringList{"801", "802"}));
    EXPECT_EQ(ws.printing.mdisp, "A");
    EXPECT_TRUE(ws.component<Printers>().isPrinting());
}

TEST_F(FilterDialogTest, AWrongRowKeepsTheFocusUntilItIsRight)
{
    // With this set of authorised branches "01" is accepted and "02" is refused, although invoice
    // 803 shows that the store uses both.
    ws.user.m_sConjuntoFilialAutorizada = "50011";
    prompts.expect("Filial informada não cadastrada ou não autorizada.");
    // A refused branch stays in its box, so two backspaces must make room before "01" fits. The
    // refused seller further down is emptied instead, and the next code can be typed at once.
    user.expectForm(caption).type("02").check(valueIs("02")).type("\b\b01");
    prompts.expect("Código de vendedor inválido");
    user.type("00009").check(valueIs("")).type("00001");
    prompts.expect("Data Final deve ser maior que a Inicial");
    // The start date 10032025 is taken, then the end date 09032025 is refused as the earlier of
    // the two. It stays in the box, which is why the next step selects it all with Ctrl+A before
    // typing over it.
    user.type("1003202509032025").check(valueIs(Date{2025, 3, 9}));
    // The zero value shows that the focus has reached the fifth row. Enter on this last row
    // confirms the dialog, without the access key that the other tests use.
    user.press(Qt::CTRL | Qt::Key_A).type("11032025").check(valueIs(Decimal{})).press(Qt::Key_Return);
    ASSERT_TRUE(open());
    EXPECT_EQ(filter.row(2).pValor, "00001");
    QStringList found;
    for (const Row& invoice : ws.areas["Resumo"])
        found << invoice.trimmed("NUMNOTA");
    EXPECT_EQ(found, QStringList{"804"});
}

TEST_F(FilterDialogTest, ConfirmingChecksEveryRowAgain)
{
    // The unknown seller is put straight into the row and no key ever passes through its box, so
    // just the check made on confirming can find it.
    filter.row(2).pValor = "00009";
    prompts.expect("Código de vendedor inválido");
    user.expectForm(caption).press(Qt::ALT | Qt::Key_I).check(valueIs("")).press(Qt::Key_Escape);
    EXPECT_FALSE(open());
}

TEST_F(FilterDialogTest, CancellingByKeyOrMouseReturnsFalseAndWritesNothing)
{
    // Both passes share one workstation and one filter. Anything the first cancelling left open,
    // printed or written would still be there to fail the second.
    for (const bool byMouse : {false, true}) {
        SCOPED_TRACE(byMouse ? "mouse" : "key");
        user.expectForm(caption).type("1\t00003");
        byMouse ? user.click("Cancelar") : user.press(Qt::Key_Escape);
        EXPECT_FALSE(open());
        EXPECT_FALSE(ws.areas.isOpen("Resumo"));
        EXPECT_FALSE(ws.component<Printers>().isPrinting());
        EXPECT_FALSE(QFile::exists(ws.path("resumo.txt")));
        EXPECT_FALSE(ws.printing.maxbtnimp);
        EXPECT_TRUE(filter.filtro.isEmpty());
    }
}

TEST_F(FilterDialogTest, ConfirmingOpensNoMultipleSelectionAgain)
{
    int selections = 0;
    // This check is registered under the name that the row's RotValid calls and counts its calls.
    // Leaving the full seller box calls it once; confirming, which checks the ordinary rows again,
    // must leave the count at 1.
    ws.component<FilterValidators>().add(std::vector<FilterValidatorRow>{
        {"ListaMultipla", [&selections](FilterCheck&, CheckArguments) { return ++selections > 0; }}});
    filter.row(2).RotValid = R"(ListaMultipla(value, "VENDEDOR"))";
    filter.row(2).pAbrir = "9";
    user.expectForm(caption).type("\t00003").press(Qt::ALT | Qt::Key_I);
    ASSERT_TRUE(open());
    EXPECT_EQ(selections, 1);
}

TEST_F(FilterDialogTest, FromAMultipleSelectionRowImprimirPassesTheFocusOnOrBackToTheLastRow)
{
    int selections = 0;
    bool chosen = false;
    // As the report's guard does, only the first "S" opens the selection.
    const auto choose = [&](FilterCheck&, CheckArguments) {
        // std::exchange gives back the former value of chosen while setting it, so the first call
        // adds 1 and later calls add 0 until a test sets chosen to false again.
        selections += !std::exchange(chosen, true);
        return true;
    };
    ws.component<FilterValidators>().add(std::vector<FilterValidatorRow>{{"ListaMultipla", choose}});
    filter.rows.push_back({.pNomCampo = "Seleciona Vendedores",
                           .pValor = "N",
                           .pPictur = "'!'",
                           .RotValid = R"(ListaMultipla(value, "VENDEDOR"))",
                           .pTrata = "*",
                           .pAbrir = "9"});
    // The count must include the added row, and pcampofoco puts the focus on it at opening. That
    // is why the scripts below type "S" without moving there first.
    call.pqtcam1 = 6;
    call.pcampofoco = 6;
    // As in the programs, the full box waits for its Enter.
    ws.component<Keyboard>().confirm = true;

    // The Enter that leaves the last row opens its selection and brings the focus back to it; the next one prints.
    user.expectForm(caption).type("S").press(Qt::Key_Return).check(valueIs("S"));
    user.check([this] { EXPECT_FALSE(ws.component<Printers>().isPrinting()); }).press(Qt::Key_Return);
    ASSERT_TRUE(open());
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(filter.row(6).pValor, "S");

    // So does the access key, and a new answer brings the focus back once more.
    selections = 0;
    chosen = false;
    // The first open() stored "S" in the row. Without going back to "N", and without clearing
    // chosen, there would be no new answer to open the selection.
    filter.row(6).pValor = "N";
    user.expectForm(caption).type("S").press(Qt::ALT | Qt::Key_I).check(valueIs("S")).press(Qt::ALT | Qt::Key_I);
    ASSERT_TRUE(open());
    EXPECT_EQ(selections, 1);

    // Before another row the focus goes on to it, and only then does Imprimir print.
    selections = 0;
    chosen = false;
    filter.row(6).pValor = "N";
    // The answer is reset just above while the selection is still row(6). The swap of rows[4] and
    // rows[5] then makes it row 5 and the value row 6, hence the new pcampofoco.
    std::swap(filter.rows[4], filter.rows[5]);
    call.pcampofoco = 5;
    user.expectForm(caption).type("S").press(Qt::ALT | Qt::Key_I).check(valueIs(Decimal{})).press(Qt::ALT | Qt::Key_I);
    ASSERT_TRUE(open());
    EXPECT_EQ(selections, 1);
}

TEST_F(FilterDialogTest, AFailingQueryEndsTheDialogAsCancelled)
{
    // A statement containing this text fails, and the message expected next contains the same
    // text. The branch typed is valid, so the query is what ends the dialog.
    wiretap.fail("from NFSAIDACAD where");
    prompts.expect("from NFSAIDACAD where");
    user.expectForm(caption).type("1\t").press(Qt::ALT | Qt::Key_I);
    EXPECT_FALSE(open());
    EXPECT_FALSE(ws.component<Printers>().isPrinting());
}

TEST_F(FilterDialogTest, CodeRowsOfOlderScreensRefuseWhatTheStoreDoesNotKnow)
{
    ws.company.mDvProduto = "S";
    // mmoedacum holds the currencies 01 and 03: further down "2" is refused as "02" and "3" is
    // accepted as "03".
    filter.variables = {{"mmoedacum", "01  03    "}, {"faixagrp", "150AB250CD"}};
    filter.rows = {
        {.pCampo = "CFO",
         .pNomCampo = "CFOP",
         .pValor = blanks(4),
         .RotValid = "vcfo(value, 0, 0, 0, 0, 1, 0, 1)",
         .pAbrir = "9"},
        {.pCampo = "TPO",
         .pNomCampo = "TPO",
         .pValor = blanks(3),
         .RotValid = R"(vtpo(value, 0, 0, 1, "AC", "B"))",
         .pAbrir = "9"},
        {.pCampo = "CODPRO",
         .pNomCampo = "Produto",
         .pValor = blanks(6),
         .RotValid = "vcoddig(value, 0, 0, 1, 1)",
         .pAbrir = "9"},
        {.pCampo = "MOEDA", .pNomCampo = "Moeda", .pValor = blanks(2), .RotValid = "vmoeacum"},
        {.pCampo = "MLINHA12",
         .pNomCampo = "Observação",
         .pValor = blanks(20),
         .RotValid = "vbranco(value, 4, 0)",
         .pAbrir = "9"},
    };
    // Assigning a whole FilterCall puts the members not named here back to their defaults, the
    // table, order and cursor names among them. This test is about the checks of the rows.
    call = {.pqtcam1 = 5, .popcao = "RESA", .psistema = "FAT", .pcaption = " Resumo de Saídas "};
    // Dig() supplies the sixth character, the check digit, so the code passes the digit check that
    // mDvProduto turns on and can be looked up in the store.
    const QString product = "00011" + Dig("00011");

    // Each refusal is queued just before the keys that cause it. The operation code and TPO boxes
    // come back empty, so the next try is typed directly; the product and currency boxes keep the
    // zero-filled value ("1234" becomes "001234") and need Ctrl+A first.
    prompts.expect("C.F.O.P Invalido");
    user.expectForm(caption).type("5102").check(valueIs(""));
    prompts.expect("C.F.O.P nao cadastrado");
    user.type("1999").check(valueIs("")).type("1102");
    prompts.expect("TPO inválido!");
    user.press(Qt::Key_Tab).check(valueIs(""));
    prompts.expect("Tipo de Operação não cadastrada!");
    user.type("999").check(valueIs(""));
    prompts.expect("Subgrupo inválido!");
    user.type("201").check(valueIs("")).type("101");
    prompts.expect("Digito Invalido");
    user.type("1234\t").check(valueIs("001234"));
    prompts.expect("Produto nao cadastrado");
    user.press(Qt::CTRL | Qt::Key_A).type("1236\t").check(valueIs("001236"));
    user.press(Qt::CTRL | Qt::Key_A).type(product + "\t");
    prompts.expect("Não existe arquivo de acumuladores para esta moeda!");
    user.type("2\t").check(valueIs("02")).press(Qt::CTRL | Qt::Key_A).type("3\t").press(Qt::Key_Tab);
    user.press(Qt::ALT | Qt::Key_I);
    ASSERT_TRUE(open());

    // The checks also leave results in variables that the report reads. The 12 in nlinha matches
    // the number that ends the field name MLINHA12.
    EXPECT_EQ(filter.variable("mcfo"), "1102");
    EXPECT_EQ(filter.row(2).pValor, "101");
    EXPECT_EQ(filter.variable("ponteiro"), Decimal{1});
    EXPECT_EQ(filter.row(3).pValor, product);
    EXPECT_EQ(filter.variable("mcodinterno").text().trimmed(), "ARG-AC1-20");
    EXPECT_EQ(filter.row(4).pValor, "03");
    EXPECT_EQ(filter.variable("nlinha"), Decimal{12});
    EXPECT_EQ(filter.variable("escape"), false);
}

TEST_F(FilterDialogTest, ALongCodeIsZeroFilledByItsDigitsInABoxAsWideAsItsColumn)
{
    // The operation type of an invoice is kept in 30 characters, and a box without a mask or a value takes as many.
    filter.rows = {
        {.pCampo = "TPO", .pNomCampo = "Tipo", .pOper = "=", .pValor = "", .RotValid = "vFiltObr", .pTrata = "S"}};
    call.pqtcam1 = 1;
    // Forty digits are typed and the first thirty are kept. In the second opening the box still
    // holds them, so Ctrl+A comes first; twenty digits then get ten zeros in front. Thirty digits
    // exceed a 64-bit integer, so the filling has to work on the text.
    user.expectForm(caption).type(QString{"1234567890"}.repeated(4)).press(Qt::ALT | Qt::Key_I);
    ASSERT_TRUE(open());
    EXPECT_EQ(filter.row(1).pValor, "123456789012345678901234567890");

    user.expectForm(caption).press(Qt::CTRL | Qt::Key_A).type("12345678901234567890").press(Qt::ALT | Qt::Key_I);
    ASSERT_TRUE(open());
    EXPECT_EQ(filter.row(1).pValor, "000000000012345678901234567890");
    EXPECT_EQ(filter.filtro, "TPO='000000000012345678901234567890'");
}

TEST_F(FilterDialogTest, ADialogWithoutRowsShowsOnlyItsButtons)
{
    filter.rows.clear();
    call.pqtcam1 = 0;
    call.pcaption.reset();
    user.expectForm("Filtro ").check([this] {
        QStringList buttons;
        for (const Field* field : fieldsOf(user.form()))
            if (const auto* button = dynamic_cast<const QPushButton*>(&field->widget()))
                buttons << button->text();
        EXPECT_EQ(buttons.size(), std::ssize(fieldsOf(user.form())));
        EXPECT_EQ(buttons.join(' '), "&Parâmetros &Imprimir &Cancelar");
    });
    user.press(Qt::Key_Return);
    EXPECT_TRUE(open());
    EXPECT_FALSE(ws.areas.isOpen("Resumo"));
}

TEST_F(FilterDialogTest, AFileWithoutANameKeepsTheDialogOpen)
{
    {
        // The block ends the life of the table object before the dialog opens. The stored options
        // name device "A" but no file, which is the case to be refused.
        OptionTable table{ws, "FAT"};
        table.find("RESA");
        table.store({.disp = "A"});
    }
    call.preport = true;
    prompts.expect("Relatório em arquivo, este tem que ser especificado!");
    // The second expectForm() finds the same dialog in front after the message, and Escape is then
    // needed to end it.
    user.expectForm(caption).press(Qt::ALT | Qt::Key_I).expectForm(caption).press(Qt::Key_Escape);
    EXPECT_FALSE(open());
}

TEST_F(FilterDialogTest, AStoredPrinterTakesThePortOfTheInstalledOneItsNameBeginsWith)
{
    {
        OptionTable table{ws, "FAT"};
        table.find("RESA");
        table.store({.disp = "P", .impsaida = "CHK2 (balcão)"});
    }
    // The check has to run while the form is open, since it reads the printer chosen at opening.
    // The stored name goes on after "CHK2", so comparing whole names would miss the port.
    user.expectForm(caption)
        .check([this] {
            EXPECT_EQ(ws.printing.mimpsaida, "CHK2 (balcão)");
            EXPECT_EQ(ws.printing.mportimpsaida, "CHK2:");
        })
        .press(Qt::Key_Escape);
    EXPECT_FALSE(open());
}

TEST_F(FilterDialogTest, OracleSeesDatesWithoutTimeOnlyWhileTheDialogIsOpen)
{
    ws.server.sServidor = "ORACLE";
    wiretap.recordOnly();
    user.expectForm(caption).press(Qt::Key_Escape);
    // The result is of no interest here; the statements recorded are. The last one to set the date
    // format must bring the time of day back, or later statements of the session would lose it.
    open();
    const QStringList formats = wiretap.textsWith("NLS_DATE_FORMAT");
    ASSERT_EQ(formats.size(), 6);
    EXPECT_TRUE(formats.back().contains("HH24:MI:SS"));
}

} // namespace
} // namespace korvel::test
