/*
 * Tests the boxes and search windows for ledger accounts, finance companies and fixed assets. Most
 * steps are queued together with the prompts to expect, and play when the control or the search
 * runs. What the box tests mainly guard is the pair of text and oid: the oid must follow a pick,
 * survive an unchanged name and be cleared with the text.
 */
#include "lookups/accounts/account_lookups.h"
#include "lookups/lookup_test.h"

namespace korvel::test {
namespace {

constexpr Oid chart{51000};

class AccountLookupTest : public LookupTest {
protected:
    QString codesOf(const Cursor& accounts)
    {
        QStringList codes;
        for (const Row& account : accounts)
            codes << account.trimmed("HierarquiaMascara");
        return codes.join('|');
    }
};

// Kinds 2 and 3 leave the accounts 003 and 004 under the three levels above them. Where no account
// fits, be it for the kind or the chart, the tree is empty and shows no bare ancestors.
TEST_F(AccountLookupTest, TheFixedAssetTreeHoldsItsAccountsAndTheSyntheticOnesAboveThem)
{
    EXPECT_EQ(codesOf(assetAccountsTree(ws, chart, {})), "1|1.2|1.2.01|1.2.01.001|1.2.01.002|1.2.01.003|1.2.01.004");
    EXPECT_EQ(codesOf(assetAccountsTree(ws, chart, {2, 3})), "1|1.2|1.2.01|1.2.01.003|1.2.01.004");
    EXPECT_EQ(codesOf(assetAccountsTree(ws, chart, {4})), "");
    EXPECT_EQ(codesOf(assetAccountsTree(ws, 7, {})), "");
}

TEST_F(AccountLookupTest, F3WithTheFixedAssetRestrictionShowsOnlyThoseAccountsAndTheirAncestors)
{
    tplanosecontas accounts{ws, true};
    accounts.setTipoContas(1);
    user.type("Plano\t").expectFocus(accounts.txtContaContabil).press(Qt::Key_F3).expectForm("Conta Contábil");
    // Read while the tree window is open, since curContasPlano is closed once an account is
    // chosen.
    user.check([&] { EXPECT_EQ(codesOf(ws.areas["curContasPlano"]), "1|1.2|1.2.01|1.2.01.001|1.2.01.002"); });
    user.click("Ativo").click("Ativo permanente").click("Imobilizado").click("Veículos").click("OK");
    user.expectForm("Nota").check([&] {
        EXPECT_EQ(accounts.txtContaContabil.trimmed(), "1.2.01.002");
        EXPECT_EQ(accounts.txtContaContabil.oid, 51007);
        EXPECT_EQ(accounts.cNomeConta, "Veículos");
        EXPECT_FALSE(ws.areas.isOpen("curContasPlano"));
    });

    prompts.expect("Conta não encontrada para o Plano de Contas escolhido.");
    // This account is in the chart but not of kind 1, so it is refused: the focus stays and the
    // oid of the earlier pick is cleared.
    erase().type("1.2.01.003\t").expectFocus(accounts.txtContaContabil) /* a depreciation account */;
    user.check([&] { EXPECT_EQ(accounts.txtContaContabil.oid, oid::none); });
    erase().type("1.2.01.001\t").expectFocus("Outro:").check([&] {
        EXPECT_EQ(accounts.cNomeConta, "Máquinas e equipamentos");
    });
    user.click("OK");
    run(accounts);
}

TEST_F(AccountLookupTest, TheAccountOpensWithAChartAndGoesWithIt)
{
    tplanosecontas accounts{ws};
    EXPECT_FALSE(accounts.txtContaContabil.isEnabled());
    accounts.setTipoContas(13);
    user.type("Plano\t1.1.01\t").check([&] { EXPECT_EQ(accounts.txtContaContabil.oid, 51003); });
    // Two steps back lead from "Outro:" over the account to the chart. Emptying the chart must
    // clear the account's text, oid and name and disable its box.
    user.press(Qt::Key_Backtab).press(Qt::Key_Backtab);
    erase().type("\t").check([&] {
        EXPECT_FALSE(accounts.txtContaContabil.isEnabled());
        EXPECT_EQ(accounts.txtContaContabil.trimmed(), "");
        EXPECT_EQ(accounts.txtContaContabil.oid, oid::none) << "no account of a chart that is gone";
        EXPECT_EQ(accounts.cNomeConta, "");
    });
    user.click("OK");
    run(accounts);

    // Here the chart is set by its oid, and refresh must fetch the name. An oid of 0 empties the
    // chart, and with it the account text set below.
    accounts.TPlaCont1.oid = chart;
    accounts.txtContaContabil.setValue("1.1.01");
    accounts.refresh();
    EXPECT_EQ(accounts.TPlaCont1.cboPlanoDeContas.trimmed(), "Plano de contas da loja");
    accounts.TPlaCont1.oid = 0;
    accounts.refresh();
    EXPECT_EQ(accounts.TPlaCont1.cboPlanoDeContas.trimmed(), "");
    EXPECT_EQ(accounts.txtContaContabil.trimmed(), "");
}

TEST_F(AccountLookupTest, LeavingTheChartAndItsAccountSelectsTheCallersWorkArea)
{
    tplanosecontas accounts{ws};
    // Opening Nota makes it the selected work area. The lookups work with cursors of their own, so
    // both leaving a box and refresh must end with Nota selected.
    ws.areas.open("Nota", Cursor{{Column::integer("N")}});
    user.type("Plano\t").press(Qt::Key_F3).click("Passivo").click("Fornecedores").click("OK");
    user.expectForm("Nota").press(Qt::Key_Tab).expectFocus("Outro:").check([&] {
        EXPECT_EQ(accounts.txtContaContabil.oid, 51011);
        EXPECT_EQ(ws.areas.selectedAlias(), "Nota");
    });
    user.click("OK");
    run(accounts);

    accounts.TPlaCont1.oid = chart;
    accounts.refresh();
    EXPECT_EQ(accounts.TPlaCont1.cboPlanoDeContas.trimmed(), "Plano de contas da loja");
    EXPECT_EQ(ws.areas.selectedAlias(), "Nota");
}

TEST_F(AccountLookupTest, AFinanceCompanyPickedIsReadByItsOidUntilTheNameChanges)
{
    // The new name shares its beginning with company 50302, so the test can tell a reading by oid
    // from a search by start: the unchanged name keeps 99101, the shortened one finds 50302.
    store.run("insert into ITEM (OID, CID, NOME) values (99101, 46, 'Financeira Jatobá Norte')");
    store.run("insert into PESSOA (OID) values (99101)");
    store.run("insert into CLASSIFICACAO (OID, RITEM, RCATEGORIA) values (99102, 99101, 17752)");
    tfinanceira company{ws};
    prompts.expect("Pesquisa não pode ser realizada c/filtro vazio!");
    user.press(Qt::Key_F3).expectForm("Consulta Financeiras").click("OK").type("financeira").click("OK");
    user.expectForm("Procura Financeira").doubleClickCell(1).expectForm("Nota").type("\t").check([&] {
        EXPECT_EQ(company.txtrfinanceira.oid, 99101);
        EXPECT_EQ(company.txtrfinanceira.trimmed(), "Financeira Jatobá Norte");
    });
    user.press(Qt::Key_Backtab);
    erase().type("Financeira Jatobá\t").check([&] {
        EXPECT_EQ(company.txtrfinanceira.oid, 50302) << "another name is sought by its start, in every company";
    });
    user.press(Qt::Key_Backtab).press(Qt::Key_F3).expectForm("Nota") /* a box with a company opens nothing */;
    erase().type("\t").check([&] {
        EXPECT_EQ(company.txtrfinanceira.oid, oid::none);
        EXPECT_TRUE(ws.areas["Financeira"].isEmpty());
    });
    user.click("OK");
    run(company);
}

TEST_F(AccountLookupTest, AFixedAssetIsFoundByCodeOrDescriptionInItsBranch)
{
    // Both descriptions begin alike but lie in different branches, so a search from branch 01 must
    // find one line for "beto" and nothing for the code M2.
    store.run("insert into CADITEMATF (FILIAL, CODPATRI, DESCR) values ('01', 'M1', 'Betoneira 400 l'),"
              " ('02', 'M2', 'Betoneira 150 l')");
    prompts.expect("Pesquisa não pode ser realizada c/filtro vazio!");
    user.click("OK").type("M2").click("OK").expectForm("Consulta Patrimônio") /* of another branch */;
    user.click("Código:").press(Qt::Key_Backspace).press(Qt::Key_Backspace).check([&] {
        EXPECT_TRUE(user.widget(QString{"Descrição:"}).isEnabled());
    });
    user.press(Qt::Key_Tab).type("beto").click("OK").expectForm("Procura Patrimônio").check([&] {
        EXPECT_EQ(user.grid().lineCount(), 1);
    });
    user.doubleClickCell(0);
    // The search runs its own windows, so the steps had to be queued before it is asked for its
    // choice.
    brwPatrimonio search{ws, "01"};
    EXPECT_EQ(search.chosen(), "M1");
    EXPECT_EQ(search.descricao, "Betoneira 400 l");

    user.click("Cancelar");
    EXPECT_EQ(brwPatrimonio{ws}.chosen(), "");
}

} // namespace
} // namespace korvel::test
