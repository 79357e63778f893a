#pragma once

// The settings file, and the connection set-up that every program starts with.

#include "datalayer/workstation.h"

namespace korvel {

/// A key of vantrel.ini, trimmed and cut to one character less than `buffer`.
QString readSetting(const Workstation& ws, const QString& section, const QString& key, const QString& fallback = {},
                    int buffer = 30);

/// Opens the connection named "kv", "hv" or "kv01". An empty connector stands for the working folder's container.
using Connector = std::function<Connected(const QString& name)>;

/// Reads the server's settings, builds the three prefixes, opens `nh` and `nhHv` and loads the two table lists.
/// In contingency mode both handles reach the data source of the section "Contingencia".
/// A connection that fails is reported and throws `EndProgram`.
void connectDatabases(Workstation& ws, const Connector& connector = {});

/// Starts opening the container's embedded "kv", "hv" and "kv01" on other threads, for `connectDatabases` and
/// `connectCompany` to take when they come to them. One that failed is reported then, as if it had been opened then.
void openConnectionsEarly(Workstation& ws);

/// The two start-ups word a failed company connection differently.
enum class StartUp { BackOffice, FrontStore };

/// Opens `nhEmpresa`, or reports the failure and throws `EndProgram`.
void connectCompany(Workstation& ws, StartUp startUp = StartUp::BackOffice, const Connector& connector = {});

} // namespace korvel
