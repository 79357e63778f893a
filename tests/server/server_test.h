#pragma once

#include "platform/sql/odbc/odbc.h"
#include "support/store/store_test.h"

namespace korvel::test {

/// A connection to the test server, at home in no store's database.
inline Handle serverConnection()
{
    Connected connected = connectOdbc(testServer(), "master");
    EXPECT_TRUE(connected.handle) << connected.error.message.toStdString();
    return connected.handle;
}

/// Those of these databases that the server has.
inline QStringList databasesOnServer(const QStringList& names)
{
    QStringList lowered;
    for (const QString& name : names)
        lowered << name.toLower();
    const SqlResult result =
        serverConnection()->execute({"select name from sys.databases where lower(name) in (?)", ValueList{lowered}});
    EXPECT_FALSE(result.error) << result.error->message.toStdString();
    QStringList found;
    for (const Row& row : result.rows.value_or(Cursor{}))
        found << row.trimmed("name").toLower();
    return found;
}

} // namespace korvel::test
