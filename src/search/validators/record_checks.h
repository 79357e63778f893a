#pragma once

// Checks that a filter row names a record: a seller, a carrier, a class, a document type... An empty value is
// accepted; one that names nothing is refused with a warning, and most of them empty the row.

#include "search/validators/registry.h"

namespace korvel {

enum class Database { General, BackOffice, Company };

const Handle& handleOf(const Workstation& ws, Database database);

/// The common check: an empty value is accepted, and any other must be found in that column; a miss shows the
/// warning and empties the row.
FilterValidator codeIn(Database database, const QString& table, const QString& column, const QString& miss);

std::span<const FilterValidatorRow> recordChecks();

} // namespace korvel
