#pragma once

#include "platform/sql/connection.h"

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif
#include <sqlext.h>

namespace korvel::odbc {

static_assert(sizeof(SQLWCHAR) == sizeof(QChar), "texts cross to the driver manager as UTF-16");

/// The driver manager takes texts through pointers to non-const, and only reads them.
inline SQLWCHAR* wide(const QString& text)
{
    return const_cast<SQLWCHAR*>(reinterpret_cast<const SQLWCHAR*>(text.utf16()));
}

/// Owns an environment, a connection or a statement of the driver manager.
class OwnedHandle {
public:
    /// Throws an `SqlError`.
    OwnedHandle(SQLSMALLINT type, const OwnedHandle* parent);
    ~OwnedHandle() { SQLFreeHandle(type_, handle_); }
    Q_DISABLE_COPY_MOVE(OwnedHandle)

    operator SQLHANDLE() const { return handle_; }

    /// Throws the `SqlError` of a call on this handle that failed. Gives false for "no more data".
    bool check(SQLRETURN outcome) const;

private:
    SqlError lastError() const;

    SQLSMALLINT type_;
    SQLHANDLE handle_ = SQL_NULL_HANDLE;
};

} // namespace korvel::odbc
