/*
 * Runs a test's work in real child processes by starting the test program again, filtered to the
 * current test. The child runs the test up to the same call, where the environment variables turn
 * it into a worker that never returns from there. Parent and child keep in step through the pipes:
 * the child prints a mark when its desk is connected, and closing its input lets it begin. Texts
 * come back through one file per child in a scratch folder.
 */
#include "support/store/processes.h"

#include <csignal>
#include <iostream>

namespace korvel::test {
namespace {

// A child learns its store, its number and the folder for its results from the environment. It then says that it is
// ready, and starts when its input is closed.
constexpr auto storeVariable = "KORVEL_CHILD_STORE";
constexpr auto numberVariable = "KORVEL_CHILD_NUMBER";
constexpr auto scratchVariable = "TMPDIR";
constexpr auto readyMark = "[ready]";
constexpr int patience = 600'000;

using Work = std::function<QStringList(Desk&, int)>;

QString resultFile(const QString& scratch, int number)
{
    return scratch + "/result-" + QString::number(number);
}

[[noreturn]] void workAsChild(const Work& work)
{
    const int number = qEnvironmentVariableIntValue(numberVariable);
    {
        // The inner block ends the desk and the store before the exit below, which runs no
        // destructors.
        Store store{qEnvironmentVariable(storeVariable)};
        Desk desk{store};
        std::cout << readyMark << std::endl;
        // Blocks until the parent closes the pipe: nothing is ever written to it, so the read ends
        // at end of file.
        std::cin.get();
        const QStringList texts = work(desk, number);

        QFile result{resultFile(qEnvironmentVariable(scratchVariable), number)};
        EXPECT_TRUE(result.open(QFile::WriteOnly));
        QDataStream stream{&result};
        stream << texts;
    }
    // The rest of the test is the parent's.
    std::fflush(stdout);
    // Leaves at once, without returning to the test. The exit code carries failed expectations to
    // the parent, which cannot see them otherwise.
    std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
}

void startChild(QProcess& child, const Store& store, const QString& scratch, int number)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Settings of the test runner, such as a filter, a shard or a report file, are meant for the
    // parent; inherited, they could keep the child from running this one test or make it write
    // over the parent's report.
    for (const QString& name : environment.keys())
        if (name.startsWith("GTEST_"))
            environment.remove(name);
    environment.insert(storeVariable, store.folder());
    environment.insert(numberVariable, QString::number(number));
    // This also moves the child's temporary folders into the scratch folder, so what a killed
    // child leaves behind goes when the parent removes that folder.
    environment.insert(scratchVariable, scratch);

    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QString{"--gtest_filter=%1.%2"}.arg(test->test_suite_name(), test->name())});
}

/// False when the child has ended instead.
bool awaitReady(QProcess& child)
{
    // Peeking leaves the output in the buffer, so a failure message can still show all of it.
    while (!child.peek(child.bytesAvailable()).contains(readyMark))
        if (!child.waitForReadyRead(patience))
            return false;
    return true;
}

} // namespace

bool isChildProcess()
{
    return qEnvironmentVariableIsSet(storeVariable);
}

QStringList inProcesses(Store& store, int count, const Work& work)
{
    // In a child this call does not return, so the code below runs in the parent only.
    if (qEnvironmentVariableIsSet(storeVariable))
        workAsChild(work);

    const QTemporaryDir scratch;
    std::vector<QProcess> children(count);
    for (int number = 0; number < count; ++number)
        startChild(children[number], store, scratch.path(), number);
    for (QProcess& child : children)
        EXPECT_TRUE(awaitReady(child));
    // No input is closed before every child has been waited for, so that their work overlaps
    // instead of following the order of starting.
    for (QProcess& child : children)
        child.closeWriteChannel();

    QStringList all;
    for (int number = 0; number < count; ++number) {
        QProcess& child = children[number];
        child.waitForFinished(patience);
        QFile result{resultFile(scratch.path(), number)};
        if (!result.open(QFile::ReadOnly) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            ADD_FAILURE() << "Process " << number << " failed:\n" << child.readAll().toStdString();
            continue;
        }
        QStringList texts;
        QDataStream stream{&result};
        stream >> texts;
        all += texts;
    }
    return all;
}

void inDoomedProcess(Store& store, const std::function<void(Desk&)>& work)
{
    if (qEnvironmentVariableIsSet(storeVariable))
        workAsChild([&](Desk& desk, int) { return work(desk), QStringList{}; });

    const QTemporaryDir scratch;
    QProcess child;
    startChild(child, store, scratch.path(), 0);
    EXPECT_TRUE(awaitReady(child));
    child.closeWriteChannel();
    child.waitForFinished(patience);
    // After a crash on Unix, the exit code of QProcess is the number of the signal. A child that
    // finishes its work or dies of another signal therefore fails the test.
    EXPECT_TRUE(child.exitStatus() == QProcess::CrashExit && child.exitCode() == SIGKILL)
        << "The process was not killed:\n"
        << child.readAll().toStdString();
}

} // namespace korvel::test
