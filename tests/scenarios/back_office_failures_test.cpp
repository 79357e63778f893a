#include "shell/errors/error_handler.h"
#include "support/scenarios/back_office.h"
#include "support/scenarios/scenario.h"

namespace korvel::test {
namespace {

/// The sweep of each piece of work is dealt out over this many tests, which run side by side.
constexpr int hands = 2;

std::int64_t rmaNote(Store& store)
{
    return store
        .value("select max(n.NUMORD) from NFSAIDACAD n join ITNFSAICAD i on i.NUMORD = n.NUMORD where i.MESCOMPRA = 1")
        .integer();
}

/// One piece of the back office's work, from the state that `before` leaves.
struct Work {
    const char* name;
    std::function<void(BackOffice&)> before;
    /// What the screen holds when the work begins, which a restarted program must open again.
    std::function<void(BackOffice&)> open;
    /// True when the work was done.
    std::function<bool(BackOffice&, Store&)> run;
    /// The work tells the user what it did not do, beside the failed statement's own message.
    bool tellsWhatFailed;
    /// What the store shows once the work is done.
    std::function<bool(Store&)> isDone;
};

bool stepDone(BackOffice& office, AssemblyStep step, const QString& branch)
{
    return office.step(step, branch) == StepOutcome::Done;
}

const Work works[]{
    {"entry at 01", [](BackOffice&) {}, [](BackOffice&) {},
     [](BackOffice& office, Store&) { return stepDone(office, AssemblyStep::Enter, "01"); }, true,
     [](Store& store) { return sitMonOf(store, "01") == "1"; }},
    {"confirmation at 02", [](BackOffice& office) { office.step(AssemblyStep::Enter, "02"); }, [](BackOffice&) {},
     [](BackOffice& office, Store&) { return stepDone(office, AssemblyStep::Confirm, "02"); }, true,
     [](Store& store) { return sitMonOf(store, "02") == "2"; }},
    {"undone confirmation at 01",
     [](BackOffice& office) {
         office.step(AssemblyStep::Enter, "01");
         office.step(AssemblyStep::Confirm, "01");
     },
     [](BackOffice&) {},
     [](BackOffice& office, Store&) { return stepDone(office, AssemblyStep::UndoConfirmation, "01"); }, true,
     [](Store& store) { return sitMonOf(store, "01") == "1"; }},
    {"undone entry at 02", [](BackOffice& office) { office.step(AssemblyStep::Enter, "02"); }, [](BackOffice&) {},
     [](BackOffice& office, Store&) { return stepDone(office, AssemblyStep::UndoEntry, "02"); }, true,
     [](Store& store) { return sitMonOf(store, "02") == "0"; }},
    {"RMA exit", [](BackOffice&) {}, [](BackOffice&) {},
     [](BackOffice& office, Store&) { return office.rmaExit() > 0; }, false,
     [](Store& store) { return rmaNote(store) > 0; }},
    {"deleted RMA exit", [](BackOffice& office) { office.rmaExit(); }, [](BackOffice&) {},
     [](BackOffice& office, Store& store) {
         office.deleteNote(rmaNote(store), true);
         return rmaNote(store) == 0;
     },
     false, [](Store& store) { return rmaNote(store) == 0; }},
    {"deleted quote line with reserved lots", [](BackOffice&) {}, [](BackOffice& office) { office.openReservedLine(); },
     [](BackOffice& office, Store&) { return office.deleteReservedLine(); }, true,
     [](Store& store) { return store.value("select count(*) from RESERVALOTE where NUMPED = 1006").integer() == 0; }},
};

void PrintTo(const Work* work, std::ostream* out)
{
    *out << work->name;
}

/// Runs the work with its n-th statement failing; false when it has fewer statements.
bool failStatement(const Work& work, int failing)
{
    Store store;
    prepareBackOffice(store);
    Desk desk{store};
    desk.prompts.allow("", Answer::No);
    BackOffice office{desk};
    const ErrorHandlerScope errors{[&](const RuntimeError& error) { return RotErro(desk.ws, error); }};
    // What the work undoes is written since the audit opened, as it sees notes and their undos.
    const Audit audit{store, backOfficeProducts()};
    work.before(office);
    work.open(office);
    desk.prompts.shown.clear();
    desk.wiretap.sent.clear();
    desk.wiretap.failNumber(failing);
    bool isDone = false;
    bool hasEnded = false;
    try {
        isDone = work.run(office, store);
    } catch (const Unwind&) {
    } catch (const RuntimeError&) {
    } catch (const EndProgram&) {
        // Without identifiers the program ends, as it tells the user.
        hasEnded = true;
    }
    if (std::ssize(desk.wiretap.sent) < failing)
        return false;

    SCOPED_TRACE(testing::Message{} << work.name << ", statement " << failing << ": "
                                    << desk.wiretap.sent[failing - 1].text().toStdString());
    EXPECT_THAT(desk.prompts.shown, testing::Contains(testing::Field(&MessageBox::text, HasText("Falha simulada"))));
    EXPECT_THAT(audit.findings(), IsEmpty());
    if (!isDone) {
        const bool told = std::ranges::any_of(
            desk.prompts.shown, [](const MessageBox& box) { return !box.text.contains("Falha simulada"); });
        EXPECT_TRUE(told || !work.tellsWhatFailed) << "the user is not told what was not done";
        EXPECT_FALSE(work.isDone(store)) << "it failed, and yet it was done";
        // The screen's user does it again, in the program started anew when it had ended.
        std::optional<Desk> restarted;
        std::optional<BackOffice> again;
        if (hasEnded) {
            restarted.emplace(store);
            restarted->prompts.allow("", Answer::No);
            again.emplace(*restarted);
            work.open(*again);
        }
        EXPECT_TRUE(work.run(again ? *again : office, store));
    }
    EXPECT_TRUE(work.isDone(store));
    EXPECT_THAT(audit.findings(), IsEmpty());
    return true;
}

using BackOfficeFailureTest = testing::TestWithParam<std::tuple<const Work*, int>>;

TEST_P(BackOfficeFailureTest, IsShownAndLeavesAStoreThatASecondTryCompletes)
{
    const auto [work, hand] = GetParam();
    const int stride = hands * sweepSize(7, 1);

    const int first = 1 + hand * stride / hands;
    int failing = first;
    while (failStatement(*work, failing) && !HasFailure())
        failing += stride;
    EXPECT_TRUE(hand > 0 || failing > first) << "The work sends no statement";
}

INSTANTIATE_TEST_SUITE_P(Work, BackOfficeFailureTest,
                         testing::Combine(testing::Values(&works[0], &works[1], &works[2], &works[3], &works[4],
                                                          &works[5], &works[6]),
                                          testing::Range(0, hands)));

} // namespace
} // namespace korvel::test
