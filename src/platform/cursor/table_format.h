#pragma once

// The content of a local table file, as docs/local-tables.md describes it.

#include "platform/cursor/cursor.h"

namespace korvel {

/// All rows in the order of their numbers, hidden ones included. Throws the RuntimeError InvalidArgument for columns
/// that could not be read back.
QByteArray encodeTable(const Cursor& table);

/// Throws the RuntimeError CorruptTable, which names the path and the fault, for anything but a whole, sound table.
Cursor decodeTable(const QByteArray& content, const QString& path);

} // namespace korvel
