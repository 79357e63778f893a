#include "support/scenarios/busy_store.h"

#include "support/scenarios/scenario.h"
#include "support/store/processes.h"

namespace korvel::test {
namespace {

constexpr int desks = 8;
constexpr int firstBudget = 5001;

/// Every desk goes for the same budgets in the same order, and serves a counter customer when it comes too late.
/// Any message but those refusals, such as a lock error, fails the test.
QStringList workADay(Desk& desk, int number, int sales, int budgets)
{
    desk.prompts.allow("Orçamento sendo faturado no Caixa.");
    desk.prompts.allow("Orçamento já foi faturado");
    Cashier cashier{desk};

    QStringList budgetsSold;
    for (int sale = 0; sale < sales; ++sale) {
        if (sale < budgets && cashier.sellBudget(firstBudget + sale).confirm().isComplete()) {
            budgetsSold << QString::number(firstBudget + sale);
            continue;
        }
        Ticket ticket = cashier.sell({{"00011", 1 + number}, {"00012", 0.125_d}, {"00022", 1 + sale % 3}});
        EXPECT_TRUE(ticket.confirm().isComplete());
    }
    return budgetsSold;
}

} // namespace

void sellAtEightDesks(Store& store, int sales)
{
    const int budgets = sales * 4 / 5;
    const auto work = [&](Desk& desk, int number) { return workADay(desk, number, sales, budgets); };
    // A desk's process goes straight to its work, on its parent's store, which has the budgets already.
    if (isChildProcess())
        inProcesses(store, desks, work);

    for (int budget = 0; budget < budgets; ++budget)
        addBudget(store, firstBudget + budget,
                  {.items = {{"00011", 3, 14.99_d}, {"00012", 7, 10, 0, "F", "A"}},
                   .discount = 4.97_d,
                   .freightOfLoads = {{"A", 15}},
                   .duplicatas = {50, 50}});
    const Audit audit{store};

    QStringList sold = inProcesses(store, desks, work);

    EXPECT_EQ(sold.removeDuplicates(), 0);
    EXPECT_EQ(sold.size(), budgets);
    EXPECT_EQ(audit.completeSales(), desks * sales);
    EXPECT_EQ(audit.unfinishedSales(), 0);
    EXPECT_THAT(audit.findings(), testing::IsEmpty());

    // A budget gives two invoices. Each was printed once, and the numbering has no gap.
    const int invoices = desks * sales + budgets;
    EXPECT_EQ(store.printJobs("CHK1").size(), invoices);
    EXPECT_EQ(store.value("select max(cast(NUMNOTA as int)) from NFSAIDACAD"), 1000 + invoices);
}

} // namespace korvel::test
