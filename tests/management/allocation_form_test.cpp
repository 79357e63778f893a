/*
 * Plays keys, clicks and menu choices into the allocation form and checks the tree that it edits.
 * The fixture puts one row on each of two levels and builds the form over them; the steps queued
 * on `user` are played when `show` is called. Because the form works on the fixture's own tree,
 * the checks read the cursors directly. Every test ends by cancelling, which asks for confirmation
 * first.
 */
#include "allocation_fixture.h"
#include "datalayer/services/operation_types.h"
#include "management/ui/allocation_form.h"
#include "support/forms/form_driver.h"
#include "support/paths.h"

#include <QApplication>
#include <QDir>
#include <QMenu>

namespace korvel::test {
namespace {

/// The form for 100.00 of the payment over the chart of two member charts, from a row of each.
class AllocationFormTest : public AllocationTest {
protected:
    AllocationFormTest()
    {
        operationType(ws, "201");
        tree.Plano1.append({{"conta", "1.1-5"},
                            {"nome", "Loja Centro"},
                            {"oidconta", 91102},
                            {"oid", 501},
                            {"oidfiltropai", 7},
                            {"percentual", 100},
                            {"valor", 100}});
        // The parent 501 is the row above, so this row shows while Loja Centro is current.
        tree.Plano2.append({{"conta", "R-10"},
                            {"nome", "Reforma"},
                            {"oidconta", 91201},
                            {"oid", 502},
                            {"oidfiltropai", 501},
                            {"percentual", 100},
                            {"valor", 100}});
        QDir{}.mkpath(buildPath("screenshots"));
        // Built last, because the form is to start from rows that already exist.
        form.emplace(ws, tree, AllocationRequest{.chart = chart, .value = 100, .source = 2888, .document = "000123"});
    }

    /// The captions of the menu in front, a separator as "-".
    static QStringList menuItems()
    {
        QStringList items;
        // The popup exists only while the menu is open, so this must be called from a step of the
        // script; otherwise the list is empty. The texts keep the "&" of the access keys, which
        // the clicks below leave out.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            for (const QAction* action : menu->actions())
                items << (action->isSeparator() ? "-" : action->text());
        return items;
    }

