#pragma once

// What the start-ups add to the main window.

#include "framework/controls/display.h"
#include "framework/protocol/handler.h"

#include <future>

namespace korvel {

/// Makes " - Contingência" blink at the end of the window's caption for as long as it lives.
class ttimercontingencia : public Timer {
public:
    ttimercontingencia(Workstation& ws, QWidget& mainWindow);
};

/// The logo behind the main window's content. It is drawn on another thread, and shows once the main thread's events
/// are next served after that.
class goimglogoback : public Image {
public:
    goimglogoback();

    /// Its size unscaled.
    static constexpr QSize naturalSize{420, 200};

private:
    std::future<QImage> drawing_;
};

} // namespace korvel
