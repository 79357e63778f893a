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
        OptionTable table{ws, "FAT"};
        table.add("RESA", {.disp = "A", .arqsaida = "resumo.txt"});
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
        return [this, value] { EXPECT_EQ(user.form().currentField()->value(), value); };
    }

    static constexpr auto caption = "Filtro -> Resumo de Saídas";

    Filter filter;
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
    user.expectForm(caption).type("1\t").check(valueIs("")).press(Qt::Key_F3);
    user.expectForm("Vendedores").press(Qt::Key_Down).press(Qt::Key_Return);
    user.expectForm(caption).check(valueIs("00003")).type("\t0103202510032025").press(Qt::ALT | Qt::Key_I);
    ASSERT_TRUE(open());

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
    ws.user.m_sConjuntoFilialAutorizada = "50011";
    prompts.expect("Filial informada não cadastrada ou não autorizada.");
    user.expectForm(caption).type("02").check(valueIs("02")).type("\b\b01");
    prompts.expect("Código de vendedor inválido");
    user.type("00009").check(valueIs("")).type("00001");
    prompts.expect("Data Final deve ser maior que a Inicial");
    user.type("1003202509032025").check(valueIs(Date{2025, 3, 9}));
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
    filter.row(2).pValor = "00009";
    prompts.expect("Código de vendedor inválido");
    user.expectForm(caption).press(Qt::ALT | Qt::Key_I).check(valueIs("")).press(Qt::Key_Escape);
    EXPECT_FALSE(open());
}

TEST_F(FilterDialogTest, CancellingByKeyOrMouseReturnsFalseAndWritesNothing)
{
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
    ws.component<FilterValidators>().add(std::vector<FilterValidatorRow>{
        {"ListaMultipla", [&selections](FilterCheck&, CheckArguments) { return ++selections > 0; }}});
    filter.row(2).RotValid = R"(ListaMultipla(value, "VENDEDOR"))";
    filter.row(2).pAbrir = "9";
    user.expectForm(caption).type("\t00003").press(Qt::ALT | Qt::Key_I);
    ASSERT_TRUE(open());
    EXPECT_EQ(selections, 1);
}

TEST_F(FilterDialogTest, AFailingQueryEndsTheDialogAsCancelled)
{
    wiretap.fail("from NFSAIDACAD where");
    prompts.expect("from NFSAIDACAD where");
    user.expectForm(caption).type("1\t").press(Qt::ALT | Qt::Key_I);
    EXPECT_FALSE(open());
    EXPECT_FALSE(ws.component<Printers>().isPrinting());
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
        OptionTable table{ws, "FAT"};
        table.find("RESA");
        table.store({.disp = "A"});
    }
    call.preport = true;
    prompts.expect("Relatório em arquivo, este tem que ser especificado!");
    user.expectForm(caption).press(Qt::ALT | Qt::Key_I).expectForm(caption).press(Qt::Key_Escape);
    EXPECT_FALSE(open());
}

TEST_F(FilterDialogTest, OracleSeesDatesWithoutTimeOnlyWhileTheDialogIsOpen)
{
    ws.server.sServidor = "ORACLE";
    wiretap.recordOnly();
    user.expectForm(caption).press(Qt::Key_Escape);
    open();
    const QStringList formats = wiretap.textsWith("NLS_DATE_FORMAT");
    ASSERT_EQ(formats.size(), 6);
    EXPECT_TRUE(formats.back().contains("HH24:MI:SS"));
}

} // namespace
} // namespace korvel::test
