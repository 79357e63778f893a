#pragma once

// What the budget search asks the server, and how it words the answer.

#include "comum/budget_search.h"

namespace korvel {

/// What the user has filled in. Whatever is empty is no condition, unless it says otherwise.
struct BudgetFilter {
    Oid customer = oid::none;
    /// Without a customer: the start of the name of an unregistered one.
    QString typedName;
    Date from;
    Date to;
    /// An empty list matches nothing.
    std::optional<QStringList> sellers;
    /// SITVEN codes; an empty list matches nothing.
    QStringList situations;
    /// Whether the goods are to have been checked, or not.
    std::optional<bool> isChecked;
    /// A SITMON code.
    std::optional<QString> assembly;
};

/// The columns of `findBudgets`, without a row.
Cursor emptyBudgetList();

/// The budgets that no program holds. `SitMonta` is filled only `withAssembly`.
Cursor findBudgets(Workstation& ws, const BudgetSearch& search, const BudgetFilter& filter, bool withAssembly);

/// "Foram encontrados 3 registros no valor total de 130,50"
QString summaryOf(const Cursor& budgets);

} // namespace korvel
