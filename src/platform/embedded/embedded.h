#pragma once

// The embedded database server: SQLite files that behave, and refuse, as SQL Server does.

#include "platform/sql/connection.h"
#include "platform/system/clock.h"

#include <map>

namespace korvel {

struct EmbeddedOptions {
    /// The file of each database that statements may name. Several names may share one file.
    std::map<QString, QString> files;
    /// The database that bare table names belong to.
    QString home;
    /// Only the tool that makes a store creates files; otherwise a missing one is an error.
    bool create = false;
    /// Whether a commit waits for the disk. Only tests, benchmarks and bulk loads do without.
    bool durable = true;
    /// What GETDATE() reads; the machine's clock when null.
    std::shared_ptr<const Clock> clock;
};

Connected connectEmbedded(const EmbeddedOptions& options);

} // namespace korvel
