#pragma once

// The screens that a budget passes, in their order. They change nothing of it, and all but the first read its header
// from `PediCli`.

#include "checkout/forms/budget_box.h"
#include "checkout/forms/confirmation_button.h"
#include "checkout/sale_screens.h"
#include "standins/sale_screens/screen.h"

namespace korvel {

class BudgetNumberScreen : public SaleScreen {
public:
    BudgetNumberScreen(Workstation& ws, Customer& customer);

    std::int64_t taken = noBudget;

private:
    void take();

    Customer& customer_;
    BudgetBox number_{ws};
};

/// Whose budget it is and what it comes to, around something of the derived screen's.
class BudgetScreen : public SaleScreen {
protected:
    BudgetScreen(Workstation& ws, const Customer& customer, const QString& subject, const QString& name);

    void place(const Layout& content, const std::vector<Layout>& actions);
    /// The button that closes the screen for the next one.
    tbutton& onwards(const QString& caption);

    Cursor rows;
    ListGrid list{ws};

private:
    tlabel recipient_;
    tlabel address_;
    SaleFigures figures_;
};

/// Cancelling gives the sale up.
class BudgetGoodsScreen : public BudgetScreen {
public:
    BudgetGoodsScreen(Workstation& ws, const Customer& customer);
};

class BudgetDocumentsScreen : public BudgetScreen {
public:
    BudgetDocumentsScreen(Workstation& ws, const Customer& customer);
};

class BudgetSaleScreen : public BudgetScreen {
public:
    BudgetSaleScreen(Workstation& ws, Customer& customer);

    ScreenStatus status = ScreenStatus::Done;

private:
    std::unique_ptr<tbuttonconfvnd> confirmation_;
};

} // namespace korvel