    AllocationTree tree;
    // Optional, so that the constructor can fill the tree first. As it is declared after the tree,
    // it is destroyed before it.
    std::optional<KorwRGer> form;
    FormDriver user;
};

TEST_F(AllocationFormTest, TheGridsMenuRunsTheCommandOfTheItemChosen)
{
    user.expectForm("Lançamentos Gerenciais").rightClick(form->grdPlano[0]).check([] {
        EXPECT_EQ(menuItems(), (QStringList{"&Adicionar\tF2", "&Excluir\tF4", "-", "&Procurar Conta\tF3",
                                            "A&dicionar e Procurar\tF5"}));
    });
    user.screenshot(buildPath("screenshots/allocation_form_menu.png"));
    user.click("Procurar Conta\tF3").expectForm("Pesquisar").press(Qt::Key_Escape);
    user.expectForm("Lançamentos Gerenciais").check([this] { EXPECT_EQ(tree.Plano1.visibleCount(), 1); });
    // This command adds its row before the search opens, so escaping from the search still leaves
    // two rows. The plain search above adds none.
    user.rightClick(form->grdPlano[0]).click("Adicionar e Procurar\tF5").expectForm("Pesquisar").press(Qt::Key_Escape);
    user.expectForm("Lançamentos Gerenciais").check([this] { EXPECT_EQ(tree.Plano1.visibleCount(), 2); });
    user.rightClick(form->grdPlano[0]).click("Excluir\tF4");
    user.expectForm("Lançamentos Gerenciais").check([this] { EXPECT_EQ(tree.Plano1.visibleCount(), 1); });
    prompts.expect("O rateio não será gravado, deseja realmente cancelar ?", Answer::Yes);
    user.click("Cancelar");
    // The script is played here; the steps before this line have only been queued.
    EXPECT_EQ(form->show(), FormExit::Cancelled);
}

TEST_F(AllocationFormTest, ACommandKeyKeepsAnAccountTypedOverARowUncheckedAndForgetsTheOneItShowed)
{
    // Typed over Loja Centro, the cell is still open when F2 adds a row.
    user.expectForm("Lançamentos Gerenciais").type("9").press(Qt::Key_F2);
    user.expectForm("Lançamentos Gerenciais").check([this] {
        EXPECT_EQ(tree.Plano1.visibleCount(), 2);
        const Row typed = tree.Plano1.row(1);
        EXPECT_EQ(typed.trimmed("conta"), "9");
        EXPECT_EQ(typed.trimmed("nome"), "");
        EXPECT_EQ(typed.integer("oidconta"), 0);
        EXPECT_EQ(tree.Plano1.trimmed("conta"), "") << "the new row is the current one";
    });
    prompts.expect("O rateio não será gravado, deseja realmente cancelar ?", Answer::Yes);
    user.click("Cancelar");
    EXPECT_EQ(form->show(), FormExit::Cancelled);
}

TEST_F(AllocationFormTest, RetypingTheShareThatACellHeldKeepsTheRowsValue)
{
    // One cent off its share of 100 %, as a row is that took a rounding difference. Retyping 100
    // must not turn the value back into 100,00.
    tree.Plano1.set("valor", number("99.99"));
    user.expectForm("Lançamentos Gerenciais").clickCell(0, 2).type("100").press(Qt::Key_Return);
    user.expectForm("Lançamentos Gerenciais").check([this] {
        EXPECT_EQ(tree.Plano1.number("valor"), number("99.99"));
    });
    // A share that really changes is converted: 50 % of 100 is 50.
    user.clickCell(0, 2).type("50").press(Qt::Key_Return);
    user.expectForm("Lançamentos Gerenciais").check([this] { EXPECT_EQ(tree.Plano1.number("valor"), 50); });
    prompts.expect("O rateio não será gravado, deseja realmente cancelar ?", Answer::Yes);
    user.click("Cancelar");
    EXPECT_EQ(form->show(), FormExit::Cancelled);
}

TEST_F(AllocationFormTest, AShareOutsideNoughtToAHundredIsRefusedInItsCell)
{
    // Of the 100,00 of the form, on Loja Centro: a share, then a value, each retyped within bounds after its refusal.
    prompts.expect("O percentual deve estar entre 0 e 100 %.");
    prompts.expect("O valor deve estar entre 0,00 e 100,00.");
    user.expectForm("Lançamentos Gerenciais").clickCell(0, 2).type("150").press(Qt::Key_Return);
    // The refused number never reaches the tree: share and value are both still 100. The cell
    // stays open, so the next number is typed without another click.
    user.check([this] {
        EXPECT_EQ(tree.Plano1.number("percentual"), 100);
        EXPECT_EQ(tree.Plano1.number("valor"), 100);
    });
    user.type("40").press(Qt::Key_Return);
    user.check([this] { EXPECT_EQ(tree.Plano1.number("valor"), 40); });
    // Column 3 holds the value and column 2 the share. 100,01 is one cent above the amount of the
    // form, the smallest excess, while exactly 100 is accepted and brings the share back to 100 %.
    user.clickCell(0, 3).type("100,01").press(Qt::Key_Return);
    user.check([this] { EXPECT_EQ(tree.Plano1.number("valor"), 40); });
    user.type("100").press(Qt::Key_Return);
    user.expectForm("Lançamentos Gerenciais").check([this] { EXPECT_EQ(tree.Plano1.number("percentual"), 100); });
    prompts.expect("O rateio não será gravado, deseja realmente cancelar ?", Answer::Yes);
    user.click("Cancelar");
    EXPECT_EQ(form->show(), FormExit::Cancelled);
}

} // namespace
} // namespace korvel::test
