#pragma once

// Standard ZIP archives that hold files without their folders. Lists are separated by commas, and a folder is put
// before a name as it stands, so it ends in a slash. Each function warns of its own failure.

#include "datalayer/workstation.h"

namespace korvel {

/// Moves the files into the archive, which is made when it does not exist. After a failure all is as it was.
bool CriarZip(Workstation& ws, const QString& files, const QString& folder, const QString& archive);

/// Extracts the entries that match the list, where "*" and "?" are wildcards, over any files of their names.
/// An empty list means all. Nothing is ever written outside the destination.
bool DescompactarZIP(Workstation& ws, const QString& folder, const QString& archive, const QString& files,
                     const QString& destination);

} // namespace korvel
