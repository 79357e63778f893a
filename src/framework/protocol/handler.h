#pragma once

#include <QTimer>

#include <functional>

namespace korvel {

class Workstation;

/// Runs code that Qt's event loop calls, and lets no exception out. A thrown `RuntimeError` is reported through
/// `raiseError`. `Unwind` and `EndProgram` close the form in front and are thrown again from its `run()`, or from
/// `FormStack::readEvents`. Tells whether the code ran to its end.
///
/// The handlers of fields, forms and timers are guarded already; a slot connected to a Qt signal is not.
bool guarded(Workstation& ws, const std::function<void()>& handler);

/// A repeating timer with a guarded handler. It starts stopped.
class Timer : public QTimer {
public:
    Timer(Workstation& ws, std::chrono::milliseconds interval, std::function<void()> onTick = {});

    std::function<void()> onTick;
};

} // namespace korvel
