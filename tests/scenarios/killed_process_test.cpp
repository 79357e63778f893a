#include "datalayer/connection_container.h"
#include "gerarpesquisadepreco/price_surveys.h"
#include "platform/embedded/inspection.h"
#include "platform/embedded/storage/sqlite.h"
#include "platform/print/print_output.h"
#include "support/scenarios/back_office.h"
#include "support/scenarios/scenario.h"
#include "support/store/processes.h"

#include <csignal>
#include <random>
#include <thread>

namespace korvel::test {
namespace {

/// Kills the process a moment after that many further statements, so that it may die inside one, or inside a commit.
void killAfter(Wiretap& wiretap, int statements, std::chrono::microseconds moment)
{
    wiretap.before("", [&wiretap, statements, moment] {
        if (statements > 0)
            return killAfter(wiretap, statements - 1, moment);
        std::thread{[moment] {
            std::this_thread::sleep_for(moment);
            std::raise(SIGKILL);
        }}.detach();
    });
}

[[noreturn]] void awaitDeath()
{
    std::this_thread::sleep_for(std::chrono::minutes{1});
    std::exit(EXIT_FAILURE);
}

/// The parameter is the seed.
class KilledProcessTest : public testing::TestWithParam<int> {
protected:
    void killWithin(Desk& desk, int statements)
    {
        killAfter(desk.wiretap, static_cast<int>(random() % statements), std::chrono::microseconds{random() % 300});
    }

    /// What the next start finds and clears before anyone works, as the program's own start does.
    void startAgain()
    {
        removeAbandonedJobs(store.folder());
        expectIntactDatabases();
    }

    void expectIntactDatabases()
    {
        for (const char* name : {"hv", "kv", "kv01"}) {
            const Handle server = connectNamed(store.folder(), name).handle;
            ASSERT_TRUE(server) << name;
            const auto verdict = embedded::sqliteOf(*server).rows("pragma integrity_check");
            EXPECT_EQ(std::get<QString>(verdict.at(0).at(0)), "ok") << name;
        }
    }

    Store store;
    std::mt19937 random{static_cast<unsigned>(GetParam())};
};

TEST_P(KilledProcessTest, DuringSales)
{
    const Audit audit{store};
    inDoomedProcess(store, [&](Desk& desk) {
        Cashier cashier{desk};
        killWithin(desk, 400);
        sellSample(cashier, SaleKind::Counter);
        sellSample(cashier, SaleKind::Budget);
        for (int more = 0; more < 3; ++more)
            sellSample(cashier, SaleKind::Counter);
        awaitDeath();
    });
    startAgain();
    EXPECT_LE(audit.unfinishedSales(), 1);
    EXPECT_THAT(audit.findings(), IsEmpty());

    const Audit nextRun{store};
    Desk desk{store};
    Cashier cashier{desk};
    EXPECT_TRUE(sellSample(cashier, SaleKind::Counter).isComplete());
    EXPECT_TRUE(cashier.sellBudget(1003).confirm().isComplete());
    EXPECT_EQ(nextRun.completeSales(), 2);
    EXPECT_THAT(nextRun.findings(), IsEmpty());
}

TEST_P(KilledProcessTest, DuringAPriceSurvey)
{
    const auto survey = [](Desk& desk) { return createPriceSurveys(desk.ws, {{2025, 12, 31}}, [](const auto&) {}); };
    const Audit audit{store};
    inDoomedProcess(store, [&](Desk& desk) {
        killWithin(desk, 150);
        survey(desk);
        awaitDeath();
    });
    startAgain();

    Desk desk{store};
    EXPECT_NE(survey(desk), SurveyOutcome::Failed);
    const Decimal products = store.value("select count(*) from PRODUTOCAD").number();
    const Decimal types = store.value("select count(*) from TIPOPESQUISA_R where OID <> 7 and OID < 100000").number();
    EXPECT_EQ(store.value("select count(distinct CODIGOEXTERNO) from PESQUISA"), products);
    EXPECT_EQ(store.value("select count(*) from PESQUISA"), products);
    EXPECT_EQ(store.value("select count(*) from COMPOSICAO"), products * types);
    EXPECT_THAT(audit.findings(), IsEmpty());
}

TEST_P(KilledProcessTest, DuringTheBackOfficesWork)
{
    if (!isChildProcess())
        prepareBackOffice(store);
    const Audit audit{store, backOfficeProducts()};
    inDoomedProcess(store, [&](Desk& desk) {
        BackOffice office{desk};
        office.openReservedLine();
        killWithin(desk, 700);
        // Until it dies.
        for (;;) {
            for (const QString branch : {"01", "02"})
                for (const AssemblyStep step :
                     {AssemblyStep::Enter, AssemblyStep::Confirm, AssemblyStep::UndoConfirmation})
                    office.step(step, branch);
            office.deleteNote(office.rmaExit(), true);
            office.adjustmentEntry();
            office.deleteReservedLine();
            for (const QString branch : {"01", "02"})
                office.step(AssemblyStep::UndoEntry, branch);
        }
    });
    startAgain();
    EXPECT_THAT(audit.findings(), IsEmpty());

    // The next start takes each order on from where it stands, and deletes the line if it is still there.
    Desk desk{store};
    BackOffice office{desk};
    for (const QString branch : {"01", "02"})
        while (const std::optional<AssemblyStep> step = stepFrom(sitMonOf(store, branch), false))
            ASSERT_EQ(office.step(*step, branch), StepOutcome::Done) << branch.toStdString();
    office.openReservedLine();
    EXPECT_TRUE(office.deleteReservedLine() || desk.ws.areas["tmpIGrdOrc"].trimmed("codinterno").isEmpty());
    EXPECT_THAT(audit.findings(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, KilledProcessTest, testing::Range(0, sweepSize(3, 40)));

} // namespace
} // namespace korvel::test
