/*
 * Holds the three levels of an allocation, fills them from template rows, computes their figures
 * and writes one leaf with its path. The levels are tied by filters that read the current row
 * above, so moving `Plano1` changes what `Plano2` shows, and moving `Plano2` changes `Plano3`. The
 * computing and recording functions rely on this: they walk from the top down, or expect the
 * caller to have placed the current rows. Values are first rounded row by row, and a second pass
 * settles what the rounding left over.
 */
#include "management/allocation_tree.h"

#include "credit/objects.h"
#include "datalayer/sql/sql.h"

namespace korvel {
namespace {

Columns levelColumns(TreeLayout layout)
{
    std::vector<Column> columns{
        Column::text("conta", 30),       Column::text("nome", 50),        Column::number("percentual", 11, 7),
        Column::number("valor", 15, 2),  Column::number("valor2", 15, 2), Column::number("fator2", 15, 3),
        Column::integer("oidfatoconta"), Column::integer("oidconta"),     Column::integer("oid"),
        Column::integer("oidfiltropai"), Column::integer("chave")};
    if (layout == TreeLayout::Viewer) {
        columns.push_back(Column::integer("oidcontaant"));
        columns.push_back(Column::integer("oidctapaiant"));
    }
    return columns;
}

/// The visible rows of a level, as the filter shows them under the current rows of the levels above.
std::vector<int> rowsOf(const Cursor& level)
{
    // The rows come as a list of numbers, so callers can move the cursor with `goTo` while they
    // loop.
    return level.visibleRows();
}

const Decimal hundred{100};

struct Group {
    Decimal percentages;
    Decimal values;
    // 0 means that no row of the group counts.
    int lastCounted = 0;
};

Group groupOf(const Cursor& level)
{
    Group group;
    for (const Row& row : level)
        if (countsInTotals(row)) {
            group.percentages += row.number("percentual");
            group.values += row.number("valor");
            group.lastCounted = row.rowNumber();
        }
    return group;
}

/// Puts the difference between the group's values and its parent's on the group's last row that counts.
void balance(Cursor& level, Decimal parentValue)
{
    // With a parent of 100.00 and shares of 33.3333333, 33.3333333 and 33.3333334, each value
    // rounds to 33.33 and the sum is 99.99. The last row becomes 33.33 - (99.99 - 100.00) = 33.34.
    const Group group = groupOf(level);
    // Only a group at exactly 100 % is balanced. Three shares of 33.3333333 total 99.9999999, so
    // their difference stays where it is; an incomplete group must not have its missing part
    // pushed onto one row.
    if (group.lastCounted == 0 || group.percentages != hundred || group.values == parentValue)
        return;
    const Decimal last = level.row(group.lastCounted).number("valor");
    level.setAt(group.lastCounted, "valor", last - (group.values - parentValue));
}

void recompute(Cursor& level, int rowNumber, Decimal parentValue, Recompute what)
{
    const Row row = level.row(rowNumber);
    if (what == Recompute::Values) {
        // A share of 33.3333333 of 200 gives 66.6666666, stored as 66.67.
        level.setAt(rowNumber, "valor", (parentValue * row.number("percentual") / hundred).rounded(2));
        return;
    }
    // A share of nothing is no share; a child worth more than its parent has all of it.
    const Decimal share = parentValue.isZero() ? Decimal{} : row.number("valor") / parentValue * hundred;
    // A value of 50 under a parent of 200 gives 25.
    level.setAt(rowNumber, "percentual", std::min(share, hundred).rounded(7));
}

} // namespace

AllocationTree::AllocationTree(TreeLayout layout) : layout_{layout}
{
    reset(layout);
}

// The filters capture `this` and read the current row above each time they run. That ties them to
// this object's address, which is why the tree can be neither copied nor moved.
void AllocationTree::reset(TreeLayout layout)
{
    layout_ = layout;
    Plano1 = Cursor{levelColumns(layout)};
    Plano2 = Cursor{levelColumns(layout)};
    Plano3 = Cursor{levelColumns(layout)};
    if (layout == TreeLayout::Entry) {
        Plano2.setFilter([this](const Record& row) { return row.integer("oidfiltropai") == Plano1.integer("oid"); });
        Plano3.setFilter([this](const Record& row) { return row.integer("oidfiltropai") == Plano2.integer("oid"); });
    } else {
        Plano2.setFilter(
            [this](const Record& row) { return row.integer("oidcontaant") == Plano1.integer("oidconta"); });
        // The same account can stand in `Plano2` under different parents, so the account link
        // alone would mix their children; the second link pins the exact `Plano2` row.
        Plano3.setFilter([this](const Record& row) {
            return row.integer("oidcontaant") == Plano2.integer("oidconta") &&
                   row.integer("oidctapaiant") == Plano2.integer("oid");
        });
    }
}

Cursor& AllocationTree::level(int number)
{
    // Any number other than 1 or 2 gives `Plano3`, without a range check.
    return number == 1 ? Plano1 : number == 2 ? Plano2 : Plano3;
}

const Cursor& AllocationTree::level(int number) const
{
    return number == 1 ? Plano1 : number == 2 ? Plano2 : Plano3;
}

// Text alone is not enough: a typed account that was not confirmed has `oidconta` at `noAccount`,
// and `oid::none` is a separate value that is ruled out as well.
bool countsInTotals(const Record& row)
{
    const Oid account = row.integer("oidconta");
    return !row.trimmed("conta").isEmpty() && account != noAccount && account != oid::none;
}

QString shownAccount(const Record& account, AccountAccess access)
{
    // Mask "1.02.003" with check digit "7" is shown as "1.02.003-7".
    QString shown = access.reducedCode ? account.trimmed("CODIGOREDUZIDO") : account.trimmed("HIERARQUIAMASCARA");
    if (access.checkDigit)
        shown += "-" + account.text("DIGITOVERIFICADOR").left(1);
    return shown;
}

void SepararRateioGerencial(AllocationTree& tree, const Cursor& templates)
{
    for (const Row& row : templates) {
        const Oid parent = row.integer("RFILTROPAI");
        // A row without a parent goes to level 1, and a child of such a row to level 2. Everything
        // else lands on level 3. The parent is looked up in the whole cursor, so the templates may
        // come in any order.
        int level = 3;
        if (parent == oid::none)
            level = 1;
        else if (std::any_of(templates.begin(), templates.end(), [&](const Row& other) {
                     return other.integer("OID") == parent && other.integer("RFILTROPAI") == oid::none;
                 }))
            level = 2;

        // A template whose account does not exist keeps its place and percentage but gets no
        // account, which leaves it for the user to complete. Values are not set here;
        // `RecalcularValoresRateio` derives them.
        const bool found = row.integer("CONTA_OID") != 0;
        const AccountAccess access{.checkDigit = !row.trimmed("PLANO_DIGITO").isEmpty(),
                                   .reducedCode = !row.trimmed("PLANO_REDUZIDO").isEmpty()};
        tree.level(level).append({{"oid", row.integer("OID")},
                                  {"oidfiltropai", parent},
                                  {"oidconta", found ? row.integer("CONTA_OID") : noAccount},
                                  {"conta", found ? shownAccount(row, access) : QString{}},
                                  {"nome", found ? row.trimmed("NOME") : QString{}},
                                  {"percentual", row.number("PERCENTUAL")}});
    }
}

void RecalcularValoresRateio(AllocationTree& tree, int firstLevel, Decimal reference, Recompute what)
{
    if (firstLevel <= 0)
        firstLevel = 1;
    // The loops below move the cursors; these guards bring each level back to the row it stood on.
    const KeepRow keep1{tree.Plano1};
    const KeepRow keep2{tree.Plano2};
    const KeepRow keep3{tree.Plano3};

    for (const int first : rowsOf(tree.Plano1)) {
        // Standing on the row is what makes `Plano2` show its children. The row's own value is
        // recomputed before theirs, because they take it as their reference.
        tree.Plano1.goTo(first);
        if (firstLevel <= 1)
            recompute(tree.Plano1, first, reference, what);
        for (const int second : rowsOf(tree.Plano2)) {
            tree.Plano2.goTo(second);
            if (firstLevel <= 2)
                recompute(tree.Plano2, second, tree.Plano1.number("valor"), what);
            if (firstLevel <= 3)
                for (const int third : rowsOf(tree.Plano3))
                    recompute(tree.Plano3, third, tree.Plano2.number("valor"), what);
        }
    }

    // Balancing waits until all rows are computed and again runs from the top, since it can change
    // a parent's value. If a row goes from 33.33 to 33.34, its only child at 100 % still holds
    // 33.33 and is raised to 33.34 when its own group is balanced.
    balance(tree.Plano1, reference);
    for (const int first : rowsOf(tree.Plano1)) {
        tree.Plano1.goTo(first);
        balance(tree.Plano2, tree.Plano1.number("valor"));
        for (const int second : rowsOf(tree.Plano2)) {
            tree.Plano2.goTo(second);
            balance(tree.Plano3, tree.Plano2.number("valor"));
        }
    }
}

Oid GravarRateioGerencial(Workstation& ws, const AllocationTree& tree, Oid chart, Oid movement, int leafLevel)
{
    const Cursor& leaf = tree.level(leafLevel);
    const Oid fact = insertDetail(ws, "FATOGERENCIAL",
                                  {{"RPLANODECONTAS", chart},
                                   {"RFATOCONTABIL", oid::none},
                                   {"RCONTACONTABIL", oid::none},
                                   {"RMOVIMENTOGERENCIAL", movement},
                                   {"RATOFINANCEIRO", oid::none},
                                   {"VALOR", leaf.number("valor")},
                                   {"VALORNAMOEDA2", leaf.number("valor2")},
                                   {"FATORMOEDA2", leaf.number("fator2")}});
    // Each path row needs the OID of the one before it, so they are inserted from level 1 down,
    // the first with no parent. A leaf on level 2 gives one fact and two path rows.
    Oid parent = oid::none;
    for (int number = 1; number <= leafLevel; ++number) {
        const Cursor& level = tree.level(number);
        // Account and key come from the level's own current row, but the percentage is the leaf's
        // on every row of the path.
        parent = insertDetail(ws, "FILTRODERATEIO",
                              {{"RFILTROPAI", parent},
                               {"RCONTACONTABIL", level.integer("oidconta")},
                               {"RPLANODECONTAS", chart},
                               {"RFATOGERENCIAL", fact},
                               {"RTPOCONTABILIZA", oid::none},
                               {"RPADRAOCONTA", oid::none},
                               {"PERCENTUAL", leaf.number("percentual")},
                               {"CHAVE", level.integer("chave")}});
    }
    return parent;
}

} // namespace korvel
