#pragma once

#include "platform/embedded/storage/catalog.h"

#include <optional>

namespace korvel::embedded {

/// The columns of a table, read from the statement that SQLite's schema keeps for it, as `pragma table_info` would
/// give them. Only the shapes that this server writes are understood, and for any other the answer is nothing.
std::optional<std::vector<TableColumn>> columnsOfDefinition(QStringView createTable);

} // namespace korvel::embedded
