/*
 * Exercises the functions that edit an allocation tree, without a form. A tree has three levels of
 * rows, joined by the parent OID in `oidfiltropai`, and `readPlans` supplies the chart that each
 * level takes its accounts from. The functions work on the current row of a level, so the tests
 * move the cursors before they call them. The cases run from finding an account through converting
 * shares and values to the checks made before confirmation.
 */
#include "allocation_fixture.h"
#include "management/allocation_editing.h"

namespace korvel::test {
namespace {

class AllocationEditingTest : public AllocationTest {
protected:
    // The base constructor has filled the store by now, so the charts can be read here.
    AllocationEditingTest() : plans{readPlans(ws, chart).plans} {}

    /// A row of a level, under the current row of the level above.
    void row(int level, const QString& account, Oid accountOid, const char* percentage, const char* value)
    {
        // At level 1 there is no row above, and 7 stands for no parent. Deeper rows take the OID
        // of the current row above, so a test adds a parent first and its children directly after
        // it.
        const Oid parent = level == 1 ? 7 : tree.level(level - 1).integer("oid");
        tree.level(level).append({{"conta", account},
                                  {"oidconta", accountOid},
                                  {"oid", ++oid},
                                  {"oidfiltropai", parent},
                                  {"percentual", number(percentage)},
                                  {"valor", number(value)}});
    }

