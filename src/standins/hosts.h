#pragma once

#include "datalayer/workstation.h"

namespace korvel {

/// Registers, as outside programs of the run, the stand-in screens of the suite's other modules: the screens that the
/// toolbars and procedures open by name ("korvelii\\KorwSaid"...), laid out here so that their procedures can be
/// reached by keys. Each is one entry of the table in hosts.cpp.
void addHosts(Workstation& ws);

/// A stand-in screen that no toolbar option opens, as the menu offers it.
struct MenuHost {
    QString caption;
    QString program;
};

/// Those screens, in the order the menu lists them after the toolbar's options.
const std::vector<MenuHost>& menuHosts();

} // namespace korvel
