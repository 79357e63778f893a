/*
 * Turns failed ODBC calls into thrown `SqlError` records, reading the diagnostics at once, since
 * the next call on the same handle clears them.
 */
#include "platform/sql/odbc/odbc_handle.h"

#include <QStringList>

namespace korvel::odbc {

OwnedHandle::OwnedHandle(SQLSMALLINT type, const OwnedHandle* parent) : type_{type}
{
    // A failed allocation leaves its diagnostics on the parent, as there is no new handle to ask;
    // an environment has no parent either.
    if (!SQL_SUCCEEDED(SQLAllocHandle(type, parent ? parent->handle_ : SQL_NULL_HANDLE, &handle_)))
        throw parent ? parent->lastError() : SqlError{.message = "O gerenciador de drivers ODBC não está disponível."};
}

bool OwnedHandle::check(SQLRETURN outcome) const
{
    // "No data" ends a loop over SQLMoreResults, and an update that matches no row may give it
    // too, so it must not throw.
    if (!SQL_SUCCEEDED(outcome) && outcome != SQL_NO_DATA)
        throw lastError();
    return outcome != SQL_NO_DATA;
}

SqlError OwnedHandle::lastError() const
{
    SqlError error;
    QStringList messages;
    for (SQLSMALLINT record = 1;; ++record) {
        std::array<char16_t, SQL_SQLSTATE_SIZE + 1> state{};
        std::array<char16_t, 2048> text{};
        SQLINTEGER nativeNumber = 0;
        SQLSMALLINT length = 0;
        if (!SQL_SUCCEEDED(SQLGetDiagRecW(type_, handle_, record, reinterpret_cast<SQLWCHAR*>(state.data()),
                                          &nativeNumber, reinterpret_cast<SQLWCHAR*>(text.data()), text.size() - 1,
                                          &length)))
            break;
        messages << QString::fromUtf16(text.data()).trimmed();

        // Class 01 is a warning, such as "The statement has been terminated."
        if (error.sqlState.isEmpty() || error.sqlState.startsWith("01")) {
            // The first state outside class 01 stays: 01000 with 3621 and 23000 with 2627 give
            // 23000 and 2627 in either order.
            error.sqlState = QString::fromUtf16(state.data());
            error.nativeNumber = nativeNumber;
        }
    }
    error.driverMessage = messages.isEmpty() ? "O driver ODBC falhou sem informar o motivo." : messages.join(' ');
    error.message = error.driverMessage;
    return error;
}

} // namespace korvel::odbc
