/*
 * Drives the assembly lot form by keys and clicks in its different modes and checks the quotes it
 * lists, its prompts and what it stores. The tests queue the script in user and prompts first and
 * then call open(), which runs the form until the script closes it, normally with Escape. Checks
 * inside the script see the form while it is open, and those after open() read the stored result.
 * The state SITMON shows the progress: '0' waits for assembly, '1' has entered it and '2' is
 * confirmed.
 */
#include "stock/kits/assembly_steps.h"
#include "stock/notes/assembly_notes.h"
#include "stock/stock_test.h"
#include "stock/ui/assembly_lot_form.h"
#include "support/forms/form_driver.h"

namespace korvel::test {
namespace {

// Lot 101 holds order 1005, which waits for its assembly; 1006 joins it here, with a higher value.
class AssemblyLotFormTest : public StockTest {
protected:
    AssemblyLotFormTest()
    {
        store.run("insert into LOTEMONTAGEM (LOTE, NUMPED) values (101, 1006)");
        store.run("update PEDICLICAD set TEMCONJUNTO = 1, SITMON = '0', VALPED = 1500 where NUMPED = 1006");
    }

    // Call it after the script is queued, since run() returns only when the form is closed. The
    // form gets the address of nReservaAcabado, so a test can read there what the user chose.
    void open(int opcao)
    {
        frmlistaorcamentos form{ws, opcao, {.nReservaAcabado = &nReservaAcabado}};
        form.run();
    }

    /// The quote number of each line, and whether it is marked.
    FormDriver& expectListed(const QStringList& lines)
    {
        // The lines are captured by value because the check runs later, inside open(), when the
        // caller's list is gone.
        return user.check([this, lines] {
            const Cursor& list = *user.grid().cursor();
            QStringList shown;
            // Goes by the visible rows in their shown order, so the same check also proves a sort.
            // A marked quote 1005 reads "1005+", an unmarked one "1005".
            for (const int row : list.visibleRows())
                shown << QString::number(list.row(row).integer("NumPed")) + (list.row(row).flag("Marcado") ? "+" : "");
            EXPECT_EQ(shown, lines);
        });
    }
    QString sitMon(int order) { return store.value({"select SITMON from PEDICLICAD where NUMPED = ?", order}).text(); }

