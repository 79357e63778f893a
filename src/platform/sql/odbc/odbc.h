#pragma once

// The road to SQL Server and Oracle: any driver of the machine's ODBC driver manager.

#include "platform/sql/connection.h"

namespace korvel {

/// `database` is the name that the connection gives in logs. A failure never repeats the string's password.
Connected connectOdbc(const QString& connectionString, const QString& database);

/// The connection string of a data source, in which no value can add an attribute of its own.
QString dataSourceString(const QString& source, const QString& login, const QString& password);

/// The passwords that a connection string holds.
QStringList passwordsIn(const QString& connectionString);

} // namespace korvel
