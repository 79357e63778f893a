#include "platform/system/runtime_error.h"

#include <QScopedValueRollback>

#include <utility>

namespace korvel {
namespace {

thread_local ErrorHandlerScope* innermost = nullptr;

} // namespace

RuntimeError::RuntimeError(ErrorCode code, QString message, std::source_location where)
    : code{code}, message{std::move(message)}, where{where}, utf8_{this->message.toUtf8()}
{
}

Recovery raiseError(ErrorCode code, const QString& message, std::source_location where)
{
    return raiseError(RuntimeError{code, message, where});
}

Recovery raiseError(const RuntimeError& error)
{
    ErrorHandlerScope* const scope = innermost;
    if (!scope)
        throw error;

    // An error inside the handler must not reach the same handler again.
    const QScopedValueRollback suspended{innermost, scope->outer_};
    return scope->handler_(error);
}

ErrorHandlerScope::ErrorHandlerScope(Handler handler)
    : handler_{std::move(handler)}, outer_{std::exchange(innermost, this)}
{
}

ErrorHandlerScope::~ErrorHandlerScope()
{
    innermost = outer_;
}

} // namespace korvel
