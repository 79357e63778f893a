#pragma once

#include "platform/embedded/runtime/datum.h"
#include "platform/embedded/runtime/server_error.h"
#include "platform/system/clock.h"

struct sqlite3;
struct sqlite3_value;

namespace korvel::embedded {

/// Gives a SQLite connection the collation `tsql` and the functions `tsql_...`, which stored tables and translated
/// statements rely on. The clock must outlive the connection.
void installFunctions(sqlite3* database, const Clock& clock);

/// The refusal that one of those functions has left as SQLite's error message, if that is what it is.
std::optional<ServerError> functionError(const QString& message);

Datum datumOf(sqlite3_value* value);

} // namespace korvel::embedded
