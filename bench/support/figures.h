#pragma once

// A figure is a counter of a benchmark: `state.counters["procura_vs_query"] = opening / querying;`. The shared main
// program prints each as a "name value" line, and nothing else. Stores and desks are those of the tests.

#include "support/store/store_test.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace korvel::bench {

/// The wall-clock time of some work.
double secondsOf(const std::function<void()>& work);

/// The middle one of several timings, which a busy machine disturbs less than their mean.
double median(std::vector<double> timings);

} // namespace korvel::bench
