/*
 * Makes the n-th statement of a sale fail, then checks that the failure is shown and logged, that
 * the receipt stays incomplete, and that the same desk completes the next sale. Each sweep raises
 * n until a sale sends fewer statements than that, which sellWithFailure reports as false. Every
 * try has its own store, so nothing carries over to the next.
 */
#include "shell/errors/error_handler.h"
#include "support/scenarios/scenario.h"

namespace korvel::test {
namespace {

/// The sweep is dealt out over this many tests, which run side by side.
constexpr int hands = 4;

QString occurrencesOf(const Store& store)
{
    // A log that cannot be opened reads as empty, so the caller's search for the message fails.
    QFile log{store.folder() + "/20250310.OCOR"};
    return log.open(QFile::ReadOnly) ? fromWindows1252(log.readAll()) : QString{};
}

/// False when the sale has fewer statements.
bool sellWithFailure(SaleKind kind, int failing, Answer backToMenu)
{
    Store store;
    Desk desk{store};
    desk.prompts.allow("", backToMenu);
    Cashier cashier{desk};
    const ErrorHandlerScope errors{[&](const RuntimeError& error) { return RotErro(desk.ws, error); }};

    const Audit audit{store};
    const Receipt receipt = sellSample(cashier, kind, [&] {
        desk.wiretap.sent.clear();
        desk.wiretap.failNumber(failing);
    });
    if (std::ssize(desk.wiretap.sent) < failing)
        return false;

    SCOPED_TRACE(testing::Message{} << "statement " << failing << ": "
                                    << desk.wiretap.sent[failing - 1].text().toStdString());
    EXPECT_THAT(desk.prompts.shown, testing::Contains(testing::Field(&MessageBox::text, HasText("Falha simulada"))));
    EXPECT_THAT(occurrencesOf(store), HasText("Falha simulada"));
    EXPECT_FALSE(receipt.isComplete());
    EXPECT_THAT(audit.findings(), IsEmpty());

    // Only what follows the mark itself may fail under a sale at "5": the stamp on its origin document.
    const auto marksComplete = [](const Statement& statement) {
        return statement.text().contains("VENDASSCAD") && statement.values().front() == "5";
    };
    // Statement numbers start at 1, so failing = 60 looks at the first 59; a mark that itself
    // fails does not count.
    const bool wasMarkedBefore = std::ranges::any_of(desk.wiretap.sent | std::views::take(failing - 1), marksComplete);
    EXPECT_EQ(audit.completeSales(), wasMarkedBefore ? 1 : 0);

    // A new audit leaves out a sale that the first one counted, so one complete sale is expected
    // either way.
    const Audit next{store};
    EXPECT_TRUE(sellSample(cashier, SaleKind::Counter).isComplete());
    EXPECT_EQ(next.completeSales(), 1);
    EXPECT_EQ(next.unfinishedSales(), 0);
    EXPECT_THAT(next.findings(), IsEmpty());
    return true;
}

using FailingStatementTest = testing::TestWithParam<std::tuple<SaleKind, int>>;

TEST_P(FailingStatementTest, IsShownAndLoggedAndTheNextCustomerIsServed)
{
    const auto [kind, hand] = GetParam();
    const int stride = hands * sweepSize(9, 1);

    // If sweepSize gives 9, the stride is 36 and the hands start at 1, 10, 19 and 28, together
    // trying every ninth statement.
    int failing = 1 + hand * stride / hands;
    while (sellWithFailure(kind, failing, Answer::Yes) && sellWithFailure(kind, failing, Answer::No) && !HasFailure())
        failing += stride;
    EXPECT_GT(failing, 50) << "A sale has more statements than that";
}

INSTANTIATE_TEST_SUITE_P(Sales, FailingStatementTest,
                         testing::Combine(testing::Values(SaleKind::Counter, SaleKind::Budget),
                                          testing::Range(0, hands)));

} // namespace
} // namespace korvel::test
