/*
 * Drives the budget search dialog by keyboard and mouse and checks which budgets it lists and
 * which number Loc_orc returns. Steps queued on user wait until Loc_orc opens the form, so a test
 * changes the store, queues its script and makes the call last. Several searches can share one
 * opening of the dialog, and filters set for one of them stay for the next. A return of 0 means
 * that nothing was chosen.
 */
#include "comum/budget_search.h"
#include "datalayer/sql/legacy_tables.h"
#include "support/forms/form_driver.h"
#include "support/store/store_test.h"

#include <QLayout>
#include <QScrollBar>

namespace korvel::test {
namespace {

class BudgetSearchTest : public StoreTest {
protected:
    // Column 1 holds the budget number. The numbers are joined in grid order, so the sequence is
    // checked too, and an empty string stands for an empty grid.
    FormDriver& expectListed(const QString& numbers)
    {
        // numbers is copied into the lambda because the check runs later, when the caller's string
        // may be gone.
        return user.click("Localizar").check([this, numbers] {
            QStringList listed;
            for (int line = 0; line < user.grid().lineCount(); ++line)
                listed << user.grid().cellText(line, 1);
            EXPECT_EQ(listed.join(' '), numbers);
        });
    }

    /// Opens the dialog, searches with the filters that it starts with, and cancels.
    void expectFound(const BudgetSearch& search, const QString& numbers)
    {
        expectListed(numbers).press(Qt::Key_Escape);
        EXPECT_EQ(Loc_orc(ws, search), 0);
    }

    // The columns text is pasted into the statement as it is, and only the budget number is bound,
    // so callers write their own SQL quotes.
    void change(int budget, const QString& columns)
    {
        store.run({"update PEDICLICAD set " + columns + " where NUMPED = ?", budget});
    }

    /// Goes to a list by the keyboard, since a click would open it.
    FormDriver& at(const QString& label)
    {
        return user.check([this, label] { user.form().moveTo(user.field(label)); });
    }

