#include "support/programs/running_program.h"

#include "support/paths.h"

#include <QDeadlineTimer>
#include <QFile>
#include <gtest/gtest.h>

namespace korvel::test {
namespace {

/// Generous, for a busy machine: only a failing test ever waits that long.
constexpr int patienceMs = 60'000;
constexpr int pollMs = 20;

} // namespace

RunningProgram::RunningProgram(const QString& name, const QString& folder, const QStringList& arguments)
{
    // The server picks a free display, and tells its number once it is ready.
    display_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"});
    while (!display_.canReadLine() && display_.waitForReadyRead(patienceMs)) {
    }
    hasFailed_ = !display_.canReadLine();
    if (hasFailed_) {
        ADD_FAILURE() << "Xvfb did not start: " << display_.readAllStandardError().toStdString();
        return;
    }

    environment_.insert("DISPLAY", ':' + display_.readLine().trimmed());
    environment_.insert("QT_QPA_PLATFORM", "xcb");
    // No session bus runs beside the private display. Without an address the message bus library starts one by forking,
    // and under the sanitizers the child can wait forever for a lock that another thread held at the fork.
    environment_.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + folder + "/no-session-bus");
    environment_.insert("LSAN_OPTIONS",
                        "print_suppressions=0:suppressions=" + sourcePath("tests/support/programs/system_leaks.txt"));
    program_.setProcessEnvironment(environment_);
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    program_.setWorkingDirectory(folder);
    program_.start(buildPath("bin/" + name), arguments);
    EXPECT_TRUE(program_.waitForStarted(patienceMs)) << program_.errorString().toStdString();
}

RunningProgram::~RunningProgram()
{
    for (QProcess* process : {&program_, &display_}) {
        process->terminate();
        process->waitForFinished(patienceMs);
    }
}

RunningProgram& RunningProgram::expectWindow(const QString& caption)
{
    return focusWindow(caption, {});
}

RunningProgram& RunningProgram::expectAnotherWindow(const QString& caption)
{
    return focusWindow(caption, focused_);
}

RunningProgram& RunningProgram::focusWindow(const QString& caption, const QString& except)
{
    const QDeadlineTimer deadline{patienceMs};
    while (!hasFailed_) {
        const QString found = xdotool({"search", "--onlyvisible", "--name", '^' + caption + '$'}).value_or("");
        for (const QString& window : found.split('\n', Qt::SkipEmptyParts))
            if (window != except && xdotool({"windowfocus", window})) {
                focused_ = window;
                return *this;
            }
        program_.waitForFinished(pollMs);
        hasFailed_ = program_.state() == QProcess::NotRunning || deadline.hasExpired();
        EXPECT_FALSE(hasFailed_) << "There is no window " << caption.toStdString();
    }
    return *this;
}

RunningProgram& RunningProgram::type(const QString& text)
{
    return step({"type", "--", QString{text}.replace('\n', '\r')});
}

RunningProgram& RunningProgram::press(const QString& key)
{
    return step({"key", key});
}

int RunningProgram::exitCode()
{
    if (!hasFailed_)
        program_.waitForFinished(patienceMs);
    const bool hasEnded = program_.state() == QProcess::NotRunning && program_.exitStatus() == QProcess::NormalExit;
    return hasEnded ? program_.exitCode() : -1;
}

QByteArray RunningProgram::commandLine() const
{
    QFile listed{QString{"/proc/%1/cmdline"}.arg(program_.processId())};
    return listed.open(QIODevice::ReadOnly) ? listed.readAll() : QByteArray{};
}

std::optional<QString> RunningProgram::xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.setProcessEnvironment(environment_);
    tool.start("xdotool", arguments);
    if (!tool.waitForFinished(patienceMs) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return {};
    return tool.readAllStandardOutput();
}

RunningProgram& RunningProgram::step(const QStringList& arguments)
{
    if (!hasFailed_) {
        hasFailed_ = !xdotool(arguments);
        EXPECT_FALSE(hasFailed_) << "xdotool " << arguments.join(' ').toStdString();
    }
    return *this;
}

} // namespace korvel::test
