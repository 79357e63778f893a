/*
 * Times the tree of fixed-asset accounts against a bare query of the same chart, and against the
 * tree of a chart four times as large. Both charts are made in one store before any timing, so the
 * smaller one is read with the larger beside it. The benchmark runs a single iteration, which
 * takes its own 21 rounds and reports ratios of medians.
 */
#include "lookups/accounts/account_lookups.h"
#include "support/figures.h"

namespace korvel::bench {
namespace {

constexpr Oid firstChart{900'000};

/// A chart of that many accounts, a tenth of them with fixed-asset settings of the four kinds in turn. Each thousand
/// accounts have a root of ten groups of ten synthetic accounts, and those share the analytic accounts.
Oid addChart(Workstation& ws, int accounts, Oid chart)
{
    // One transaction holds the whole chart. The count must be at least 1,000: below that no root
    // is made, groups stays empty and the remainder by its size would divide by zero.
    Transaction transaction{ws, ws.nhHv};
    insert(ws, ws.nhHv, "ITEM", {{"OID", chart}, {"NOME", "Plano " + QString::number(accounts)}});
    insert(ws, ws.nhHv, "PLANODECONTAS", {{"OID", chart}});
    Oid next = chart + 1;
    const auto add = [&](const QString& mask, bool isAnalytic) {
        // OIDs run on without gaps from chart + 1, so next - chart - 1 is the number of accounts
        // added so far.
        const Oid account = next++;
        insert(ws, ws.nhHv, "ITEM", {{"OID", account}, {"NOME", "Conta " + mask}});
        insert(ws, ws.nhHv, "CONTACONTABIL",
               {{"OID", account},
                {"RPLANODECONTAS", chart},
                {"HIERARQUIANUMERO", QString{mask}.remove('.')},
                {"HIERARQUIAMASCARA", mask},
                {"NIVEL", mask.count('.') + 1},
                {"ANALITICA", isAnalytic ? 1 : 0}});
        return account;
    };

    QStringList groups;
    for (int root = 1; root <= accounts / 1'000; ++root) {
        add(QString::number(root), false);
        for (int group = 1; group <= 10; ++group) {
            const QString middle = QString{"%1.%2"}.arg(root).arg(group, 2, 10, QChar('0'));
            add(middle, false);
            for (int synthetic = 1; synthetic <= 10; ++synthetic) {
                groups << QString{"%1.%2"}.arg(middle).arg(synthetic, 3, 10, QChar('0'));
                add(groups.back(), false);
            }
        }
    }
    // The analytic accounts fill up the total: 5,000 accounts have 5 * 111 = 555 synthetic ones,
    // which leaves 4,445.
    const int analytic = accounts - int(next - chart - 1);
    const int assets = accounts / 10;
    for (int number = 0; number < analytic; ++number) {
        // Accounts go round the groups in turn, and the running number keeps each mask unique:
        // number 500 of the small chart is 1.01.001.00500.
        const QString mask = QString{"%1.%2"}.arg(groups[number % groups.size()]).arg(number, 5, 10, QChar('0'));
        const Oid account = add(mask, true);
        // Spreads the assets over the list. For 4,445 accounts and 500 assets the step is 8, so
        // number 24 gets TIPO 1 + 3 % 4 = 4; the second condition below stops at 500.
        const int step = analytic / assets;
        if (number % step == 0 && number / step < assets)
            insert(ws, ws.nhHv, "CONTAATIVOFIXO",
                   {{"OID", account + 500'000}, {"RCONTACONTABIL", account}, {"TIPO", 1 + (number / step) % 4}});
    }
    transaction.commit();
    return chart;
}

void syntheticAccounts(benchmark::State& state)
{
    test::Store store;
    test::Desk desk{store};
    Workstation& ws = desk.ws;
    const Oid small = addChart(ws, 5'000, firstChart);
    // The gap of 100,000 keeps the charts' OIDs apart, and the settings, 500,000 above their
    // accounts, lie beyond both.
    const Oid large = addChart(ws, 20'000, firstChart + 100'000);
    const auto plainList = [&] {
        query(ws, ws.nhHv,
              {"select c.HIERARQUIAMASCARA as HierarquiaMascara, c.NIVEL as Nivel, substring(c.NOME, 1, 30) as Nome,"
               " 0 as Atualizado, c.OID from CONTACONTABIL_R c where c.RPLANODECONTAS = ?"
               " order by c.HIERARQUIAMASCARA",
               small});
    };

    for (auto _ : state) {
        if (assetAccountsTree(ws, small, {}).rowCount() < 500)
            return state.SkipWithError("The asset accounts were not stored.");
        // In turns, so that a busy moment of the machine falls on all three alike.
        std::vector<double> plain, ofSmall, ofLarge;
        for (int run = 0; run < 21; ++run) {
            plain.push_back(secondsOf(plainList));
            ofSmall.push_back(secondsOf([&] { assetAccountsTree(ws, small, {}); }));
            ofLarge.push_back(secondsOf([&] { assetAccountsTree(ws, large, {}); }));
        }
        state.counters["synthetic_accounts_vs_query"] = median(ofSmall) / median(plain);
        state.counters["synthetic_accounts_growth"] = median(ofLarge) / median(ofSmall);
    }
}
BENCHMARK(syntheticAccounts)->Iterations(1);

} // namespace
} // namespace korvel::bench