    FormDriver user;
};

TEST_F(BudgetSearchTest, TheCheckoutGetsTheReleasedBudgetsThatNobodyHolds)
{
    // Either of these two changes takes its budget off the list. The two times further down show
    // that lines are ordered by date and time, not by number: 1005 at 08:00 comes before 1001 at
    // 09:00.
    change(1003, "SITMANUT = '8'");
    change(1006, "CODCLIE = 0");
    change(1005, "DTPEDIDO = '20250310 08:00'");
    change(1001, "DTPEDIDO = '20250310 09:00'");

    user.expectForm("Pesquisar tabela de orçamentos...").check([&] {
        EXPECT_FALSE(user.widget("Situação:").isEnabled());
    });
    // 1002 is worth 3.000,00 and 1001 227,00, which leaves 898,00 for 1005.
    expectListed("1002 1005 1001").expectText("Foram encontrados 3 registros no valor total de 4.125,00");
    user.check([&] {
        QStringList cells;
        for (int column = 0; column < 8; ++column)
            cells << user.grid().cellText(0, column);
        EXPECT_EQ(cells.join('|'), "01|1002|10/03/2025|Construtora Serra Azul|3.000,00|Aguardando Faturamento|"
                                   "Rafael Antunes Melo|Não depende de Montagem");
        EXPECT_EQ(user.grid().cellText(1, 7), "Em Lote");
    });
    // After a search the focus is on Ok with the first line current, so Return alone takes 1002.
    user.expectFocus("Ok").press(Qt::Key_Return);
    EXPECT_EQ(Loc_orc(ws, {"1"}), 1002);

    // A double click takes the line under the pointer without Ok; row 2 is the third line, 1001.
    user.click("Localizar").doubleClickCell(2, 3);
    EXPECT_EQ(Loc_orc(ws, {"1"}), 1001);
}

TEST_F(BudgetSearchTest, EveryColumnStaysInSightOnANarrowDisplay)
{
    for (const int displayWidth : {1024, 1280}) {
        SCOPED_TRACE(displayWidth);
        user.click("Localizar").check([this, displayWidth] {
            tform& dialog = user.form();
            dialog.resize(displayWidth * 95 / 100, dialog.height()); // the size it opens at on that display
            // Applies the layout at once, so that the column positions read below belong to the
            // new width, for example 972 pixels for a display of 1024.
            dialog.layout()->activate();
            const Grid& grid = user.grid();
            const int last = grid.model()->columnCount() - 1;
            EXPECT_EQ(grid.model()->columnCount(), 8);
            // The right edge of the last column has to lie within the viewport.
            EXPECT_LE(grid.columnViewportPosition(last) + grid.columnWidth(last), grid.viewport()->width());
            EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0);
        });
        user.press(Qt::Key_Escape);
        Loc_orc(ws, {"1"});
    }
}

TEST_F(BudgetSearchTest, NothingIsChosenBeforeASearchAfterAFailedOneOrOnClosing)
{
    user.click("Ok");
    EXPECT_EQ(Loc_orc(ws, {}), 0);

    // Lines are listed here, yet closing the window still chooses none of them.
    user.click("Localizar").closeWindow();
    EXPECT_EQ(Loc_orc(ws, {}), 0);

    prompts.allow("");
    // The failure is set up inside the script, after the first search, so that only the second one
    // fails. The lines of the first must then be gone, and Ok has nothing to return.
    user.click("Localizar").check([&] { wiretap.fail("PEDICLICAD"); });
    expectListed("").click("Ok");
    EXPECT_EQ(Loc_orc(ws, {}), 0);
}

TEST_F(BudgetSearchTest, ANameIsACustomersOrElseTheOneTypedOnABudget)
{
    // 1002 has a customer record, so the name typed on it is ignored; 1004 is found by its typed
    // name.
    change(1004, "RAZAOCLI = 'Zeca Pedreiro'");
    change(1002, "RAZAOCLI = 'Zeca Construções'");

    user.type("Maria");
    expectListed("1001").expectText("Foi encontrado 1 registro no valor total de 227,00");
    // The prompt says only that no customer matches. The text stays in the field and the search
    // goes on with it.
    prompts.expect("Valor digitado não encontrado!");
    at("Cliente:").type("Zeca\t").expectFocus("Data:");
    expectListed("1004").click("Ok");
    EXPECT_EQ(Loc_orc(ws, {}), 1004);
}

TEST_F(BudgetSearchTest, TheDatesStartTodayAndTakeInWholeDays)
{
    store.setParameter("ORCAMENTO_COM_SUPERVISAO", "N");
    // The other budgets move to the 11th, outside the range. 1001 falls on the last second of
    // today, the 10th, and is still found, so the end date covers its whole day.
    store.run("update PEDICLICAD set DTPEDIDO = '20250311'");
    change(1001, "DTPEDIDO = '20250310 23:59:59'");
    change(1002, "DTPEDIDO = '20250309 23:59:59'");

    expectListed("1001");
    at("Data:").type("09032025");
    expectListed("1002 1001");
    // A start on the 12th lies after the end on the 10th. Each message comes once, and searching
    // with the reversed range finds nothing.
    prompts.expect("Data Inicial Maior que a Data Final!");
    prompts.expect("Data Final Menor que a Data Inicial!");
    at("Data:").type("12032025").expectFocus("até");
    expectListed("").expectText("Nenhum registro foi encontrado!").click("Ok");
    EXPECT_EQ(Loc_orc(ws, {}), 0);
}

TEST_F(BudgetSearchTest, TheListsNarrowTheSearch)
{
    change(1003, "TEMCONJUNTO = 1");

    expectListed("1001 1002 1003 1004 1005 1006");
    // One letter picks the seller, and the filters add up: R leaves 1002 and 1004, and the
    // situation then leaves 1004.
    at("Vendedor:").type("R");
    expectListed("1002 1004");
    at("Situação:").press(Qt::Key_Down).press(Qt::Key_Down);
    expectListed("1004");
    // Delete empties a list. 1003 was not among the lines for R, so its return shows that the
    // earlier filters are gone.
    at("Situação:").press(Qt::Key_Delete).type("\t").press(Qt::Key_Delete).type("\t").press(Qt::Key_Down);
    expectListed("1003").expectText("Aguardando Montagem");
    at("Situação Montagem:").press(Qt::Key_Down);
    expectListed("1005").click("Cancelar");
    EXPECT_EQ(Loc_orc(ws, {}), 0);

    store.setParameter("ORCAMENTO_COM_CONJUNTO", "N");
    user.check([&] { EXPECT_EQ(user.grid().model()->columnCount(), 7); });
    expectFound({"0"}, "1004");
}

TEST_F(BudgetSearchTest, TheCallerChoosesSituationsBranchAndKindOfExit)
{
    change(1003, "TPO = '801'");
    change(1005, "SITVEN = '3'");

    // Each character is a situation of its own: 0 brings 1004 and 3 brings 1005.
    expectFound({"03"}, "1004 1005");
    expectFound({"Z"}, "");
    // Checked budgets are found only where CONFERIR_PEDIDO is on, as a later test sets it.
    expectFound({checkedBudgets}, "");
    expectFound({.pTipoSaida = "OUT"}, "1003");
    expectFound({.pTipoSaida = "TRA"}, "1006");
    expectFound({.pcFilialPed = "02"}, "1007");
    // The main caption alone narrows the result: situation 1 is asked for too, but only the budget
    // in situation 0 is left.
    prompts.mainCaption = "Vantrel - CREDIÁRIO";
    expectFound({"01"}, "1004");
}

TEST_F(BudgetSearchTest, WhereGoodsAreCheckedTheCheckedBudgetsComeFirst)
{
    store.setParameter("CONFERIR_PEDIDO", "S");
    for (const auto& [budget, situation] : {std::pair{1002, 1}, {1003, 3}, {1005, 4}, {1006, 6}})
        change(budget, "SITCONF = " + QString::number(situation));

    // These steps wait for the dialog that expectFound opens below with checkedBudgets, so both
    // searches happen in one opening. Up changes the situation and swaps one group for the other.
    expectListed("1001 1003 1005");
    at("Situação:").press(Qt::Key_Up);
    expectFound({checkedBudgets}, "1002 1006");
}

TEST_F(BudgetSearchTest, AManagerSeesTheTeamAndASellerOnlyTheirOwn)
{
    change(1005, "CODVEND = '00004'");
    // 00004 is not in the team of 00001, so 1005 drops out; 00004 itself sees all six.
    expectFound({.gGerenteVendedores = "00001"}, "1001 1002 1003 1004 1006");
    expectFound({.gGerenteVendedores = "00004"}, "1001 1002 1003 1004 1005 1006");

    Cursor& sellers = legacyTable(ws, "Vendedo.Cad");
    // With an empty manager code, the row on which the seller table stands says who is searching.
    // The search has to give the table back with the same row, filter and order.
    sellers.locate("CODVEND", "00002");
    user.check([&] { EXPECT_FALSE(user.widget("Vendedor:").isEnabled()); });
    expectFound({.gGerenteVendedores = ""}, "1002 1004");
    EXPECT_EQ(sellers.trimmed("CODVEND"), "00002");
    EXPECT_EQ(sellers.visibleCount(), 4);
    EXPECT_EQ(sellers.order(), 0);

    // No such seller exists, and the result is then empty rather than unfiltered.
    sellers.locate("CODVEND", "99999");
    expectFound({.gGerenteVendedores = ""}, "");
}

TEST_F(BudgetSearchTest, AnInvoicedBudgetIsOfferedWhereItStillHasItemsToInvoice)
{
    struct Item {
        const char* sold;
        const char* collected;
        const char* transferred;
        int direct, collectionNote, transferNote, invoiced;
        bool isOpenHere;
    };
    change(1001, "SITVEN = '2'");
    // The search is made from branch 01. Its own sale stays open until invoiced. As collecting
    // branch it has a direct item open until the collection note exists, and as transferring
    // branch only once that note exists. An item it sold for collection elsewhere opens when the
    // last note is there, unless invoicing is direct.
    for (const Item& item : {Item{"01", "  ", "  ", 0, 0, 0, 0, true},
                             {"01", "  ", "  ", 0, 0, 0, 1, false},
                             {"02", "01", "  ", 1, 0, 0, 0, true},
                             {"02", "01", "  ", 1, 9, 0, 0, false},
                             {"02", "03", "01", 1, 9, 0, 0, true},
                             {"02", "03", "01", 1, 0, 0, 0, false},
                             {"01", "02", "  ", 0, 9, 0, 0, true},
                             {"01", "02", "  ", 1, 9, 0, 0, false},
                             {"01", "02", "03", 0, 9, 9, 0, true},
                             {"01", "02", "03", 0, 9, 0, 0, false}}) {
        store.run({"update ITEMCLICAD set FILIAL = ?, FILIALRETIRADA = ?, FILIALTRANSFERENCIA = ?,"
                   " FATURAMENTODIRETO = ?, NUMORDRET = ?, NUMORDTRANSF = ?, SITFAT = ? where NUMPED = 1001",
                   item.sold, item.collected, item.transferred, item.direct, item.collectionNote, item.transferNote,
                   item.invoiced});
        expectFound({.pSitVen = "2", .tlItensEmAberto = true}, item.isOpenHere ? "1001" : "");
    }
    // With every item invoiced, 1004 is still listed, so the item check does not hold back a
    // budget in situation 0.
    store.run("update ITEMCLICAD set SITFAT = 1");
    expectFound({.pSitVen = "0", .tlItensEmAberto = true}, "1004");
}

} // namespace
} // namespace korvel::test
