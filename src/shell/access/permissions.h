#pragma once

// A user's group has one row of GRUPUSUCAD for each module. The start-ups load them into `ws.user.permissions`.

#include "datalayer/services/rights.h"

namespace korvel {

/// Whether the user may open an item (from 1) of a menu group (1 to 6) of the module `sistema`.
/// A stored string whose marker is wrong has been tampered with: it is zeroed, here and on the server.
bool Permite(Workstation& ws, int group, int item);

/// Thirty times "3", and thirty times "0"; neither has a stored marker.
ModulePermissions everyRight();
ModulePermissions noRight();

/// Opens `usuario` and sets `mGrupUsu`, which is empty for a user without a row. Throws `EndProgram` when the table
/// cannot be read.
void loadUserGroup(Workstation& ws);
/// Opens `grupusu`, or throws `EndProgram`.
void openGroupTable(Workstation& ws);
/// The group's row of `grupusu` for a module code such as "EST". Nothing without a row, or when the module is closed
/// to the group.
std::optional<ModulePermissions> storedRights(Workstation& ws, const QString& module);

} // namespace korvel
