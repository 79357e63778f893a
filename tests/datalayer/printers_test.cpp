#include "datalayer/printers.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

using PrintersTest = StoreTest;

TEST_F(PrintersTest, AnAbortedPrintEndsWithTheHandlersLines)
{
    Printers& printers = ws.component<Printers>();
    printers.directTo(PrintTarget::printer("CHK1"));
    PrintJob job{ws};
    job.printer().printAt(1, 2, "total");
    job.printer().printAt(0, 0, "nota");

    printers.abort("ABORTADA\rmotivo");
    job.printer().printLine("tarde demais");

    EXPECT_FALSE(job.finish());
    EXPECT_EQ(store.printJobs("CHK1"), QStringList{"nota\n  total\nABORTADA\nmotivo\n"});
}

TEST_F(PrintersTest, TheListAskedForInAdvanceIsTheSame)
{
    const std::vector<InstalledPrinter> direct = installedPrinters(ws.folder);
    ASSERT_FALSE(direct.empty());
    Printers& printers = ws.component<Printers>();
    printers.listInAdvance();
    const auto namesOf = [](const std::vector<InstalledPrinter>& list) {
        QStringList names;
        for (const InstalledPrinter& printer : list)
            names << printer.name;
        return names;
    };
    EXPECT_EQ(namesOf(printers.installed()), namesOf(direct));
}

TEST_F(PrintersTest, AJobOnAPrinterThatIsNotReadyPrintsNothing)
{
    const ErrorHandlerScope goOn{[](const RuntimeError&) { return Recovery::GoOn; }};
    ws.component<Printers>().directTo(PrintTarget::printer("BOL1"));
    for (const bool ready : {false, true}) {
        store.setPrinterReady("BOL1", ready);
        PrintJob job{ws};
        job.printer().printLine(ready ? "segunda" : "primeira");
        EXPECT_EQ(job.finish(), ready);
    }
    EXPECT_EQ(store.printed("BOL1"), "segunda\n");
}

} // namespace
} // namespace korvel::test
