#pragma once

#include <thread>

namespace korvel {

/// The look and the language of every program. To be called once the `QApplication` exists.
void setUpApplication();

/// Reads the machine's fonts on another thread. The first text to be measured or drawn waits for them, and with it
/// the first window. The thread must end before the application does.
[[nodiscard]] std::jthread readFontsInAdvance();

} // namespace korvel
