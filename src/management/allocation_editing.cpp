/*
 * Reads the levels of a management chart and applies the user's edits to an allocation tree, up to
 * the checks made before it may be recorded. Accounts are matched against the `Plan` cursors,
 * while shares and values are worked out against the parent row, which is found through the
 * current rows of `Plano1` and `Plano2`. The caller must therefore stand on the right row of each
 * level above before it calls an editing function. An edit of a share or value ends in
 * `RecalcularValoresRateio`, which carries it to the levels below. The final check looks at the
 * rows under every parent, not just those on view.
 */
#include "management/allocation_editing.h"

#include "datalayer/format/formatting.h"
#include "datalayer/messages.h"
#include "datalayer/sql/dialect.h"
#include "datalayer/sql/sql.h"

namespace korvel {
namespace {

const Decimal hundred{100};

Cursor readAccounts(Workstation& ws, Oid chart)
{
    return query(ws, ws.nhHv,
                 {"select HIERARQUIANUMERO, HIERARQUIAMASCARA, NIVEL, substring(NOME, 1, 80) as NOME, ANALITICA, OID,"
                  " 0 as ATUALIZADO, CODIGOREDUZIDO, DIGITOVERIFICADOR"
                  " from CONTACONTABIL_R where RPLANODECONTAS = ? order by HIERARQUIAMASCARA",
                  chart});
}

// `Plan::exists` tests the caption, so a chart with a blank or missing name counts as no level,
// even if it has accounts. The cut at 40 can leave a trailing space, which is why messages trim
// the caption again.
Plan planOf(Workstation& ws, Oid chart)
{
    const Cursor row =
        query(ws, ws.nhHv, {"select NOME, DIGITODECONTROLE, CODIGOREDUZIDO from PLANODECONTAS_R where OID = ?", chart});
    return {.chart = chart,
            .caption = row.trimmed("NOME").left(40),
            .access = {.checkDigit = !row.trimmed("DIGITODECONTROLE").isEmpty(),
                       .reducedCode = !row.trimmed("CODIGOREDUZIDO").isEmpty()},
            .accounts = readAccounts(ws, chart)};
}

/// Every live row of the level, under every parent.
std::vector<int> allRows(Cursor& level)
{
    // The level normally shows one parent's children, so its filter is lifted for the listing and
    // then put back. Callers read the returned row numbers with `row()`, whichever parent is
    // current.
    const RowPredicate filter = level.filter();
    level.setFilter({});
    std::vector<int> rows = level.visibleRows();
    level.setFilter(filter);
    return rows;
}

QString amount(Decimal value)
{
    return PontVirg(value, "999,999,999,999.99").trimmed();
}

/// The value that the shares of a level's rows are taken of: the form's on level 1, else the parent row's.
Decimal referenceOf(const AllocationTree& tree, int levelNumber, Decimal formValue)
{
    // Level 2 reads the current row of `Plano1` and level 3 that of `Plano2`, so the result
    // changes when those cursors move.
    return levelNumber == 1 ? formValue : levelNumber == 2 ? tree.Plano1.number("valor") : tree.Plano2.number("valor");
}

} // namespace

ChartPlans readPlans(Workstation& ws, Oid chart)
{
    ChartPlans chartPlans;
    chartPlans.chartName =
        query(ws, ws.nhHv, {"select NOME from PLANODECONTAS_R where OID = ?", chart}).trimmed("NOME");
    const Cursor members = query(ws, ws.nhHv, {"select RITEM from AGRUPAMENTO where RGRUPO = ? order by OID", chart});
    std::size_t slot = 0;
    // Members fill the slots in grouping order. A fourth or later member is left out, as there are
    // only three levels.
    for (const Row& member : members)
        if (slot < chartPlans.plans.size())
            chartPlans.plans[slot++] = planOf(ws, member.integer("RITEM"));
    // Without members the chart is its own single level. Only in this case can `isEmpty` become
    // true; a chart with members whose plans have no accounts is not reported as empty.
    if (slot == 0) {
        chartPlans.plans[0] = planOf(ws, chart);
        chartPlans.isEmpty = chartPlans.plans[0].accounts.isEmpty();
    }
    return chartPlans;
}

bool isObligatory(Workstation& ws, Oid type, Oid source)
{
    // Only the presence of a row matters, so one record is asked for.
    return !query(ws, ws.nhHv,
                  SqlSintaxeNRegistros(ws,
                                       {"select r.RPLANODECONTAS from RATEIOPRESCRICAO r"
                                        " join TPOCONTABILIZA t on t.OID = r.RTPOCONTABILIZA"
                                        " where r.RCATEGORIA = ? and t.RTPO = ? and t.RFONTEDOVALOR = ?",
                                        allocation::obligatory, type, source},
                                       1))
                .isEmpty();
}

bool checkAccount(Workstation& ws, Cursor& level, const Plan& plan, const QString& typed)
{
    QString text = typed.trimmed();
    // An empty entry is accepted without a warning and leaves the row's fields as they are.
    if (text.isEmpty())
        return true;
    // With check digits, "1.02.003-7" gives digit "7" and text "1.02.003"; the separators then go
    // and "102003" is compared with `HIERARQUIANUMERO`. "1020037" ends at the same account. The
    // digit must come off first, since removing the hyphens earlier would not change which
    // character is last but the later steps compare the number without it.
    std::optional<QString> digit;
    if (plan.access.checkDigit) {
        digit = text.right(1);
        text.chop(1);
        if (text.endsWith('-'))
            text.chop(1);
    }
    // Reduced codes are compared as typed, so their dots and hyphens must stay.
    if (!plan.access.reducedCode)
        text.remove('.').remove('-');

    Cursor accounts = plan.accounts;
    const bool found = accounts.locate([&](const Record& account) {
        const QString code =
            plan.access.reducedCode ? account.trimmed("CODIGOREDUZIDO") : account.trimmed("HIERARQUIANUMERO");
        return code == text && (!digit || account.text("DIGITOVERIFICADOR").left(1) == *digit);
    });
    if (!found) {
        aviso(ws, "Conta não cadastrada!");
        return false;
    }
    if (accounts.integer("ANALITICA") == 0) {
        aviso(ws, "Conta sintética. Lançamento não poderá ser efetuado!");
        return false;
    }
    // The typed text is replaced by the form that `shownAccount` builds. `forgetChangedAccount`
    // compares with that same form, so storing the raw text would make a valid account look
    // changed.
    level.set({{"conta", shownAccount(accounts, plan.access)},
               {"nome", accounts.trimmed("NOME")},
               {"oidconta", accounts.integer("OID")}});
    return true;
}

// The account is kept only while its OID is in the plan and its shown form equals the row's text.
// Otherwise the name and OID are cleared but the typed text stays, and `countsInTotals` then
// leaves the row out.
void forgetChangedAccount(Cursor& level, const Plan& plan)
{
    Cursor accounts = plan.accounts;
    const QString text = level.trimmed("conta");
    if (accounts.locate("OID", level.integer("oidconta")) && shownAccount(accounts, plan.access) == text)
        return;
    if (level.integer("oidconta") != noAccount || !level.trimmed("nome").isEmpty())
        level.set({{"nome", ""}, {"oidconta", noAccount}});
}

std::optional<QString> shareFault(AllocationTree& tree, int levelNumber, EditedColumn edited, Decimal formValue)
{
    const Cursor& level = tree.level(levelNumber);
    if (edited == EditedColumn::Percentage) {
        const Decimal share = level.number("percentual");
        if (share < 0 || share > hundred)
            return QString{"O percentual deve estar entre 0 e 100 %."};
        return std::nullopt;
    }
    // A value is a share of its reference, which may be below 0 as the note's value may.
    const Decimal reference = referenceOf(tree, levelNumber, formValue);
    // A reference of -200 allows values from -200 to 0, and a reference of 0 allows only 0.
    const Decimal value = level.number("valor");
    const Decimal least = std::min(reference, Decimal{0});
    const Decimal most = std::max(reference, Decimal{0});
    if (value < least || value > most)
        return "O valor deve estar entre " + amount(least) + " e " + amount(most) + ".";
    return std::nullopt;
}

void convertEdited(AllocationTree& tree, int levelNumber, EditedColumn edited, Decimal formValue, Decimal entered)
{
    Cursor& level = tree.level(levelNumber);
    const bool isShare = edited == EditedColumn::Percentage;
    // The figure held on entry is rounded to the decimals that can be typed. If the cell held
    // 33.3333333 and now holds 33.333, that counts as no change, and the value is not recomputed
    // from the shorter share.
    if (level.number(isShare ? "percentual" : "valor") == entered.rounded(isShare ? 3 : 2))
        return;
    const Decimal reference = referenceOf(tree, levelNumber, formValue);
    if (isShare) {
        level.set("valor", (level.number("percentual") * reference / hundred).rounded(2));
    } else {
        // A value of 30 against a reference of 120 gives 3000 / 120 = 25. The cap of 999.9999999
        // is the largest figure with three integer digits and seven decimals.
        const Decimal share = ratioOrZero(level.number("valor") * hundred, reference).rounded(7);
        level.set("percentual", std::min(share, Decimal::fromScaled(9999999999, 7)));
    }
    // Starting one level down keeps the figure just entered from being recomputed. From level 3
    // this passes 4, which only balances. Balancing still covers the edited level, so its last
    // counting row may change by a rounding difference.
    RecalcularValoresRateio(tree, levelNumber + 1, formValue);
}

void addRow(AllocationTree& tree, int levelNumber, int& lastOid)
{
    Cursor& level = tree.level(levelNumber);
    // At most one row without an account is offered under a parent; `lastOid` advances only when a
    // row is really added.
    if (!level.locate([](const Record& row) { return row.trimmed("conta").isEmpty(); })) {
        const Oid parent = levelNumber == 1   ? oid::none
                           : levelNumber == 2 ? tree.Plano1.integer("oid")
                                              : tree.Plano2.integer("oid");
        level.append({{"oid", ++lastOid}, {"oidfiltropai", parent}});
    }
    level.set("oidfiltropai", levelNumber == 1   ? oid::none
                              : levelNumber == 2 ? tree.Plano1.integer("oid")
                                                 : tree.Plano2.integer("oid"));
}

// Children go before their parent, because the level below is filtered by the parent's current
// row. Deleting at level 1 calls this function for each level 2 row, which in turn removes its
// level 3 rows.
void deleteRow(AllocationTree& tree, int levelNumber)
{
    Cursor& level = tree.level(levelNumber);
    if (level.atEnd())
        return;
    if (levelNumber < 3) {
        Cursor& below = tree.level(levelNumber + 1);
        // The list of children is taken before the loop, since marking rows and going to the top
        // would disturb a walk over the cursor itself.
        for (const int child : below.visibleRows()) {
            below.goTo(child);
            if (levelNumber == 1)
                deleteRow(tree, 2);
            else {
                below.markDeleted();
            }
        }
    }
    level.markDeleted();
    // The levels are repositioned from the top down, as each filter reads the current row of the
    // level above.
    level.goTop();
    tree.Plano2.goTop();
    tree.Plano3.goTop();
}

// Levels are checked in order and the first fault found is returned. Within a level the order is
// missing children, total, shares per parent, then zero values.
std::optional<QString> confirmationFault(AllocationTree& tree, const std::array<Plan, 3>& plans, Decimal formValue)
{
    for (int number = 1; number <= 3; ++number) {
        const Plan& plan = plans[number - 1];
        Cursor& level = tree.level(number);
        const std::vector<int> rows = allRows(level);
        const QString caption = plan.caption.trimmed();

        // `plans` counts from 0, so `plans[number]` is the plan below the current one; `number <
        // 3` keeps the index in range.
        if (number < 3 && plan.exists() && plans[number].exists()) {
            Cursor& below = tree.level(number + 1);
            const std::vector<int> children = allRows(below);
            for (const int row : rows) {
                const Row parent = level.row(row);
                if (parent.trimmed("conta").isEmpty())
                    continue;
                if (std::none_of(children.begin(), children.end(), [&](int child) {
                        return below.row(child).integer("oidfiltropai") == parent.integer("oid");
                    }))
                    // The plan named is the one that lacks the row, below the account named.
                    return "Não Foi Encontrada conta Filha para a conta " + parent.trimmed("conta") +
                           " Para o plano: " + plans[number].caption.trimmed();
            }
        }
        if (plan.exists()) {
            // Each level spreads the whole value again, so its total over all parents must equal
            // the form's value to the cent. For 1000 split into 600 and 400 on level 1, the level
            // 2 rows together must also give 1000.
            Decimal total;
            for (const int row : rows)
                if (countsInTotals(level.row(row)))
                    total += level.row(row).number("valor");
            if (total != formValue)
                return "Total rateado no plano " + caption + " não confere com o valor do lançamento!\r" +
                       "Total rateado no plano: " + amount(total) + "\r" + "Valor do lançamento: " + amount(formValue);
        }
        // Shares are summed per parent, with all of level 1 under one key. A margin of one point
        // lets 33.33 three times (99.99) pass, while 98.9 is refused.
        std::map<Oid, Decimal> shares;
        for (const int row : rows)
            if (!level.row(row).trimmed("conta").isEmpty())
                shares[level.row(row).integer("oidfiltropai")] += level.row(row).number("percentual");
        for (const auto& [parent, share] : shares)
            if (share < 99 || share > 101)
                return "Percentual do plano " + caption + " não confere com 100 %\r";
        if (plan.exists())
            for (const int row : rows)
                if (countsInTotals(level.row(row)) && level.row(row).number("valor").isZero())
                    return "Rateio do plano " + caption + " não está correto!";
    }
    return std::nullopt;
}

} // namespace korvel
