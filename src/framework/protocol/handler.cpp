#include "framework/protocol/handler.h"

#include "datalayer/workstation.h"
#include "framework/protocol/form_stack.h"
#include "platform/system/runtime_error.h"

#include <QScopeGuard>

namespace korvel {
namespace {

bool runReportingErrors(const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const RuntimeError& error) {
        raiseError(error);
    } catch (const std::exception& error) {
        raiseError(ErrorCode::Unexpected, error.what());
    }
    return false;
}

} // namespace

bool guarded(Workstation& ws, const std::function<void()>& handler)
{
    FormStack& stack = ws.component<FormStack>();
    ++stack.wait_.handlers;
    const auto done = qScopeGuard([&stack] {
        --stack.wait_.handlers;
        stack.wake();
    });

    try {
        return runReportingErrors(handler);
    } catch (...) {
        stack.postpone(std::current_exception());
        return false;
    }
}

Timer::Timer(Workstation& ws, std::chrono::milliseconds interval, std::function<void()> onTick)
    : onTick{std::move(onTick)}
{
    setInterval(interval);
    connect(this, &QTimer::timeout, this, [this, &ws] {
        if (const auto handler = this->onTick)
            guarded(ws, handler);
    });
}

} // namespace korvel
