#include "support/programs/running_program.h"

#include "support/paths.h"

#include <QDeadlineTimer>
#include <QFile>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace korvel::test {
namespace {

/// Generous, for a busy machine: only a failing test ever waits that long.
constexpr int patienceMs = 60'000;
constexpr int pollMs = 20;

/// xdotool types a character that no key makes by mapping a spare key to it for that one keystroke and mapping it back
/// at once. A busy program reads the new mapping only after that, finds a key that makes nothing, and drops the
/// character. So each accented character that the tests type gets a spare key of its own, two to a key, before the
/// program starts: xdotool then finds them on the keyboard and changes nothing while it types.
/// An empty text when it went well, else what went wrong.
QString mapLatin1Characters(const QString& display)
{
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection{
        xcb_connect(display.toLocal8Bit().constData(), nullptr), &xcb_disconnect};
    if (xcb_connection_has_error(connection.get()))
        return "no connection to the display";

    const xcb_setup_t* setup = xcb_get_setup(connection.get());
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&free)> mapping{
        xcb_get_keyboard_mapping_reply(connection.get(),
                                       xcb_get_keyboard_mapping(connection.get(), setup->min_keycode, count), nullptr),
        &free};
    if (!mapping || mapping->keysyms_per_keycode < 2)
        return "no keyboard mapping";
    const int perKey = mapping->keysyms_per_keycode;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());

    std::vector<xcb_keycode_t> spare;
    for (int key = 0; key < count; ++key) {
        const xcb_keysym_t* own = keysyms + key * perKey;
        if (std::all_of(own, own + perKey, [](xcb_keysym_t keysym) { return keysym == 0; }))
            spare.push_back(static_cast<xcb_keycode_t>(setup->min_keycode + key));
    }
    // The letters of Portuguese, small and capital, and the signs that go with numbers. Latin-1 keysyms are the
    // characters' own codes. One spare key stays free for whatever else is typed.
    const QString characters = "áÁàÀâÂãÃéÉêÊíÍóÓôÔõÕúÚüÜçÇºª°·";
    if (spare.size() <= static_cast<size_t>(characters.size() / 2))
        return QString{"%1 spare keys for %2 characters"}.arg(spare.size()).arg(characters.size());
    std::vector<xcb_keysym_t> pair(perKey, 0);
    for (qsizetype at = 0; at < characters.size(); at += 2) {
        pair[0] = characters[at].unicode();
        pair[1] = characters[at + 1].unicode();
        if (xcb_generic_error_t* error = xcb_request_check(
                connection.get(),
                xcb_change_keyboard_mapping_checked(connection.get(), 1, spare[at / 2], perKey, pair.data()))) {
            free(error);
            return "the display refused a key mapping";
        }
    }
    return {};
}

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
    const QString mapped = mapLatin1Characters(environment_.value("DISPLAY"));
    hasFailed_ = !mapped.isEmpty();
    if (hasFailed_) {
        ADD_FAILURE() << "The keys of the display: " << mapped.toStdString();
        return;
    }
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

RunningProgram& RunningProgram::expectNoWindow(const QString& caption)
{
    const QDeadlineTimer deadline{patienceMs};
    while (!hasFailed_ && xdotool({"search", "--onlyvisible", "--name", '^' + caption + '$'})) {
        program_.waitForFinished(pollMs);
        hasFailed_ = program_.state() == QProcess::NotRunning || deadline.hasExpired();
        EXPECT_FALSE(hasFailed_) << "The window " << caption.toStdString() << " is still shown";
    }
    return *this;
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
