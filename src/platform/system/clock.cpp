#include "platform/system/clock.h"

#include <thread>

namespace korvel {

QDateTime Clock::now() const
{
    return QDateTime::currentDateTime();
}

void Clock::wait(std::chrono::milliseconds duration)
{
    std::this_thread::sleep_for(duration);
}

} // namespace korvel
