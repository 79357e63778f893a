/*
 * Plays a user against Procura, the search dialog over a cursor. A test first queues keys, clicks
 * and checks with the driver, because the call to search() or Procura blocks until the dialog
 * closes; the steps then play inside that call. The dialog works on the fixture's own products
 * cursor, so the row and the order left by one search are where the next one in the same test
 * begins.
 */
#include "framework/form_test.h"

namespace korvel::test {
namespace {

class ProcuraTest : public FormTest {
protected:
    ProcuraTest()
    {
        products.addIndex("CODPRO", {"CODPRO"});
        // The key is in capitals and the typed text has to be brought to the same form: "to" finds
        // Torneira.
        products.addIndex({"DESCR", "UPPER(DESCR)", [](const Record& row) { return row.text("DESCR").toUpper(); }});
        products.addIndex("ENTRADA", {"ENTRADA"});
        products.addIndex("FILIAL", {"FILIAL", "ENTRADA", "CODPRO"});
        products.setOrder(1);
        products.goTo(4);
    }

    /// The name of the chosen product.
    QString search()
    {
        // Each column marked true has an index above that starts with it; PRECO is marked false
        // and has none.
        const bool isChosen = Procura(ws, products, "Produtos",
                                      {{"CODPRO", "Có\\<digo", true},
                                       {"DESCR", "\\<Nome", true},
                                       {"PRECO", "Preço", false, "99,999.99"},
                                       {"ENTRADA", "\\<Entrada", true},
                                       {"FILIAL,ENTRADA,CODPRO", "\\<Filial", true}});
        return isChosen ? products.trimmed("DESCR") : "cancelled";
    }
};

TEST_F(ProcuraTest, TypedKeyAndEnterChooseTheRow)
{
    user.expectForm("Produtos").expectFocus("Código:").type("15\n");
    EXPECT_EQ(search(), "Cimento");

    user.type("16\n");
    EXPECT_EQ(search(), "Areia") << "the next code, 90";

    user.press(Qt::ALT | Qt::Key_N).expectFocus("Nome:").type("to\n");
    EXPECT_EQ(search(), "Torneira");
    EXPECT_EQ(products.order(), 2);

    // "c" stops at Cimento, and Down goes one further in name order, to Tinta acrílica.
    user.expectFocus("Nome:").type("c\t").press(Qt::Key_Down).type("\n");
    EXPECT_EQ(search(), "Tinta acrílica");
}

TEST_F(ProcuraTest, DateKeyCompletesOnlyAShortYear)
{
    ws.program.mAnoTol = ws.program.yearWindow = 24;
    // Six digits leave the century to the year window of 24; the eight digits further down carry
    // 1905 in full, and the window must not touch it.
    user.click("Entrada").type("300624\n");
    EXPECT_EQ(search(), "Cimento");

    user.type("01021905\n");
    EXPECT_EQ(search(), "Torneira");
}

TEST_F(ProcuraTest, AmountIsSoughtAsItIsShown)
{
    products.removeIndexes();
    products.addIndex("PRECO", {"PRECO"});
    user.type("1.234,50\n");
    EXPECT_TRUE(Procura(ws, products, "Produtos", {{"PRECO", "Preço", true, "99,999.99"}}));
    EXPECT_EQ(products.number("PRECO"), 1234.5_d);
}

TEST_F(ProcuraTest, CompoundKeyJoinsTheBoxesUpToTheOneLeft)
{
    user.click("Filial").type("2\n");
    EXPECT_EQ(search(), "Torneira");

    // The date needs no Tab, because its eighth digit fills the box and moves the focus to Código.
    // From there two Ups lead back to Filial.
    user.type("2\t01022005").expectFocus("Código:").check([&] { EXPECT_EQ(products.rowNumber(), 1); });
    user.press(Qt::Key_Up)
        .press(Qt::Key_Up)
        .type("1\t01022005"
              "91\n");
    EXPECT_EQ(search(), "Cimento") << "the row after 001, 01/02/2005, 000090";
}

TEST_F(ProcuraTest, CancellingReturnsToTheRowOfTheStart)
{
    user.type("7\t").press(Qt::Key_Escape).clickCell(0).click("Cancelar");
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(search(), "cancelled");
        EXPECT_EQ(products.rowNumber(), 4);
    }
}

TEST_F(ProcuraTest, KeyBeyondTheLastRowKeepsTheDialogOpen)
{
    user.type("999\n").expectFocus("Código:").doubleClickCell(1);
    EXPECT_EQ(search(), "Cimento");
}

TEST_F(ProcuraTest, HiddenRowsAreNeitherShownNorFound)
{
    products.goTo(2);
    // Row 2 is Cimento, so 15 now leads to the next code, Areia.
    products.markDeleted();
    user.check([&] { EXPECT_EQ(user.grid().lineCount(), 3); }).type("15\n");
    EXPECT_EQ(search(), "Areia");

    products.setFilter([](const Record&) { return false; });
    prompts.expect("Não há registros para pesquisar!");
    EXPECT_EQ(search(), "cancelled");
}

TEST_F(ProcuraTest, FindButtonOfARegisterAddsTheSearchedColumnsAndOffersNoKeys)
{
    ws.menu.lCadastroSPT = true;
    tedittext code{ws}, name{ws}, branch{ws};
    // The name differs in case from the CODPRO given to Procura and still counts as the same
    // column: two are shown, CODPRO and DESCR, while FILIAL stays out for want of SQLFiltrouCol.
    code.sqlcoluna = "codpro";
    name.sqlcoluna = "DESCR";
    branch.sqlcoluna = "FILIAL";
    code.SQLFiltrouCol = name.SQLFiltrouCol = true;
    tbutton find{ws, "Procurar", [&] {
                     Procura(ws, products, "Produtos", {{"CODPRO", "Código", true}}, SearchOrigin::FindButton);
                 }};

    user.click(find).check([&] {
        EXPECT_TRUE(user.grid().isCurrent());
        EXPECT_EQ(user.grid().model()->columnCount(), 2);
        EXPECT_EQ(user.grid().cellText(0, 1), "Torneira");
    });
    user.type("\n").click("OK");
    run(vertical({code, name, branch, find}));
    EXPECT_EQ(products.rowNumber(), 3);
}

} // namespace
} // namespace korvel::test
