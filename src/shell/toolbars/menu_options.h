#pragma once

// What goes on around every option that is started from a menu or a toolbar.

#include "datalayer/workstation.h"

class QAction;
class QToolBar;

namespace korvel {

/// Puts the masks back as they were loaded, resets `op`, `ops` and `opcao`, and takes the menu and the toolbar away.
///
/// A menu passes its chosen item, which gives `op` and `ops`: the third character of the menu's object name is the
/// group, and the fourth and fifth are the item or, when they are 00, its place without the separators.
void fDisableButtons(Workstation& ws, QToolBar* toolbar = nullptr, const QAction* chosen = nullptr);
/// Brings them back, and drops what was typed ahead.
void fEnableButtons(Workstation& ws, QToolBar* toolbar = nullptr);

} // namespace korvel