    int nReservaAcabado = 1;
    FormDriver user;
};

// Leaving the lot field loads both quotes already marked, so they can be processed at once. After
// success the form is ready for the next lot: the list is empty, the focus is back on the lot and
// the quote field is enabled.
TEST_F(AssemblyLotFormTest, TheLotEntersAssemblyByKeys)
{
    user.expectForm("Entrada para Montagem").expectFocus("Nº do Lote:").type("101\t");
    expectListed({"1005+", "1006+"}).expectText("Aguardando Faturamento");
    user.click("Processa o orçamento escolhido");
    prompts.expect("Confirma montagem?", Answer::Yes);
    prompts.expect("A operação foi finalizada com sucesso.");
    user.expectFocus("Nº do Lote:").check([this] {
        EXPECT_EQ(user.grid().lineCount(), 0);
        EXPECT_TRUE(user.widget("Orçamento:").isEnabled());
    });
    user.press(Qt::Key_Escape);
    open(NMONTAGEM_ESTOQUE);

    EXPECT_EQ(sitMon(1005), "1");
    EXPECT_EQ(sitMon(1006), "1");
}

TEST_F(AssemblyLotFormTest, DecliningKeepsTheListAndAnUnknownLotKeepsTheFocus)
{
    user.expectForm("Entrada para Montagem").type("102\t").expectFocus("Nº do Lote:");
    prompts.expect("Lote não cadastrado!");
    user.check([this] { EXPECT_EQ(user.grid().lineCount(), 0); });
    // Three backspaces remove the refused 102, which was left in the field that kept the focus.
    user.type("\b\b\b101\t").click("Processa o orçamento escolhido");
    prompts.expect("Confirma montagem?", Answer::No);
    expectListed({"1005+", "1006+"}).press(Qt::Key_Escape);
    open(NMONTAGEM_ESTOQUE);
    EXPECT_EQ(sitMon(1005), "0");
}

// In this mode the quotes arrive unmarked, and processing is refused first for want of a marked
// quote and then for want of an employee. Only 1006 is marked in the end, so it alone goes from
// '1' to '2' while 1005 stays as it was.
TEST_F(AssemblyLotFormTest, TheConfirmationNeedsMarkedQuotesAndAnEmployee)
{
    store.run("update PEDICLICAD set SITMON = '1' where NUMPED in (1005, 1006)");
    store.run("insert into CONJCABCAD (FILIAL, NUMPED) values ('01', 1005), ('01', 1006)");
    user.expectForm("Confimar Montagem").type("101\t");
    expectListed({"1005", "1006"}).click("Processa o orçamento escolhido");
    prompts.expect("Nenhum orçamento foi selecionado.");
    // Cell positions count from zero, so this marks the second line, 1006, by its first column.
    user.clickCell(1, 0);
    // A row chosen by its number is marked by Space, and unmarked again.
    user.clickCell(0, 1).type(" ");
    expectListed({"1005+", "1006+"}).type(" ");
    expectListed({"1005", "1006+"}).click("Processa o orçamento escolhido");
    prompts.expect("Informe um funcionário");
    // Down picks an employee, and the click turns off the reservation that began as 1. That is why
    // nReservaAcabado ends as 0 and RESERVACONJUNTO as "N".
    user.expectFocus("Funcionário:").press(Qt::Key_Down).click("Reserva Produto Acabado");
    user.click("Processa o orçamento escolhido").press(Qt::Key_Escape);
    prompts.expect("A operação foi finalizada com sucesso.");
    open(NMONTAGEM_EFETIVAR_APROVAR_TECLAB);

    EXPECT_EQ(sitMon(1005), "1");
    EXPECT_EQ(sitMon(1006), "2");
    EXPECT_EQ(nReservaAcabado, 0);
    EXPECT_EQ(prompts.shown.back().icon, MessageBox::Icon::Information) << "it tells of a success";
    EXPECT_THAT(select("select NUMPED, OIDFUNC from CONJCABCAD order by NUMPED"), ElementsAre("1005|7", "1006|50131"));
    EXPECT_THAT(select("select RESERVACONJUNTO from PEDICLICAD where NUMPED = 1006"), ElementsAre("N"));
}

// The first tab passes over the empty lot field to the quote field. Quote 1006 is refused for its
// SITVEN of '0' and 1005 because it is in a lot; neither reaches the list.
TEST_F(AssemblyLotFormTest, ATypedQuoteReplacesTheListOrIsRefusedWithTheFocusKept)
{
    store.run("update PEDICLICAD set SITVEN = '0' where NUMPED = 1006");
    user.expectForm("Estornar Montagem").type("\t1006\t");
    prompts.expect("Orçamento aguardando liberação!");
    user.expectFocus("Orçamento:").type("\b\b\b\b1005\t");
    prompts.expect("Orçamento se encontra em lote para montagem!");
    user.expectFocus("Orçamento:").check([this] { EXPECT_EQ(user.grid().lineCount(), 0); });
    user.press(Qt::Key_Escape);
    open(NMONTAGEM_ESTORNAR_MONTAGEM);

    // The state changes while the second form is already open, but before the quote is typed, and
    // 1005 is then listed and marked.
    user.expectForm("Estornar Confirmação de Montagem").check([this] {
        store.run("update PEDICLICAD set SITMON = '2' where NUMPED = 1005");
    });
    user.type("\t1005\t");
    expectListed({"1005+"}).press(Qt::Key_Escape);
    open(NMONTAGEM_ESTOONAR_CONFIMACAO);
}

TEST_F(AssemblyLotFormTest, AQuoteIsAssembledAndUndoneAtItsOwnBranchWhicheverTheBoxChose)
{
    // Types quote 1005 without a lot and picks branch 02 in the box, although the quote belongs to
    // 01. Only the entry into assembly asks for confirmation, so the undo must not expect that
    // prompt.
    const auto runOn02 = [this](int opcao, const QString& title) {
        user.expectForm(title).type("\t1005\t2\t");
        expectListed({"1005+"}).click("Processa o orçamento escolhido");
        if (opcao == NMONTAGEM_ESTOQUE)
            prompts.expect("Confirma montagem?", Answer::Yes);
        prompts.expect("A operação foi finalizada com sucesso.");
        user.press(Qt::Key_Escape);
        open(opcao);
        EXPECT_EQ(ws.areas["Filiais"].trimmed("Filial"), "02") << "the box's list is put back";
    };
    // A step that fails puts the list back too.
    wiretap.fail("into NFSAIDACAD");
    user.expectForm("Entrada para Montagem").type("\t1005\t2\t");
    expectListed({"1005+"}).click("Processa o orçamento escolhido");
    prompts.expect("Confirma montagem?", Answer::Yes);
    prompts.expect("");
    prompts.expect("A entrada do orçamento 1005 na montagem não foi gravada.\rNada foi alterado nele.");
    user.press(Qt::Key_Escape);
    open(NMONTAGEM_ESTOQUE);
    EXPECT_EQ(ws.areas["Filiais"].trimmed("Filial"), "02");
    EXPECT_EQ(sitMon(1005), "0");

    runOn02(NMONTAGEM_ESTOQUE, "Entrada para Montagem");
    EXPECT_EQ(sitMon(1005), "1");
    runOn02(NMONTAGEM_ESTORNAR_MONTAGEM, "Estornar Montagem");
    EXPECT_EQ(sitMon(1005), "0");

    const QString branch01 = store.value("select OID from FILIALCAD where FILIAL = '01'").describe();
    // Both notes are at branch 01 in spite of the choice of 02, and the entry note names that
    // branch's own identifier as its supplier.
    EXPECT_THAT(select("select FILIAL, SERIE from NFSAIDACAD where NUMNOTA = '001005'"), ElementsAre("01|OM1"));
    EXPECT_THAT(select("select FILIAL, SERIE, CODFOR from NFENTRACAD where NUMNOTA = '001005'"),
                ElementsAre("01|X01|" + branch01));
    // Compares with the figures taken when the fixture was built: the entry and its undo together
    // leave no stock changed.
    EXPECT_THAT(moves(), IsEmpty());
}

TEST_F(AssemblyLotFormTest, TheListSortsAndHighlightsAsChosen)
{
    store.run("update PEDICLICAD set SITMON = '1' where NUMPED in (1005, 1006)");
    user.expectForm("Estornar Montagem").type("101\t");
    expectListed({"1005", "1006"});
    user.check([this] {
        // The cast is to a reference, so a form of another type throws instead of giving a null
        // pointer.
        auto& form = dynamic_cast<frmlistaorcamentos&>(user.form());
        // The second row of the continuous form is the highlighted one.
        EXPECT_EQ(form.Grid1.colors(form.curPedLote.row(2), 0).background, QColor(0, 128, 128));
        EXPECT_EQ(form.Grid1.colors(form.curPedLote.row(1), 0).background, QColor(Qt::white));

        // The two choices take effect through the call to OrdernarPor(), which here puts 1006
        // before 1005.
        form.cboOrdemPlanilha.choose(3);
        form.opgOrdem.setValue(2);
        form.OrdernarPor();
    });
    expectListed({"1006", "1005"});
    user.check([this] {
        auto& form = dynamic_cast<frmlistaorcamentos&>(user.form());
        // A new order does not move the highlight to other quotes.
        EXPECT_EQ(form.Grid1.colors(form.curPedLote.row(2), 0).background, QColor(0, 128, 128));
        form.cboFormat.choose(0);
        EXPECT_EQ(form.Grid1.colors(form.curPedLote.row(2), 0).background, QColor(Qt::white));
        form.cboFormat.choose(3);
        EXPECT_EQ(form.Grid1.colors(form.curPedLote.row(1), 0).background, QColor(0, 128, 128));
    });
    user.press(Qt::Key_Escape);
    open(NMONTAGEM_ESTORNAR_MONTAGEM);
}

} // namespace
} // namespace korvel::test
