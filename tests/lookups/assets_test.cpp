/*
 * Checks the definitions of fixed assets: which currencies and charts the parameters name, which
 * accounts belong to an asset, and what its movements add up to. The fixture lays down how the
 * accounts refer to each other, move adds movements, and total asks for a sum with 1000 already in
 * place, so that a result tells whether it was added or replaced. In the transfer tests the
 * amounts differ in size from branch to branch, so a total shows which branches were counted.
 */
#include "lookups/assets/asset_currency_lookup.h"
#include "lookups/assets/asset_definitions.h"
#include "lookups/lookup_test.h"

namespace korvel::test {
namespace {

class AssetTest : public LookupTest {
protected:
    /// Account 101 has the depreciation 102, the correction 103 and the reserve 104; 105 corrects 102. 201 has none.
    AssetTest()
    {
        // Both 0 and 7 stand for no account here: 201 has a 0 for its depreciation and is read
        // back with 7.
        store.run("insert into CONTAATIVOFIXO (RCONTACONTABIL, RCONTAREALIZACAO, RCONTACORRECAOMONETARIA,"
                  " RCONTARESERVAREAVALIACAO, TIPO) values (101, 102, 103, 104, 1), (102, 7, 105, 7, 2),"
                  " (201, 0, 7, 7, 4)");
    }

    /// A movement of asset 1 in January, worth a fifth in the second currency unless told otherwise.
    void move(int day, const char* branch, const char* operation, Oid account, Decimal value = 0,
              std::optional<Decimal> second = std::nullopt)
    {
        store.run({"insert into MOVIMENATF (CONTROLEPATRIMONIO, DATALANC, FILIAL, CODOPERA, NUMCONTA, VALLANC1,"
                   " VALLANC2) values (1, ?, ?, ?, ?, ?, ?)",
                   Date{2025, 1, day}, branch, operation, account, value, second.value_or(value / 5)});
    }

