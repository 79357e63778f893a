#pragma once

// The parts of a working folder. Each step throws a `RuntimeError` when it fails.

#include "mkstore/make_store.h"

#include <array>

namespace korvel {

struct StoreDatabase {
    const char* connection;
    const char* name;
};

inline constexpr StoreDatabase backOfficeDatabase{"hv", "REDIZUVA"};
inline constexpr StoreDatabase generalDatabase{"kv", "VAVED"};
inline constexpr StoreDatabase companyDatabase{"kv01", "VAVED01"};
inline constexpr std::array storeDatabases{backOfficeDatabase, generalDatabase, companyDatabase};

/// The name of the database that holds this one's tables.
inline QString homeOf(const StoreDatabase& database, const StoreOptions& options)
{
    return options.single ? backOfficeDatabase.name : database.name;
}

inline QString fileOf(const StoreDatabase& database, const StoreOptions& options)
{
    return homeOf(database, options) + ".sqlite";
}

void makeDatabases(const QString& folder, const StoreOptions& options);
/// The spool printers, the report options and the settings of the check reader.
void makeDevices(const QString& folder);

} // namespace korvel
