#pragma once

#include "support/store/store_test.h"

namespace korvel::test {

/// Whether this is one of the processes below, which runs its test only up to the call that started it.
bool isChildProcess();

/// Runs the work in several real processes at once, each with a desk of its own on the store and its number from 0.
/// Gives the texts that they return, one process after the other. An expectation that fails in one fails the test.
///
/// Each process runs the calling test again, on a store of its own, up to this call: so call it once in a test.
QStringList inProcesses(Store& store, int count, const std::function<QStringList(Desk& desk, int number)>& work);

/// Runs the work in one such process, which the work is to kill. Returns when it is dead.
void inDoomedProcess(Store& store, const std::function<void(Desk& desk)>& work);

} // namespace korvel::test
