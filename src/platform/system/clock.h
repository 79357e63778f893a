#pragma once

#include <QDateTime>

#include <chrono>

namespace korvel {

/// The workstation's own time. Records are stamped with the server's.
class Clock {
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const;
    /// Blocks without handling events.
    virtual void wait(std::chrono::milliseconds duration);
};

} // namespace korvel
