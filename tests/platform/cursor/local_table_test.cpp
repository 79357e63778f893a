/*
 * Checks tables kept in files: creating, opening, saving, sharing between users and refusing
 * damaged content. Every fixture test gets its own folder with a table of two rows, and
 * savedRows() opens the file again, so it shows what was saved and not what a cursor still holds.
 * Locks, simultaneous saves and a crash are tried with forked processes, which answer through
 * their exit status. The format tests go below the files and hand bytes straight to decodeTable.
 */
#include "platform/cursor/local_table.h"
#include "platform/cursor/table_format.h"
#include "support/errors.h"
#include "support/paths.h"
#include "support/printing.h"

#include <QTemporaryDir>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <ranges>

namespace korvel::test {
namespace {

using testing::ElementsAre;

// A file that cannot be opened reads as empty, so callers must check the size or content they
// expect.
QByteArray contentOf(const QString& path)
{
    QFile file{path};
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

// The child must never return into the test runner. _exit skips destructors and exit handlers, so
// the parent's temporary folder is not removed, and noexcept turns an escaping exception into an
// abort, which the parent sees as a non-zero status. Failed expectations in the child do not reach
// the parent; only the returned bool does.
pid_t inAnotherProcess(const std::function<bool()>& work)
{
    const pid_t child = fork();
    if (child == 0)
        _exit([&]() noexcept { return work() ? 0 : 1; }());
    return child;
}

int statusOf(pid_t child)
{
    // This is the raw wait status: 0 means an exit with code 0, and other values need macros such
    // as WIFSIGNALED. Starting from -1 keeps a failed wait from looking like success.
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

class LocalTableTest : public testing::Test {
protected:
    LocalTableTest()
    {
        Cursor options{{Column::text("numopcao", 4), Column::text("disp", 1), Column::number("nlinform", 2)}};
        options.append({{"numopcao", "CHK1"}, {"disp", "P"}, {"nlinform", 66}});
        options.append({{"numopcao", "BOL1"}, {"disp", "P"}, {"nlinform", 24}});
        EXPECT_TRUE(createLocalTable(path, options));
    }

    // Deleted rows are left out. A row reads as its three values joined, such as "CHK1P66", and a
    // number that was never set as 0.
    QStringList savedRows() const
    {
        QStringList rows;
        for (const Row& row : openLocalTable(path))
            rows += row.text("numopcao") + row.text("disp") + row.number("nlinform").toString();
        return rows;
    }

    // The folder must be declared before the path, which is built from it. Only the folder itself
    // exists at first, so creating the table also has to make "cad".
    QTemporaryDir folder;
    QString path = folder.filePath("cad/relacad.cad");
};

TEST_F(LocalTableTest, EveryKindOfValueComesBackAndCreatingNeverOverwrites)
{
    // Row 1 is all nulls, row 2 is blank and deleted, and row 3 is filled. Its number has 21
    // digits, more than a double can hold, so it comes back equal only if it is never turned into
    // one.
    Cursor written{{Column::text("C", 8), Column::memo("M"), Column::number("N", 22, 4), Column::integer("I"),
                    Column::date("D"), Column::dateTime("T"), Column::logical("L")},
                   std::vector<Value>(7)};
    written.append();
    written.markDeleted();
    written.append({{"C", " \"ção\\"},
                    {"M", "a\r\n\x1B "},
                    {"N", -12345678901234567.8901_d},
                    {"I", 7},
                    {"D", Date{2024, 2, 29}},
                    {"T", DateTime{{2018, 11, 4}, 0, 30, 9}},
                    {"L", true}});
    ASSERT_TRUE(createLocalTable(folder.filePath("all"), written));

    const Cursor read = openLocalTable(folder.filePath("all"));
    ASSERT_EQ(read.columns().list(), written.columns().list());
    EXPECT_THAT(read.visibleRows(), ElementsAre(1, 3));
    // Going by row number instead of walking the cursor also compares the deleted row 2.
    for (int row = 1; row <= 3; ++row) {
        for (const Column& column : read.columns())
            EXPECT_EQ(read.row(row)[column.name], written.row(row)[column.name]);
    }

    EXPECT_FALSE(createLocalTable(path, written));
    EXPECT_THAT(savedRows(), ElementsAre("CHK1P66", "BOL1P24"));
}

TEST_F(LocalTableTest, SharedUsersKeepEachOthersChanges)
{
    Cursor first = openLocalTable(path);
    Cursor second = openLocalTable(path);
    first.set("disp", "V");
    first.append({{"numopcao", "ONE1"}, {"disp", "A"}});
    // The new index moves this cursor to BOL1, which is the row deleted next.
    second.addIndex("option", {"numopcao"});
    second.markDeleted();
    second.setAt(1, "nlinform", 33);
    second.append({{"numopcao", "ABC2"}, {"disp", "A"}});

    ASSERT_TRUE(saveLocalTable(first));
    // The first cursor has already saved ONE1 as row 3, so ABC2 becomes row 4 and the second
    // cursor stays on it. Row 1 ends up with "V" from one user and 33 from the other, and saving
    // the first again must not bring back its old 66.
    ASSERT_TRUE(saveLocalTable(second));
    EXPECT_EQ(second.text("numopcao"), "ABC2");
    EXPECT_THAT(second.visibleRows(), ElementsAre(4, 1, 3));
    ASSERT_TRUE(saveLocalTable(first));
    EXPECT_THAT(savedRows(), ElementsAre("CHK1V33", "ONE1A0", "ABC2A0"));
}

TEST_F(LocalTableTest, ProcessesThatSaveAtOnceLoseNoRow)
{
    std::vector<pid_t> stations;
    for (int station = 0; station < 4; ++station) {
        // The reference to the loop variable is sound because the work runs in the forked child,
        // on its own copy of the memory.
        stations.push_back(inAnotherProcess([&] {
            Cursor table = openLocalTable(path);
            return std::ranges::all_of(std::views::iota(0, 10), [&](int row) {
                table.append({{"numopcao", QString::number(station)}, {"nlinform", row}});
                return saveLocalTable(table);
            });
        }));
    }
    for (const pid_t station : stations)
        EXPECT_EQ(statusOf(station), 0);
    QStringList rows = savedRows();
    EXPECT_EQ(rows.removeDuplicates(), 0);
    // The 2 original rows and 10 from each of the 4 processes, with a save after every row.
    EXPECT_EQ(rows.size(), 42);
}

TEST_F(LocalTableTest, ExclusiveUseWaitsForOthersKeepsThemOutAndMayAddColumns)
{
    CaughtErrors errors;
    Cursor shared = openLocalTable(path);
    shared.addColumns({Column::logical("lTemReport")});
    EXPECT_FALSE(saveLocalTable(shared));
    EXPECT_TRUE(openLocalTable(path, Sharing::Exclusive).failed());
    EXPECT_THAT(errors.take(), ElementsAre(ErrorCode::InvalidArgument, ErrorCode::FileInUse));

    Cursor exclusive;
    {
        int tries = 0;
        // Two retries find the file still in use. The third failure lets go of the shared cursor
        // before retrying, so that attempt succeeds; a further failure would give up instead of
        // looping forever.
        const ErrorHandlerScope retry{[&](const RuntimeError&) {
            if (++tries == 3)
                shared = Cursor{};
            return tries <= 3 ? Recovery::Retry : Recovery::GoOn;
        }};
        exclusive = openLocalTable(path, Sharing::Exclusive);
    }
    ASSERT_TRUE(isLocalTable(exclusive));
    EXPECT_EQ(statusOf(inAnotherProcess([&] { return openLocalTable(path).failed(); })), 0);
    exclusive.addColumns({Column::logical("lTemReport")});
    EXPECT_TRUE(saveLocalTable(exclusive));
    // Replacing the cursor gives up the exclusive use, without which the shared opening below
    // would fail.
    exclusive = Cursor{};
    EXPECT_TRUE(openLocalTable(path).has("lTemReport"));
}

TEST_F(LocalTableTest, ACrashHalfwayThroughASaveLeavesTheOldContentAndNoLock)
{
    const int status = statusOf(inAnotherProcess([&] {
        Cursor table = openLocalTable(path, Sharing::Exclusive);
        table.set("disp", "V");
        // Writing past the size limit raises SIGXFSZ, and SIGKILL then ends the child in mid-save
        // with no chance to clean up. The handler must be in place before the limit is set, and
        // both affect the child alone.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        const rlimit hundredBytes{100, 100};
        setrlimit(RLIMIT_FSIZE, &hundredBytes);
        return saveLocalTable(table);
    }));
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_THAT(savedRows(), ElementsAre("CHK1P66", "BOL1P24"));
}

TEST_F(LocalTableTest, AMissingOrDamagedFileIsAnErrorAndIsNotWrittenOver)
{
    Cursor table = openLocalTable(path);
    table.set("disp", "V");
    // The table is damaged after it was opened, so the save meets the bad file. It must leave
    // those 50 bytes as they are, and the cursor must keep its unsaved change.
    QFile::resize(path, 50);

    CaughtErrors errors;
    EXPECT_FALSE(saveLocalTable(table));
    EXPECT_TRUE(openLocalTable(path).failed());
    EXPECT_TRUE(openLocalTable(folder.filePath("none")).failed());
    EXPECT_THAT(errors.take(), ElementsAre(ErrorCode::CorruptTable, ErrorCode::CorruptTable, ErrorCode::FileNotFound));
    EXPECT_EQ(contentOf(path).size(), 50);
    EXPECT_EQ(table.text("disp"), "V");
}

TEST_F(LocalTableTest, TruncatedAndScrambledContentIsRefused)
{
    // Trimming matters: with a line break at the end, the content cut just before it would still
    // be a whole table and would not be refused.
    const QByteArray sound = contentOf(path).trimmed();
    for (qsizetype size = 0; size < sound.size(); ++size)
        EXPECT_THROW(decodeTable(sound.left(size), path), RuntimeError);

    // Each pair relies on the exact spelling in the file. If the first text no longer occurs,
    // nothing is replaced, the table decodes and the case fails. "CHK12" is too long for a width
    // of 4, and a deleted row 3 does not exist among two.
    const std::pair<const char*, const char*> faults[]{
        {"table 1", "table 2"},      {"\"C\"", "\"Q\""},    {"\"width\": 4", "\"width\": 2000000000"},
        {"\"66\"", "\"6x\""},        {"\"66\"", "true"},    {"\"CHK1\"", "\"CHK12\""},
        {"\"disp\":", "\"other\":"}, {"\"rows\"", "\"r\""}, {"\"deleted\": [", "\"deleted\": [3"}};
    for (const auto& [good, bad] : faults)
        EXPECT_THROW(decodeTable(QByteArray{sound}.replace(good, bad), path), RuntimeError) << bad;

    std::mt19937 random{1};
    for (int n = 0; n < 3000; ++n) {
        QByteArray scrambled = sound;
        scrambled[random() % sound.size()] = static_cast<char>(random());
        // A changed byte may leave a valid table, but then it must still have two rows. Otherwise
        // only CorruptTable will do, and any other exception fails the test.
        try {
            EXPECT_EQ(decodeTable(scrambled, path).rowCount(), 2);
        } catch (const RuntimeError& error) {
            EXPECT_EQ(error.code, ErrorCode::CorruptTable);
        }
    }
}

TEST(LocalTableFormat, TheDocumentedExampleIsATable)
{
    const QString page = contentOf(sourcePath("docs/local-tables.md"));
    // Takes the text between the first json fence of the page and the fence that closes it, so the
    // example has to stay the first such block.
    const Cursor table = decodeTable(page.section("```json", 1).section("```", 0, 0).toUtf8(), "example");
    EXPECT_THAT(table.visibleRows(), ElementsAre(1));
    EXPECT_EQ(table.number("nlinform"), 66);
}

} // namespace
} // namespace korvel::test
