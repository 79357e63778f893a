#pragma once

// The machine on which the program runs.

#include <QStringList>

#include <optional>

namespace korvel {

/// The machine's name without its domain; empty when it has none.
QString computerName();

/// The number of the remote-desktop session in which the program runs; nothing at the machine's own console.
std::optional<int> remoteSessionNumber();

/// Starts a program that lives on by itself, and tells whether it started. No shell reads the arguments.
[[nodiscard]] bool startDetached(const QString& program, const QStringList& arguments, const QString& workingFolder);

} // namespace korvel
