/*
 * Runs the start of the checkout and three kinds of sale, then asks the database how it carries
 * out the statements wiretap collected on the way. A statement that touches a growing table must
 * find its rows by an index, or it would slow down as the store fills. Two patterns pick the
 * statements: one names the growing tables, the other leaves out those that fetch no rows.
 */
#include "checkout/checkout_test.h"
#include "datalayer/connection_container.h"
#include "platform/embedded/inspection.h"

#include <QRegularExpression>

namespace korvel::test {
namespace {

/// All tables are in one database, so that one connection can explain every statement.
class GrowthTest : public StoreTest {
protected:
    GrowthTest() : StoreTest{Databases::Single} {}
};

TEST_F(GrowthTest, NeitherTheStartNorASaleReadsAGrowingTableWhole)
{
    Cashier cashier{desk};
    prepareCheckout(ws, cashier.reader);
    EXPECT_TRUE(
        cashier.sell({{"00011", 1}, {"2000000000114", 1}}).pay("Cartão Sabiá", 29.98_d, 2).confirm().isComplete());
    EXPECT_TRUE(cashier.sellBudget(1002).confirm().isComplete());
    EXPECT_TRUE(cashier.sellBudget(1001, ManualNote{"7", "", {2025, 3, 9}}).confirm().isComplete());

    const QStringList growing = ws.server.aTabelasSPT + QStringList{"ITEM",        "ADITIVO",    "CLASSIFICACAO",
                                                                    "DOCDEORIGEM", "CHAVEUNICA", "CONTAARECEBER"};
    const auto pattern = [](const QString& text) {
        return QRegularExpression{text, QRegularExpression::CaseInsensitiveOption};
    };
    // The word boundaries keep ITEM from matching inside longer names such as ITEMFILEST.
    const QRegularExpression searchesGrowingTable =
        pattern("^(select|update|delete).*\\b(" + growing.join('|') + ")\\b");
    // These ask only for a table's columns.
    const QRegularExpression readsNoRow = pattern("^select top 0|^select \\* from \\w+ with \\(nolock\\)$");

    const Handle server = connectNamed(ws.folder, "hv").handle;
    int explained = 0;
    for (const Statement& statement : wiretap.sent)
        if (statement.text().contains(searchesGrowingTable) && !statement.text().contains(readsNoRow)) {
            // A plan says SEARCH where rows are looked up and SCAN where they are gone through.
            EXPECT_THAT(embedded::queryPlan(*server, statement),
                        testing::AllOf(HasText("SEARCH"), Not(HasText("SCAN t"))))
                << statement.text().toStdString();
            ++explained;
        }
    // Without this the test would also pass if the patterns matched no statement at all.
    EXPECT_GT(explained, 0);
}

} // namespace
} // namespace korvel::test
