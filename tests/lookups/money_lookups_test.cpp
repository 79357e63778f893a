#include "lookups/lookup_test.h"
#include "lookups/money/money_lookups.h"

namespace korvel::test {
namespace {

using PickListTest = LookupTest;

TEST_F(PickListTest, TheHoldersListedDependOnTheKindTheBranchesAndTheProgram)
{
    const auto listed = [&](HolderList list) { return textsOf(tlocalporta{ws, list}.cboCxaBan); };
    EXPECT_EQ(listed({AccountKind::CashBox}), "001 Caixa 1|002 Caixa 2|003 Caixa Campinas");

    ws.user.m_sConjuntoFilialAutorizada = "50011";
    EXPECT_EQ(listed({}), "001 Caixa 1|002 Caixa 2|45678-9 Conta Movimento");
    EXPECT_EQ(listed({AccountKind::Bank}), "45678-9 Conta Movimento");
    EXPECT_EQ(listed({.SelectPessoaBancaria = true}), "001 Caixa 1|002 Caixa 2|999 Banco das Gerais");
    EXPECT_EQ(textsOf(tcontadecobranca{ws}.cboContadeCobranca), "Caixa 1|Caixa 2|Conta Movimento");
    EXPECT_EQ(textsOf(ttipodecobranca{ws}.cboTipodeCobranca), "Cobrança bancária|Conta corrente");

    prompts.mainCaption = "Vantrel - FECHAMENTO de Caixa";
    EXPECT_EQ(listed({.SelectPessoaBancaria = true}), "001 Caixa 1");
}

TEST_F(PickListTest, AnEntryIsCompletedRefusedOrEmptied)
{
    tlocalporta holder{ws};
    const tlocalporta banks{ws, {AccountKind::Bank}};
    holder.oid = 50036;
    const auto expectOid = [&](Oid expected) { user.check([&, expected] { EXPECT_EQ(holder.oid, expected); }); };

    user.check([&] { EXPECT_EQ(holder.cboCxaBan.trimmed(), "003 Caixa Campinas"); });
    prompts.expect("Local Portador inválido!");
    user.type("Cofre\t").expectFocus(holder.cboCxaBan);
    expectOid(0);
    user.type("002\t").expectFocus("Outro:");
    expectOid(50032);
    user.press(Qt::Key_Backtab);
    erase().click("OK");
    run(holder);
    EXPECT_EQ(holder.oid, oid::none);

    ws.areas.close("CaixaBancaria_R");
    holder.refresh();
    holder.store("45678");
    EXPECT_EQ(holder.cboCxaBan.trimmed(), "45678-9 Conta Movimento");
    EXPECT_EQ(ws.areas["CaixaBancaria_R"].integer("OID"), 50035);

    holder.oid = 50101;
    holder.refresh();
    EXPECT_EQ(holder.cboCxaBan.trimmed(), "");
}

TEST_F(PickListTest, TheChosenRowWinsThenAnEqualNameThenTheFirstThatBeginsSo)
{
    rename(50701, "Real Antigo");
    rename(50702, "Real");
    store.run("insert into ITEM (OID, NOME) values (50703, 'Real')");
    store.run("insert into MOEDA (OID) values (50703)");
    tmoeda currency{ws};
    const auto leaveWith = [&](Oid expected) {
        user.type("\t").check([&, expected] { EXPECT_EQ(currency.oid, expected); }).press(Qt::Key_Backtab);
    };

    user.type("\t").expectFocus(currency.cboMoeda).type("Re");
    leaveWith(50701);
    user.type("Real");
    leaveWith(50702);
    user.press(Qt::Key_Down);
    leaveWith(50703);
    user.check([&] { form.refresh(); });
    leaveWith(50703);
    user.type("Iene");
    leaveWith(0);
    user.press(Qt::Key_Escape);
    run(currency);
}

TEST_F(PickListTest, AStandardHistoryShowsItsTextAndSurvivesAMiss)
{
    thistpad history{ws};
    user.type("002\t").check(
        [&] { EXPECT_EQ(history.txtDescr.value(), "Pagamento da nota { Documento } a { Fornecedor }"); });
    prompts.expect("Descrição não encontrada!");
    user.press(Qt::Key_Backtab).type("003\t").press(Qt::Key_Escape);
    run(history);
    EXPECT_EQ(history.oid, 50472);
    EXPECT_EQ(history.txtDescr.value(), "");

    history.store("");
    EXPECT_EQ(history.oid, oid::none);
}

} // namespace
} // namespace korvel::test
