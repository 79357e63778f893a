#pragma once

#include <QProcess>

#include <optional>

namespace korvel::test {

/// One of the built programs on a virtual display of its own, worked through real key events.
/// A step that cannot be done fails the test, and the steps after it do nothing.
class RunningProgram {
public:
    /// Starts the program of that name, such as "korvchec", in a store's folder.
    RunningProgram(const QString& name, const QString& folder, const QStringList& arguments = {});
    ~RunningProgram();
    Q_DISABLE_COPY_MOVE(RunningProgram)

    /// Waits for a window whose whole caption matches the pattern, and gives it the keyboard.
    RunningProgram& expectWindow(const QString& caption);
    /// The same for a window other than the one that has the keyboard: message boxes all have one caption.
    RunningProgram& expectAnotherWindow(const QString& caption);
    /// Waits until no window with that caption is shown, so that the next one of that name is a new one.
    RunningProgram& expectNoWindow(const QString& caption);
    /// "\n" is Enter.
    RunningProgram& type(const QString& text);
    /// By its X name: "F2", "Escape", "alt+o".
    RunningProgram& press(const QString& key);
    /// Waits for the end of the program; -1 when it crashes or goes on.
    int exitCode();
    /// As other users of the machine can list it.
    QByteArray commandLine() const;

private:
    RunningProgram& focusWindow(const QString& caption, const QString& except);
    /// What it prints; nothing when it fails.
    std::optional<QString> xdotool(const QStringList& arguments);
    RunningProgram& step(const QStringList& arguments);

    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    QProcess display_;
    QProcess program_;
    QString focused_;
    bool hasFailed_ = false;
};

} // namespace korvel::test