    /// The first currency's total, which starts at 1000.
    Decimal total(const AssetOperation& operation)
    {
        AssetTotals totals{{Decimal{1000}}};
        tdefinicoesatf{ws}.TotalizaOperacaoPatrimonio(operation, totals);
        return *totals.tnTotLanc[0];
    }
};

TEST_F(AssetTest, CurrenciesKeepTheirNumbersAcrossGapsAndLongNames)
{
    const QString longName = "Dólar dos Estados Unidos";
    rename(50702, longName);
    ws.masks.currencies[1].mnomemoe = longName;
    // A 0 leaves a gap at 2 without moving the others up, and it is not counted, so nNMoedaAtF is
    // 2. The unknown 59999 is counted but has neither name nor mask.
    store.setParameter("ATIVOFIXO_MOEDA2", "0");
    store.setParameter("ATIVOFIXO_MOEDA3", "50702");
    store.setParameter("ATIVOFIXO_MOEDA4", "59999");
    store.setParameter("PLANO_CONTABIL_ATIVO", "900", 50012);
    store.setParameter("PLANO_GERENCIAL_ATIVO", "901");
    EXPECT_FALSE(tmoedasatf{ws}.cboMoedaATF.isEnabled());

    const tdefinicoesatf& definitions = DefinicoesAtF(ws).emplace(ws);
    const auto described = [&](int number) {
        const AssetCurrency& each = definitions.currencies[number - 1];
        return std::tuple{each.nOIDMoedaAtF, each.cNomeMoedaAtF, each.cSimbMoedaAtF, each.nIndMascMoedaAtF};
    };
    EXPECT_EQ(definitions.nNMoedaAtF, 2);
    EXPECT_EQ(described(2), std::tuple(7, "", "", 0));
    // The name is cut to 20 characters, yet the symbol of the long name is still found.
    EXPECT_EQ(described(3), std::tuple(50702, "Dólar dos Estados Un", "US$", 2));
    EXPECT_EQ(described(4), std::tuple(59999, "", "", 0));
    EXPECT_EQ(definitions.nOIDPlanoCtbFilial, (std::map<QString, Oid>{{"02", 900}}));
    EXPECT_EQ(definitions.nOIDPlanoGerFilial, (std::map<QString, Oid>{{"01", 901}, {"02", 901}}));

    EXPECT_EQ(textsOf(tmoedasatf{ws, 2}.cboMoedaATF), "Dólar dos Estados Un");
    tmoedasatf currency{ws};
    // The index is the currency's number and not its line in the box: 3 is chosen although 2, the
    // gap, is not offered. Emptying the box brings back 0.
    user.press(Qt::Key_Down).press(Qt::Key_Down).type("\t").check([&] { EXPECT_EQ(currency.IndiceMoeAtF, 3); });
    user.press(Qt::Key_Backtab);
    erase().click("OK");
    run(currency);
    EXPECT_EQ(currency.IndiceMoeAtF, 0);
}

TEST_F(AssetTest, ALongNameIsNotTakenForAnotherThatBeginsAlike)
{
    const QString longName = "Dólar dos Estados Unidos comercial";
    rename(50702, longName);
    ws.masks.currencies[1].mnomemoe = longName;
    // This one shares the first 20 characters and comes first, so a comparison of shortened names
    // would pick T$. The insertion also moves the dollar to the third place, hence mask 3.
    ws.masks.currencies.insert(ws.masks.currencies.begin(),
                               {.oid = 50799, .msimbmoe = "T$", .mnomemoe = "Dólar dos Estados Unidos turismo"});
    store.setParameter("ATIVOFIXO_MOEDA2", "50702");

    const AssetCurrency& dollar = DefinicoesAtF(ws).emplace(ws).currencies[1];
    EXPECT_EQ(std::tuple(dollar.cSimbMoedaAtF, dollar.nIndMascMoedaAtF), std::tuple("US$", 3));
}

TEST_F(AssetTest, TheAccountsOfAnAssetComeFromItsOwnAccountsSettings)
{
    store.run("insert into CADITEMATF (FILIAL, CODPATRI, NUMCONTA, ITEMREAV) values ('01', 'A1', 101, 'S'),"
              " ('02', 'A1', 101, 'N')");
    const tdefinicoesatf definitions{ws};
    // 105 is reached in two steps: the settings of 101 give the depreciation 102, and those of 102
    // give its correction. The reserve 104 appears for the revalued asset, while the other gets 7.
    // An unknown asset or account yields empty accounts.
    const std::pair<AssetKey, AssetAccounts> cases[]{
        {{.tcFilial = "01", .tcCodPatri = "A1"}, {101, 104, 102, 103, 105, 1, true}},
        {{.tcFilial = "02", .tcCodPatri = "A1"}, {101, 7, 102, 103, 105, 1, false}},
        {{201, true}, {201, 7, 7, 7, 7, 4, true}},
        {{.tcFilial = "01", .tcCodPatri = "B2"}, {}},
        {{999}, {}},
        {{0}, {}},
    };
    for (const auto& [asset, accounts] : cases)
        EXPECT_EQ(definitions.ObterContasPatrimonio(asset), accounts);
}

TEST_F(AssetTest, WithoutTransfersTheTotalsReplaceWhatTheCallerPassed)
{
    move(10, "01", "DP", 102, 10);
    move(20, "01", "DP", 102, 20.5_d);
    move(20, "02", "DP", 102, 400);
    AssetOperation operation{1, "DP", "01", 102};

    AssetTotals totals{{Decimal{1}, Decimal{1}, Decimal{1}}, Date{2030, 1, 1}};
    tdefinicoesatf{ws}.TotalizaOperacaoPatrimonio(operation, totals);
    // 10 + 20.5 makes 30.5, and a fifth of each makes 2 + 4.1 = 6.1. The 1 in the third place
    // stays because there is no such currency, while the caller's date is replaced although it is
    // later.
    EXPECT_THAT(totals.tnTotLanc, testing::ElementsAre(30.5_d, 6.1_d, Decimal{1}, std::nullopt, std::nullopt));
    EXPECT_EQ(totals.tdUltimaData, Date(2025, 1, 20));

    operation.tdDataLanc = Date{2025, 1, 20};
    // A date by itself takes that day; with tlSaldoAnterior it takes the days before. Where no
    // movement fits, the caller's 1000 stays untouched.
    EXPECT_EQ(total(operation), 20.5_d);
    operation.tlSaldoAnterior = true;
    EXPECT_EQ(total(operation), 10);
    operation.tcCodOpera = "BX";
    EXPECT_EQ(total(operation), 1000);
}

TEST_F(AssetTest, WithTransfersEveryBranchThatHeldTheAssetIsAddedOnce)
{
    move(10, "02", "TE", 101);
    move(10, "01", "TS", 101);
    move(20, "02", "TS", 101);
    move(20, "03", "TE", 101);
    move(20, "04", "TE", 101);
    for (const auto& [branch, value] : {std::pair{"01", 1}, {"02", 20}, {"03", 300}, {"04", 4000}}) {
        move(5, branch, "DP", 102, value);
        move(5, branch, "DP", 105, 2 * value);
    }

    // With transfers the sum is added to the caller's: 1000 + 1 + 20 + 300. Branch 02 both
    // received and gave the asset but counts once, and the 4000 of 04 stays out.
    EXPECT_EQ(total({.tnCtrlPatrimonio = 1, .tcCodOpera = "DP", .tcTipoDaConta = AssetAccountKind::Depreciation}),
              1321);
    EXPECT_EQ(
        total({.tnCtrlPatrimonio = 1, .tcCodOpera = "DP", .tcTipoDaConta = AssetAccountKind::CorrectionOfDepreciation}),
        1642);
}

TEST_F(AssetTest, AnAssetTransferredTwiceAddsTheBranchesThatHeldItInEachCurrency)
{
    // From 01 to 02 on the 10th, from 02 to 03 on the 20th; 04 never held it.
    move(10, "01", "TS", 101);
    move(10, "02", "TE", 101);
    move(20, "02", "TS", 101);
    move(20, "03", "TE", 101);
    move(3, "01", "DP", 102, 10);
    move(8, "01", "DP", 102, 5);
    move(15, "02", "DP", 102, 20, Decimal{0}); // nothing in the second currency
    move(25, "03", "DP", 102, 300);
    move(28, "04", "DP", 102, 4000);
    move(26, "03", "BX", 102, 50000);
    const AssetOperation depreciation{
        .tnCtrlPatrimonio = 1, .tcCodOpera = "DP", .tcTipoDaConta = AssetAccountKind::Depreciation};

    // The second currency is the last one asked for and decides which branches count; the third does not exist.
    AssetTotals totals{{Decimal{1000}, Decimal{100}, Decimal{7}}, Date{2025, 1, 1}};
    tdefinicoesatf{ws}.TotalizaOperacaoPatrimonio(depreciation, totals);
    // 1000 + 10 + 5 + 300 leaves out the 20 of branch 02, which has nothing in the deciding
    // currency; in that one the sum is 100 + 2 + 1 + 60.
    EXPECT_THAT(totals.tnTotLanc, testing::ElementsAre(1315, 163, 7, std::nullopt, std::nullopt));
    EXPECT_EQ(totals.tdUltimaData, Date(2025, 1, 25));

    // Asked alone, the first currency decides and takes 02 in; a later date of the caller stays, and a date that
    // was not asked for is not written.
    totals = {{Decimal{1000}}, Date{2030, 1, 1}};
    tdefinicoesatf{ws}.TotalizaOperacaoPatrimonio(depreciation, totals);
    EXPECT_EQ(totals.tnTotLanc[0], 1335);
    EXPECT_EQ(totals.tdUltimaData, Date(2030, 1, 1));
    totals = {{std::nullopt, Decimal{0}}};
    tdefinicoesatf{ws}.TotalizaOperacaoPatrimonio(depreciation, totals);
    EXPECT_THAT(totals.tnTotLanc, testing::ElementsAre(std::nullopt, 63, std::nullopt, std::nullopt, std::nullopt));
    EXPECT_EQ(totals.tdUltimaData, std::nullopt);

    // Only the movements of a day, or before it.
    AssetOperation onADay = depreciation;
    onADay.tdDataLanc = Date{2025, 1, 25};
    EXPECT_EQ(total(onADay), 1300);
    onADay.tlSaldoAnterior = true;
    // The first currency decides here, so 02 counts: 1000 + 10 + 5 + 20.
    EXPECT_EQ(total(onADay), 1035);
}

TEST_F(AssetTest, ARevaluedAssetIsFollowedOnTheAccountThatHasAReserve)
{
    for (const Oid account : {201, 101}) {
        move(10, "01", "TS", account);
        // The amount equals the account's number, so the total tells which account was followed.
        move(5, "01", "IM", account, account);
    }
    EXPECT_EQ(total({.tnCtrlPatrimonio = 1, .tcCodOpera = "IM"}), 1201);
    EXPECT_EQ(total({.tnCtrlPatrimonio = 1, .tcCodOpera = "IM", .tcItemReav = true}), 1101);

    ws.areas.open("CadItem", Cursor{{Column::text("ITEMREAV", 1)}}).append({{"ITEMREAV", "S"}});
    // With the flag left unset, the S in the open CadItem marks the asset as revalued, so 101 is
    // followed here as well.
    EXPECT_EQ(total({.tnCtrlPatrimonio = 1, .tcCodOpera = "IM"}), 1101);
}

} // namespace
} // namespace korvel::test
