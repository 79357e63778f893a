#include "datalayer/printers.h"
#include "support/store/store_test.h"

#include <QDir>
#include <QPrinterInfo>
#include <QTest>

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

/// A job that a killed program left half made in a spool printer.
void leaveAbandonedJob(const QString& folder)
{
    QFile job{QDir{spoolFolder(folder, "CHK1")}.filePath(".job-1.tmp")};
    ASSERT_TRUE(job.open(QFile::WriteOnly));
    job.write("meia");
}

bool hasAbandonedJob(const QString& folder)
{
    return QFile::exists(QDir{spoolFolder(folder, "CHK1")}.filePath(".job-1.tmp"));
}

TEST_F(PrintersTest, TheListAskedForOnceTheProgramWaitsIsTheSameAndAbandonedJobsGoAtOnce)
{
    const std::vector<InstalledPrinter> direct = installedPrinters(ws.folder);
    ASSERT_TRUE(ws.component<Printers>().hasSpoolPrinter());
    leaveAbandonedJob(ws.folder);
    Printers& printers = ws.component<Printers>();
    printers.listOnceIdle();
    QTest::qWait(20);
    ASSERT_EQ(printers.installed().size(), direct.size());
    for (std::size_t i = 0; i < direct.size(); ++i)
        EXPECT_EQ(printers.installed()[i].name, direct[i].name);
    EXPECT_FALSE(hasAbandonedJob(ws.folder));
}

TEST_F(PrintersTest, APrintBeforeTheProgramWaitsFindsTheAbandonedJobsGone)
{
    leaveAbandonedJob(ws.folder);
    Printers& printers = ws.component<Printers>();
    printers.listOnceIdle();
    printers.directTo(PrintTarget::printer("CHK1"));
    {
        PrintJob job{ws};
        EXPECT_FALSE(hasAbandonedJob(ws.folder));
        job.printer().printLine("nota");
        EXPECT_TRUE(job.finish());
    }
    QTest::qWait(20);
    EXPECT_EQ(store.printJobs("CHK1"), QStringList{"nota\n"});
}

TEST_F(PrintersTest, TheChoicesAreTheInstalledPrintersOrTheDefaultOneAlone)
{
    QStringList names;
    for (const InstalledPrinter& printer : installedPrinters(ws.folder))
        names << printer.name;
    EXPECT_EQ(printerChoices(ws), names);
    EXPECT_EQ(ws.printing.aWinImp, names);

    // The lists are made once; a workstation whose folder has no spool printer gets the machine's queues, or the
    // default printer alone where the machine has none.
    QDir{spoolFolder(ws.folder, {})}.removeRecursively();
    EXPECT_EQ(printerChoices(ws), names);
    Workstation bare{ws.folder, prompts};
    const QStringList queues = QPrinterInfo::availablePrinterNames();
    EXPECT_EQ(printerChoices(bare), queues.isEmpty() ? QStringList{"DEFAULT"} : queues);
    EXPECT_EQ(bare.printing.aWinImp, queues.isEmpty() ? QStringList{""} : queues);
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
