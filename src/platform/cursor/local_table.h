#pragma once

// Tables that a station keeps in files of its own, such as the report options; docs/local-tables.md has the format.
//
// An open table is an ordinary cursor, which holds the file open until it is destroyed or replaced. It may be moved,
// as into a work area; a copy is a plain cursor. Changes reach the file only through `saveLocalTable`.
// Every failure is a run-time error, and is tried again when the handler says so.

#include "platform/cursor/cursor.h"

namespace korvel {

enum class Sharing { Shared, Exclusive };

/// The file's rows, on the first one; a failed cursor after FileNotFound, FileInUse, AccessDenied or CorruptTable.
/// The process's own cursors count as users too: close a shared one before opening its file exclusively.
Cursor openLocalTable(const QString& path, Sharing sharing = Sharing::Shared);

/// Makes a table file, and its folder, with the cursor's columns and rows. An existing file is left alone, and then
/// the result is false without an error.
bool createLocalTable(const QString& path, const Cursor& content);

bool isLocalTable(const Cursor& cursor);

/// Writes the values changed, the rows added and the delete marks set since the last save, and takes in what other
/// users have saved meanwhile. The current row stays, though an added row's number may grow. Changing the columns or
/// clearing the table needs exclusive use. After a failure the cursor still has its changes.
bool saveLocalTable(Cursor& table);

} // namespace korvel
