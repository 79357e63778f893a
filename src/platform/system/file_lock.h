#pragma once

#include <QFile>

namespace korvel {

/// A lock that the operating system keeps on one byte of a lock file, so that it cannot outlive a crashed process.
/// Two locks of one process exclude each other like those of two processes.
class FileLock {
public:
    enum class Kind { Shared, Exclusive };
    enum class Outcome { Taken, InUse, Unavailable };

    /// Each slot of a lock file is a lock of its own. The file is made when missing, and never removed.
    FileLock(const QString& path, int slot);

    /// Does not wait. The lock is held until this object ends.
    Outcome tryLock(Kind kind);

private:
    QFile file_;
    int slot_;
};

} // namespace korvel
