#pragma once

// How values cross to a driver and back. Numbers always go as text, so that no binary fraction ever holds one.

#include "platform/sql/odbc/odbc_handle.h"

namespace korvel::odbc {

/// How texts are declared to the driver: see `Connection::bindTextsAsFixed`.
enum class BoundTexts { Varying, Fixed };

/// The buffers of a statement's parameters, which the driver uses until its last result is read.
class Parameters {
public:
    Parameters(const OwnedHandle& handle, const Statement& statement, BoundTexts texts);
    Q_DISABLE_COPY_MOVE(Parameters)

    std::vector<Value> outputs() const;

    struct Parameter {
        SQLSMALLINT bufferType = SQL_C_CHAR;
        SQLSMALLINT sqlType = SQL_VARCHAR;
        SQLULEN size = 1;
        SQLSMALLINT decimals = 0;
        QByteArray buffer;
        SQLLEN length = SQL_NULL_DATA;
        bool isOutput = false;
    };
    /// How one input value is handed to the driver.
    static Parameter describe(const Value& value, BoundTexts texts);

private:
    std::vector<Parameter> parameters_;
};

/// Reads the result set on which a statement stands.
Cursor readRows(const OwnedHandle& handle, int columnCount);

} // namespace korvel::odbc
