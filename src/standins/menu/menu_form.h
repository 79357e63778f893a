#pragma once

#include "framework/framework.h"

namespace korvel {

class ModuleToolbar;

/// The back office's menu as a list of buttons, one for each button of the main toolbar, so that every option can
/// also be reached from the keyboard, then one for each stand-in screen that no toolbar option opens. "Sair" ends the
/// menu, and so the program.
class MenuForm : public tform {
public:
    MenuForm(Workstation& ws, ModuleToolbar& toolbar);

private:
    void refreshButtons();

    ModuleToolbar& toolbar_;
    std::vector<std::unique_ptr<tbutton>> options_;
    std::vector<std::unique_ptr<tbutton>> hosts_;
    tbutton leave_{ws, "\\<Sair"};
    bool isLeaving_ = false;
};

} // namespace korvel
