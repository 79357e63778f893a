#pragma once

// The tree of one management allocation: how a value of a note spreads over the accounts of the up to three levels
// (plans) of a management chart. Each level is a cursor, and a level shows only the rows below the current row of
// the level above, so that moving in one level shows its children in the next.

#include "datalayer/workstation.h"

namespace korvel {

/// `oidconta` of a row that has no account yet.
inline constexpr Oid noAccount = 0;

namespace allocation {
inline constexpr Oid placeholderBranch = 2124; ///< a template account replaced by the branch's associated account
inline constexpr Oid placeholderUser = 2121;   ///< a template account that the user always chooses
inline constexpr Oid obligatory = 2222;        ///< `RATEIOPRESCRICAO.RCATEGORIA` of an obligatory allocation
} // namespace allocation

enum class TreeLayout {
    /// While an allocation is built and edited: children hang on their parent's `oid`.
    Entry,
    /// A recorded allocation shown again: children hang on their parent's account, so that paths through the same
    /// accounts show as one row. Two more columns, `oidcontaant` and `oidctapaiant`, hold the links.
    Viewer,
};

class AllocationTree {
public:
    explicit AllocationTree(TreeLayout layout = TreeLayout::Entry);
    Q_DISABLE_COPY_MOVE(AllocationTree)

    /// Empties the three levels and gives them that layout.
    void reset(TreeLayout layout);
    TreeLayout layout() const { return layout_; }

    /// Levels 1 to 3.
    Cursor& level(int number);
    const Cursor& level(int number) const;

    Cursor Plano1;
    Cursor Plano2;
    Cursor Plano3;

private:
    TreeLayout layout_;
};

/// Whether a row takes part in totals and balancing: it has an account, and a real one.
bool countsInTotals(const Record& row);

/// How users see and type the accounts of a chart.
struct AccountAccess {
    bool checkDigit = false;  ///< `DIGITODECONTROLE` of the chart is not empty
    bool reducedCode = false; ///< `CODIGOREDUZIDO` of the chart is not empty
};

/// The account as users see it: its reduced code or its mask, trimmed, then "-" and its check digit when the chart
/// has them. `account` has `HIERARQUIAMASCARA`, `CODIGOREDUZIDO` and `DIGITOVERIFICADOR`.
QString shownAccount(const Record& account, AccountAccess access);

/// Puts the template rows of one chart into the three levels, which are empty. `templates` has `OID`, `RFILTROPAI`,
/// `PERCENTUAL` and, of the template's account, `CONTA_OID` (empty when it does not exist), `NOME`,
/// `HIERARQUIAMASCARA`, `CODIGOREDUZIDO`, `DIGITOVERIFICADOR` and the chart's `PLANO_DIGITO` and `PLANO_REDUZIDO`.
void SepararRateioGerencial(AllocationTree& tree, const Cursor& templates);

enum class Recompute {
    Values,      ///< each row's value from its percentage
    Percentages, ///< each row's percentage from its value
};

/// Recomputes the levels from `firstLevel` down (1 to 3; 4 only balances) against `reference`, the allocated value,
/// then puts the rounding difference of each group whose percentages total exactly 100 on its last row that counts.
/// The current rows of the levels are kept.
void RecalcularValoresRateio(AllocationTree& tree, int firstLevel, Decimal reference,
                             Recompute recompute = Recompute::Values);

/// Records the current row of `leafLevel` as a fact of the movement, with one path row per level from 1, each from
/// the current row of its level. Returns the OID of the path's last row.
Oid GravarRateioGerencial(Workstation& ws, const AllocationTree& tree, Oid chart, Oid movement, int leafLevel);

} // namespace korvel