    std::array<Plan, 3> plans;
    AllocationTree tree;
    Oid oid = 0;
};

TEST_F(AllocationEditingTest, TheLevelsAreTheMemberChartsOrTheChartItself)
{
    EXPECT_EQ(plans[0].caption, "Centros");
    EXPECT_TRUE(plans[0].access.checkDigit);
    EXPECT_FALSE(plans[0].access.reducedCode);
    EXPECT_EQ(plans[1].caption, "Projetos");
    EXPECT_TRUE(plans[1].access.reducedCode);
    // The chart has two members, so the third level has no plan.
    EXPECT_FALSE(plans[2].exists());
    EXPECT_EQ(plans[0].accounts.visibleCount(), 4);

    // A chart without members fills the first level itself. One without accounts is reported as
    // empty.
    const ChartPlans alone = readPlans(ws, simple);
    EXPECT_EQ(alone.plans[0].caption, "Simples");
    EXPECT_FALSE(alone.isEmpty);
    store.run("insert into ITEM (OID, NOME) values (91400, 'Vazio')");
    store.run("insert into PLANODECONTAS (OID) values (91400)");
    EXPECT_TRUE(readPlans(ws, 91400).isEmpty);
}

TEST_F(AllocationEditingTest, AnAccountIsFoundByItsNumberOrReducedCodeWithItsCheckDigit)
{
    struct Case {
        int plan;
        const char* typed;
        Oid found;          ///< 0 when refused
        const char* result; ///< the account as shown, or the warning
    };
    // Plan 1 wants the check digit, with or without punctuation: 115 is account 1.1 with the digit
    // 5, while 1.2-4 fails because that digit is 5. Plan 2 takes the reduced code exactly as
    // stored, so neither R20 nor the number 2 will do. Accounts 1-3 and R-30 exist but take no
    // postings.
    const std::vector<Case> cases{
        {1, "1.1-5", 91102, "1.1-5"},
        {1, "115", 91102, "1.1-5"},
        {1, "1.1", 0, "Conta não cadastrada!"},
        {1, "1.2-4", 0, "Conta não cadastrada!"},
        {1, "1-3", 0, "Conta sintética. Lançamento não poderá ser efetuado!"},
        {1, "28", 91104, "2-8"},
        {2, "R-20", 91202, "R-20"},
        {2, "R20", 0, "Conta não cadastrada!"},
        {2, "2", 0, "Conta não cadastrada!"},
        {2, "R-30", 0, "Conta sintética. Lançamento não poderá ser efetuado!"},
    };
    for (const Case& test : cases) {
        Cursor& level = tree.level(test.plan);
        // The OID 1 is a marker: after a refusal it must still be there, which shows that a failed
        // check leaves the row alone.
        level.append({{"conta", test.typed}, {"nome", "antes"}, {"oidconta", 1}});
        if (test.found == 0)
            prompts.expect(test.result);
        EXPECT_EQ(checkAccount(ws, level, plans[test.plan - 1], test.typed), test.found != 0) << test.typed;
        EXPECT_EQ(level.integer("oidconta"), test.found == 0 ? 1 : test.found) << test.typed;
        EXPECT_EQ(level.trimmed("conta"), test.found == 0 ? test.typed : test.result) << test.typed;
    }
}

TEST_F(AllocationEditingTest, AnAccountTextChangedWithoutItsCheckNoLongerHoldsTheAccount)
{
    tree.Plano1.append({{"conta", "1.1-5"}, {"nome", "Loja Centro"}, {"oidconta", 91102}});
    forgetChangedAccount(tree.Plano1, plans[0]);
    EXPECT_EQ(tree.Plano1.integer("oidconta"), 91102);
    // 1.2-5 is a real account, Loja Norte, but nobody has checked it. The row must lose its old
    // OID and name rather than go on pointing at Loja Centro.
    tree.Plano1.set("conta", "1.2-5");
    forgetChangedAccount(tree.Plano1, plans[0]);
    EXPECT_EQ(tree.Plano1.integer("oidconta"), noAccount);
    EXPECT_EQ(tree.Plano1.trimmed("nome"), "");
}

TEST_F(AllocationEditingTest, AShareOrAValueTypedIntoARowGivesTheOtherAndRecomputesTheLevelsBelow)
{
    row(1, "1.1-5", 91102, "50", "50");
    row(2, "R-10", 91201, "30", "15");
    row(2, "R-20", 91202, "70", "35");
    tree.Plano1.goTop();

    tree.Plano1.set("percentual", 40);
    // The arguments after the column are the whole amount and what the cell held before. 40 % of
    // 100 gives 40, and the children keep their shares of it: 30 % is 12 and 70 % is 28.
    convertEdited(tree, 1, EditedColumn::Percentage, 100, 50);
    EXPECT_EQ(tree.Plano1.number("valor"), 40);
    EXPECT_EQ(tree.Plano2.row(1).number("valor"), 12);
    EXPECT_EQ(tree.Plano2.row(2).number("valor"), 28);

    tree.Plano2.goTo(1);
    tree.Plano2.set("valor", 10);
    // A deeper row is measured against its parent: 10 of 40 is 25 %. 4000 of 40 would be 10000 %,
    // so the share stops at the highest number its column takes.
    convertEdited(tree, 2, EditedColumn::Value, 100, 12);
    EXPECT_EQ(tree.Plano2.number("percentual"), 25);
    tree.Plano2.set("valor", 4000);
    convertEdited(tree, 2, EditedColumn::Value, 100, 10);
    EXPECT_EQ(tree.Plano2.number("percentual"), number("999.9999999"));

    // A parent of zero gives no basis for a share, so the result is 0 instead of a division by
    // zero.
    tree.Plano1.set("valor", 0);
    tree.Plano2.set("valor", 5);
    convertEdited(tree, 2, EditedColumn::Value, 100, 4000);
    EXPECT_EQ(tree.Plano2.number("percentual"), 0);
}

TEST_F(AllocationEditingTest, TypingWhatTheCellHeldConvertsNothing)
{
    struct Case {
        EditedColumn edited;
        const char* share;
        const char* value;
        const char* typed;
        const char* shareAfter;
        const char* valueAfter;
    };
    // A last row that took the rounding difference, and shares of more decimals than a cell shows.
    for (const Case& edit : std::initializer_list<Case>{
             {EditedColumn::Percentage, "33.34", "33.35", "33.34", "33.34", "33.35"},
             {EditedColumn::Percentage, "33.3333333", "33.34", "33.33", "33.33", "33.33"},
             {EditedColumn::Value, "33.3333333", "33.33", "33.33", "33.3333333", "33.33"},
             {EditedColumn::Value, "33.3333333", "33.33", "50", "50", "50"},
         }) {
        SCOPED_TRACE(edit.typed);
        tree.Plano1.clear();
        row(1, "1.1-5", 91102, edit.share, edit.value);
        const bool isShare = edit.edited == EditedColumn::Percentage;
        // Must be read before the new number is set, as `convertEdited` compares the two.
        const Decimal entered = tree.Plano1.number(isShare ? "percentual" : "valor");
        tree.Plano1.set(isShare ? "percentual" : "valor", number(edit.typed));
        convertEdited(tree, 1, edit.edited, 100, entered);
        EXPECT_EQ(tree.Plano1.number("percentual"), number(edit.shareAfter));
        EXPECT_EQ(tree.Plano1.number("valor"), number(edit.valueAfter));
    }
}

TEST_F(AllocationEditingTest, AddingReusesTheEmptyRowOfTheParentAndDeletingTakesTheBranch)
{
    int lastOid = 0;
    addRow(tree, 1, lastOid);
    // The row added before has no account yet, so it is used again and the counter stays at 1.
    addRow(tree, 1, lastOid);
    EXPECT_EQ(lastOid, 1);
    tree.Plano1.set("conta", "1.1-5");
    addRow(tree, 2, lastOid);
    EXPECT_EQ(tree.Plano2.integer("oidfiltropai"), 1);
    tree.Plano2.set("conta", "R-10");
    addRow(tree, 3, lastOid);
    addRow(tree, 1, lastOid);
    EXPECT_EQ(lastOid, 4);
    EXPECT_TRUE(tree.Plano2.isEmpty()) << "the new row has no children";

    // Back to the first row, whose branch holds the OIDs 1, 2 and 3. Row 4 is the one that
    // remains.
    tree.Plano1.goTop();
    deleteRow(tree, 1);
    EXPECT_EQ(tree.Plano1.visibleCount(), 1);
    for (Cursor* level : {&tree.Plano2, &tree.Plano3}) {
        // The filter hides rows of other parents; without lifting it, orphans left behind would go
        // unnoticed.
        level->setFilter({});
        EXPECT_TRUE(level->isEmpty());
    }
}

TEST_F(AllocationEditingTest, TheChecksOfConfirmationApplyToEveryRowOfEveryParent)
{
    // Gives the first fault found, or an empty text when the tree can be confirmed.
    const auto fault = [&] { return confirmationFault(tree, plans, 100).value_or(""); };
    row(1, "1.1-5", 91102, "60", "60");
    // The plan named is the one where the row is missing.
    EXPECT_EQ(fault(), "Não Foi Encontrada conta Filha para a conta 1.1-5 Para o plano: Projetos");
    row(2, "R-10", 91201, "100", "60");
    row(1, "2-8", 91104, "40", "40");
    EXPECT_EQ(fault(), "Não Foi Encontrada conta Filha para a conta 2-8 Para o plano: Projetos");
    // 60 and 39.99 make 99.99, one cent short. The total is reported before the share of 99 %,
    // which itself passes once the value is right.
    row(2, "R-20", 91202, "99", "39.99");
    EXPECT_EQ(fault(), "Total rateado no plano Projetos não confere com o valor do lançamento!\r"
                       "Total rateado no plano: 99,99\rValor do lançamento: 100,00");
    tree.Plano2.set("valor", 40);
    EXPECT_EQ(fault(), "");
    // Shares may miss 100 by one point at most: 99 and 101 pass, 98.99 does not.
    tree.Plano2.set("percentual", number("98.99"));
    EXPECT_EQ(fault(), "Percentual do plano Projetos não confere com 100 %\r");
    tree.Plano2.set("percentual", 101);
    // A row whose account is not a real one counts for the shares but not for the totals.
    row(2, "R-30", 7, "0", "0");
    EXPECT_EQ(fault(), "");
    // The children of 2-8 now add up to 102 %, beyond the margin.
    tree.Plano2.set("percentual", 1);
    EXPECT_EQ(fault(), "Percentual do plano Projetos não confere com 100 %\r");
    tree.Plano2.set({{"conta", ""}, {"percentual", 0}});
    EXPECT_EQ(fault(), "");
    // Both levels still total 100, so the totals cannot show this fault: the first row holds 100
    // over children worth 60, and the second 0 over 40.
    tree.Plano1.goTop();
    tree.Plano1.set("valor", 100);
    tree.Plano1.goBottom();
    tree.Plano1.set("valor", 0);
    EXPECT_EQ(fault(), "Rateio do plano Centros não está correto!");
}

} // namespace
} // namespace korvel::test
