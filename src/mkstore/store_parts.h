#pragma once

// The parts of a working folder. Each step throws a `RuntimeError` when it fails.

#include "mkstore/make_store.h"
#include "mkstore/servers.h"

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

/// Where a store is being made: its options, and on a server the prefix of its databases' names.
struct StorePlan {
    StoreOptions options;
    DatabaseServer* server = nullptr;
    QString prefix;

    /// The name of the database that holds this one's tables.
    QString homeOf(const StoreDatabase& database) const
    {
        return prefix + (options.single ? backOfficeDatabase.name : database.name);
    }

    QString fileOf(const StoreDatabase& database) const { return homeOf(database) + ".sqlite"; }
};

void makeDatabases(const QString& folder, const StorePlan& plan);
/// The spool printers, the report options and the settings of the check reader.
void makeDevices(const QString& folder);

} // namespace korvel
