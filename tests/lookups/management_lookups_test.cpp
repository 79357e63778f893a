#include "lookups/accounts/account_lookups.h"
#include "lookups/accounts/management_lookups.h"
#include "lookups/lookup_test.h"

namespace korvel::test {
namespace {

using ManagementLookupTest = LookupTest;

TEST_F(ManagementLookupTest, AnAccountOfTheManagementChartIsTypedOrPickedInItsTree)
{
    store.run("insert into ITEM (OID, NOME) values (57390, 'Canais de venda 2')");
    store.run("insert into PLANODECONTAS (OID) values (57390)");
    store.run("insert into CLASSIFICACAO (OID, RITEM, RCATEGORIA) values (57391, 57390, 1915)");
    tplanosecontasgerenciais accounts{ws};
    user.type("Centros\t").check([&] {
        EXPECT_EQ(accounts.oidcontagerencial(), oid::none) << "a chart of accounts is no management chart";
        EXPECT_FALSE(accounts.txtContGerenc.isEnabled());
    });
    user.press(Qt::Key_Backtab);
    erase().type("Canais de venda\t").check([&] {
        EXPECT_EQ(accounts.oidcontagerencial(), 57300) << "the very name wins over a longer one";
        EXPECT_TRUE(accounts.txtContGerenc.isEnabled());
    });
    prompts.expect("Conta não encontrada para o Plano Gerencial escolhido.");
    user.type("9\t").check([&] { EXPECT_EQ(accounts.txtContGerenc.oid, oid::none); });
    erase().type("2\t").check([&] {
        EXPECT_EQ(accounts.txtContGerenc.oid, 57302);
        EXPECT_EQ(accounts.cnomeconta, "Obras");
    });
    user.press(Qt::Key_Backtab);
    erase().press(Qt::Key_F3).expectForm("Centro de Custo").click("Balcão").click("OK").expectForm("Nota").check([&] {
        EXPECT_EQ(accounts.txtContGerenc.trimmed(), "1");
        EXPECT_EQ(accounts.txtContGerenc.oid, 57301);
    });
    user.press(Qt::Key_Tab).press(Qt::Key_Backtab).press(Qt::Key_Backtab);
    erase().type("\t").check([&] {
        EXPECT_EQ(accounts.oidcontagerencial(), oid::none);
        EXPECT_EQ(accounts.txtContGerenc.oid, oid::none) << "no account of a chart that is gone";
        EXPECT_EQ(accounts.cnomeconta, "");
    });
    user.click("OK");
    run(accounts);
}

TEST_F(ManagementLookupTest, AFixedAssetIsFoundByTheStartOfItsDescriptionInItsBranch)
{
    store.run("insert into CADITEMATF (FILIAL, CODPATRI, DESCR) values ('01', 'M1', 'Betoneira 400 l'),"
              " ('02', 'M2', 'Betoneira 150 l'), ('02', 'M3', 'Betoneira 120 l')");
    tpatrimonio asset{ws};
    asset.cFilial = "02";
    prompts.expect("Valor digitado não encontrado.");
    user.type("betoneira 4\t").check([&] { EXPECT_EQ(asset.txtPatrimonio.trimmed(), ""); });
    user.type("beto\t").check([&] {
        EXPECT_EQ(asset.cCodPatr, "M2");
        EXPECT_EQ(asset.txtPatrimonio.trimmed(), "Betoneira 150 l") << "the first of two, without a list";
    });
    user.press(Qt::Key_Backtab);
    erase().press(Qt::Key_F3).expectForm("Consulta Patrimônio").type("M3").click("OK").expectForm("Nota").check([&] {
        EXPECT_EQ(asset.cCodPatr, "M3");
        EXPECT_TRUE(asset.isPicked);
    });
    user.click("OK");
    run(asset);
}

TEST_F(ManagementLookupTest, OnOracleAnAssetsDescriptionIsComparedInCapitals)
{
    ws.server.sServidor = "ORACLE";
    wiretap.recordOnly();
    tpatrimonio asset{ws};
    prompts.expect("Valor digitado não encontrado.");
    user.type("beto\t").click("OK");
    run(asset);

    const Statement& sent = wiretap.sent.back();
    EXPECT_THAT(sent.text().toUpper().toStdString(), testing::HasSubstr("UPPER(DESCR) LIKE ?"));
    EXPECT_EQ(sent.values().front(), "BETO%");
}

TEST_F(ManagementLookupTest, AChartOfAccountsOfNoNameIsNoChart)
{
    tplacont chart{ws};
    user.type("Plano\t").check([&] { EXPECT_EQ(chart.oid, 51000); });
    user.press(Qt::Key_Backtab);
    erase().type("Nenhum\t").check([&] { EXPECT_EQ(chart.oid, oid::none); });
    user.press(Qt::Key_Backtab);
    erase().type("\t").check([&] { EXPECT_EQ(chart.oid, oid::none); });
    user.click("OK");
    run(chart);
}

} // namespace
} // namespace korvel::test
