/*
 * Times work by a clock that never goes backwards, and picks the median of such timings.
 */
#include "support/figures.h"

#include <algorithm>
#include <chrono>

namespace korvel::bench {

double secondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count();
}

double median(std::vector<double> timings)
{
    std::ranges::sort(timings);
    // Of four timings this is the third; of none, `at` throws.
    return timings.at(timings.size() / 2);
}

} // namespace korvel::bench
