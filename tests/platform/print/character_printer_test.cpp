/*
 * Checks the bytes a character printer writes and the spool files that hold its jobs. Each test
 * opens the printer on a temporary folder, prints, and reads the finished file through content,
 * which closes the job first. Later tests look into the spool folder itself, for hidden unfinished
 * jobs and stored titles, or make the printer fail and watch how the error reaches a handler.
 */
#include "platform/print/character_printer.h"
#include "platform/system/runtime_error.h"
#include "support/printing.h"

namespace korvel {
namespace {

class PrinterTest : public testing::Test {
protected:
    PrinterTest()
    {
        // A printer exists here because its spool folder does, so these are the three the tests
        // can name.
        for (const char* name : {"Notas", "PRN", "LPT1"})
            QDir{}.mkpath(spoolFolder(folder.path(), name));
    }

    void open(const PrintTarget& target = PrintTarget::printer("Notas")) { printer.open(folder.path(), target); }

    std::string content(const QString& name = "spool/Notas/000001.prn")
    {
        // A spooled job appears under its number only once it is closed, so reading must wait for
        // that.
        printer.close();
        QFile file{folder.filePath(name)};
        return file.open(QFile::ReadOnly) ? file.readAll().toStdString() : "no such file";
    }

    // Declared before the printer, the folder is destroyed after it and still exists when the
    // printer goes.
    QTemporaryDir folder;
    CharacterPrinter printer;
};

TEST_F(PrinterTest, FieldsLandInTheirColumnsInAnyOrder)
{
    open();
    printer.printAt(2, 7, "9,90");
    printer.sendRaw("\x1BP");
    printer.printAt(2, 0, "Preço€    ");
    printer.printAt(0, 1,
                    "\x0F"
                    "a\r\nb☃");
    EXPECT_EQ(printer.line(), 0);
    // The text starts in column 1. The control byte takes no column, the line break inside the
    // text becomes two blanks, and the snowman, which the character set lacks, becomes a question
    // mark: 1 + 5 = 6.
    EXPECT_EQ(printer.column(), 6);
    EXPECT_EQ(content(), " \x0F"
                         "a  b?\r\n\r\nPre\xE7o\x80 9,90\x1BP\r\n");
}

TEST_F(PrinterTest, EjectBringsThePaperToTheTopOfTheNextForm)
{
    struct Case {
        int textLine;
        int headLine;
        int linesFed;
    };
    for (const auto [textLine, headLine, linesFed] : {Case{0, 0, 4}, {3, 4, 4}, {4, 4, 8}, {1, 5, 8}, {9, 0, 12}}) {
        open(PrintTarget::portOrFile("saida.txt"));
        printer.setForm(4);
        printer.printAt(textLine, 0, "x");
        printer.moveTo(headLine);
        printer.eject();
        printer.printAt(0, 0, "y");
        const QByteArray feed = "\r\n";
        EXPECT_EQ(content("saida.txt"),
                  (feed.repeated(textLine) + "x" + feed.repeated(linesFed - textLine) + "y\r\n").toStdString());
    }

    open();
    // Without a form length there are no lines to count, so eject sends a form feed.
    printer.setForm(0);
    printer.printLine("x");
    printer.eject();
    EXPECT_EQ(content(), "x\r\n\f");
}

TEST_F(PrinterTest, ALabelStreamGoesOutUnchanged)
{
    // The length is given because the stream contains a zero byte, at which a plain literal would
    // end.
    const std::string stream{"\x02L\r\0 N\n\xE7", 8};
    open();
    printer.sendRaw(QByteArray::fromStdString(stream));
    // Raw bytes get no closing line break and no change of character set.
    EXPECT_EQ(content(), stream);
}

TEST_F(PrinterTest, EachTargetGetsItsOwnJob)
{
    const InstalledPrinter notas = installedPrinters(folder.path()).at(1);
    // The order matters, since each printer numbers its own jobs: three go to Notas by name, port
    // and share path, two to PRN as default and by port. Names ignore case and outer blanks, and a
    // port may end in a colon. The last target is an ordinary file; its backslash separates
    // folders, and the other signs stay part of the name.
    const std::pair<PrintTarget, QString> cases[] = {
        {PrintTarget::printer(" notas "), "spool/Notas/000001.prn"},
        {PrintTarget::portOrFile(notas.port), "spool/Notas/000002.prn"},
        {PrintTarget::portOrFile(R"(\\servidor\NOTAS)"), "spool/Notas/000003.prn"},
        {PrintTarget::defaultPrinter(), "spool/PRN/000001.prn"},
        {PrintTarget::portOrFile("prn"), "spool/PRN/000002.prn"},
        {PrintTarget::portOrFile("lpt1:"), "spool/LPT1/000001.prn"},
        {PrintTarget::portOrFile(R"(spool\a b;$(c).txt)"), "spool/a b;$(c).txt"},
    };
    for (const auto& [target, file] : cases) {
        open(target);
        printer.printLine(file);
        EXPECT_EQ(content(file), file.toStdString() + "\r\n");
    }
}

TEST_F(PrinterTest, ASpoolJobShowsOnlyWholeAndNumbersNoEmptyOrBrokenOne)
{
    const QDir spool{spoolFolder(folder.path(), "Notas")};
    const auto jobs = [&spool] { return spool.entryList({"*.prn"}, QDir::Files, QDir::Name); };
    open();
    printer.printLine("primeira");
    // The job is being printed, but no numbered file shows yet.
    EXPECT_THAT(jobs(), testing::IsEmpty());
    // What a program killed in mid-print leaves behind.
    QFile broken{spool.filePath(".job-1.tmp")};
    ASSERT_TRUE(broken.open(QFile::WriteOnly) && broken.write("meia") == 4);
    // The leftover file neither takes a number nor gets into this job.
    EXPECT_EQ(content(), "primeira\r\n");

    open();
    // Closing an empty job succeeds without using up a number, so the next one is 000002.
    EXPECT_TRUE(printer.close());
    open();
    printer.printLine("segunda");
    EXPECT_EQ(content("spool/Notas/000002.prn"), "segunda\r\n");
    EXPECT_THAT(jobs(), testing::ElementsAre("000001.prn", "000002.prn"));
}

TEST_F(PrinterTest, TheUnfinishedJobsOfProgramsThatAreGoneAreRemovedAndThoseOfARunningOneKept)
{
    const QDir spool{spoolFolder(folder.path(), "Notas")};
    // Names that start with a dot are listed only with the Hidden flag.
    const auto hidden = [&spool] { return spool.entryList({".job-*.tmp"}, QDir::Files | QDir::Hidden, QDir::Name); };
    // A killed program leaves its jobs, empty or half written, a moment ago or long since; this one is printing now.
    for (const char* left : {".job-1.tmp", ".job-2.tmp"}) {
        QFile job{spool.filePath(left)};
        ASSERT_TRUE(job.open(QFile::WriteOnly));
        // The first file stays empty and new, the second gets four bytes and an age of one minute.
        // Both must go, so neither size nor age may decide.
        if (QString{left} == ".job-2.tmp") {
            job.write("meia");
            job.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
        }
    }
    open();
    printer.printLine("em curso");
    // Two files left behind and the job now open.
    ASSERT_EQ(hidden().size(), 3);

    removeAbandonedJobs(folder.path());
    EXPECT_EQ(hidden().size(), 1) << "the job being printed stays";
    EXPECT_EQ(content(), "em curso\r\n");
    // Closing turned the hidden file into a numbered job.
    EXPECT_THAT(hidden(), testing::IsEmpty());
}

TEST_F(PrinterTest, ASpoolPrinterKeepsTheTitleOfAJobOnceItIsWhole)
{
    // A store whose databases do not wait for the disk keeps its titles in the same way, only without the wait.
    for (const bool durable : {true, false}) {
        SCOPED_TRACE(durable ? "durable" : "without waiting for the disk");
        const QDir spool{spoolFolder(folder.path(), "Notas")};
        // Emptying the folder lets the second round start again at 000001.
        ASSERT_TRUE(QDir{spool}.removeRecursively() && QDir{}.mkpath(spool.path()));
        PrintTarget titled = PrintTarget::printer("Notas");
        titled.title = "Nota 7";
        titled.durable = durable;
        open(titled);
        printer.printLine("nota");
        EXPECT_FALSE(isSpooled(folder.path(), "Nota 7")) << "not whole yet";
        EXPECT_EQ(content(), "nota\r\n");
        EXPECT_TRUE(isSpooled(folder.path(), "Nota 7"));
        // A title has to match as a whole, not just at its start.
        EXPECT_FALSE(isSpooled(folder.path(), "Nota 77"));

        open();
        printer.printLine("sem título");
        printer.close();
        titled.title = "Nota 8";
        open(titled);
        EXPECT_TRUE(printer.close()) << "an empty job publishes nothing";
        EXPECT_FALSE(isSpooled(folder.path(), "Nota 8"));

        // Printed again, the title names the new job, and the old one may go.
        titled.title = "Nota 7";
        // The untitled job took 000002 and the empty one no number, so this becomes 000003.
        open(titled);
        printer.printLine("de novo");
        EXPECT_EQ(content("spool/Notas/000003.prn"), "de novo\r\n");
        // Were the title still tied to the first job, it would count as gone now.
        QFile::remove(spool.filePath("000001.prn"));
        EXPECT_TRUE(isSpooled(folder.path(), "Nota 7"));
        // One entry remains for both printings, with the blank written as %20, and none for the
        // empty job.
        EXPECT_THAT(QDir{spool.filePath(".titles")}.entryList(QDir::Files | QDir::Hidden),
                    testing::ElementsAre("Nota%207"));
        // The mask covers Qt's read, write and execute flags for owner, user, group and others.
        EXPECT_EQ(QFile::permissions(spool.filePath(".titles/Nota%207")) & 0x7777,
                  QFile::permissions(spool.filePath("000003.prn")) & 0x7777)
            << "another program may read the title as it reads the job";
        // The entry in .titles alone is not enough: the job it names must exist too.
        QFile::remove(spool.filePath("000003.prn"));
        EXPECT_FALSE(isSpooled(folder.path(), "Nota 7")) << "its job is gone";
    }
}

TEST_F(PrinterTest, NotReadyIsReportedAndMayBeTriedAgain)
{
    // An unknown printer, a name that would lead out of the spool folder, an unknown port and a
    // file in a missing folder. With no handler set, each is thrown.
    for (const PrintTarget& target : {PrintTarget::printer("Sem papel"), PrintTarget::printer(".."),
                                      PrintTarget::portOrFile("LPT9"), PrintTarget::portOrFile("sem/pasta.txt")})
        EXPECT_THROW(open(target), RuntimeError);

    const ErrorHandlerScope plugIn{[&](const RuntimeError& error) {
        EXPECT_EQ(error.code, ErrorCode::PrinterNotReady);
        // The handler creates the missing spool folder before it asks for another try, so the
        // second attempt finds the printer.
        QDir{}.mkpath(spoolFolder(folder.path(), "Boletos"));
        return Recovery::Retry;
    }};
    EXPECT_TRUE(printer.open(folder.path(), PrintTarget::printer("Boletos")));
}

TEST_F(PrinterTest, APrinterThatFailsHalfwayIsReportedOnce)
{
    int reports = 0;
    const ErrorHandlerScope goOn{[&](const RuntimeError&) { return ++reports, Recovery::GoOn; }};
    // On Linux this device accepts being opened but fails each write for lack of space.
    open(PrintTarget::portOrFile("/dev/full"));
    for (int form = 0; form < 2; ++form) {
        printer.printLine("nota");
        printer.eject();
    }
    // Two forms were sent, but after the first report the job goes on in silence; close still
    // tells that it failed.
    EXPECT_FALSE(printer.close());
    EXPECT_EQ(reports, 1);
}

} // namespace
} // namespace korvel
