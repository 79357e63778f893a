#pragma once

// What the allocation form checks and changes in the levels while the user completes an allocation: the plans of
// the chart with their accounts, the entry of an account, the conversion between a share and a value, adding and
// deleting rows, and the checks before the allocation may be recorded.

#include "management/allocation.h"

#include <array>

namespace korvel {

/// One level of a management chart: a member chart, or the chart itself when it has no members.
struct Plan {
    Oid chart = oid::none;
    /// The chart's name, cut to 40 characters. Empty when the chart has no such level.
    QString caption;
    AccountAccess access;
    /// `HIERARQUIANUMERO`, `HIERARQUIAMASCARA`, `NIVEL`, `NOME`, `ANALITICA`, `OID`, `ATUALIZADO`, `CODIGOREDUZIDO`
    /// and `DIGITOVERIFICADOR` of the chart's accounts, in mask order. Failed when they could not be read.
    Cursor accounts;

    bool exists() const { return !caption.isEmpty(); }
};

struct ChartPlans {
    QString chartName;
    std::array<Plan, 3> plans;
    /// The chart has neither members nor accounts of its own: there is nothing to allocate to.
    bool isEmpty = false;
};

/// The levels of a management chart: its member charts in the order of their grouping, or the chart itself.
ChartPlans readPlans(Workstation& ws, Oid chart);

/// Whether the type's value of that source must be allocated, at any branch.
bool isObligatory(Workstation& ws, Oid type, Oid source);

/// Checks an account typed into a row of a plan: a reduced code as typed, or the account's number with or without
/// its separators, followed by its check digit when the plan has them. An analytic account fills the row's `conta`,
/// `nome` and `oidconta`; anything else is refused with a warning and changes nothing.
bool checkAccount(Workstation& ws, Cursor& level, const Plan& plan, const QString& typed);

/// After an account text was changed and left without its check: the row no longer holds the account it showed.
void forgetChangedAccount(Cursor& level, const Plan& plan);

enum class EditedColumn { Percentage, Value };

/// The current row of `levelNumber` was given a new share or value: the other of the two follows, against the
/// parent's value, and the levels below are recomputed against the form's value. Nothing changes when the typed
/// figure is what the cell held when it was entered (`entered`), as a share of three decimals or a value of two.
void convertEdited(AllocationTree& tree, int levelNumber, EditedColumn edited, Decimal formValue, Decimal entered);

/// Why the share or value typed into the current row of `levelNumber` cannot stand: a share below 0 or above 100 %,
/// or a value that would make one; nothing when it can.
std::optional<QString> shareFault(AllocationTree& tree, int levelNumber, EditedColumn edited, Decimal formValue);

/// Adds a row without an account under the current parent, or goes to the one there is. `lastOid` numbers the rows
/// added in the form.
void addRow(AllocationTree& tree, int levelNumber, int& lastOid);

/// Deletes the current row of the level with everything below it.
void deleteRow(AllocationTree& tree, int levelNumber);

/// Why the allocation may not be recorded yet, or nothing when it may.
std::optional<QString> confirmationFault(AllocationTree& tree, const std::array<Plan, 3>& plans, Decimal formValue);

} // namespace korvel
