#pragma once

namespace korvel {

/// The look and the language of every program. To be called once the `QApplication` exists.
void setUpApplication();

} // namespace korvel
