#pragma once

// The container `korvel` is the owner-only profile "korvel.ini" of the working folder. It has one section for each
// named connection (hv, kv, kv01), which names either a file of the embedded server or an ODBC connection string:
//
//     [hv]                          [hv]
//     Database=REDIZUVA             Database=REDIZUVA
//     File=REDIZUVA.sqlite          Odbc=DSN=loja;UID=korvel;PWD=...
//
// A file is relative to the folder, and is never created here. With `Sync=N` its commits do not wait for the disk,
// which suits tests and benchmarks only; where every connection says so, nor do the store's spool printers. No error
// record holds a password.

#include "platform/sql/connection.h"
#include "platform/system/clock.h"

namespace korvel {

inline constexpr auto containerFileName = "korvel.ini";

/// Opens "hv", "kv" or "kv01". The embedded server takes its time from the clock, or from the machine without one.
Connected connectNamed(const QString& folder, const QString& name, std::shared_ptr<const Clock> clock = {});

/// Whether the container names a file of the embedded server for the connection.
bool isEmbedded(const QString& folder, const QString& name);

/// Whether the store's commits wait for the disk: not when each of its connections is a file with `Sync=N`.
bool waitsForDisk(const QString& folder);

/// Opens an ODBC data source with that login. A connection of the container with the same name stands in for it.
Connected connectDataSource(const QString& folder, const QString& source, const QString& login, const QString& password,
                            std::shared_ptr<const Clock> clock = {});

} // namespace korvel
