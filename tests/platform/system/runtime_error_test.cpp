/*
 * Checks where raiseError() takes an error: to the handler of the living scope, whose answer it
 * returns, or to the caller as an exception.
 */
#include "platform/system/runtime_error.h"
#include "support/printing.h"

namespace korvel {
namespace {

TEST(RuntimeError, ReachesTheHandlerInForceAndIsThrownWithoutOne)
{
    {
        const ErrorHandlerScope scope{[](const RuntimeError& error) {
            return error.code == ErrorCode::FileInUse ? Recovery::Retry : Recovery::GoOn;
        }};
        EXPECT_EQ(raiseError(ErrorCode::FileInUse, "em uso"), Recovery::Retry);
        EXPECT_EQ(raiseError(ErrorCode::DivisionByZero, "zero"), Recovery::GoOn);
    }
    // The scope ended with its block, so no handler is in force here.
    EXPECT_THROW(raiseError(ErrorCode::DivisionByZero, "zero"), RuntimeError);
}

TEST(RuntimeError, AnErrorInsideTheHandlerDoesNotLoop)
{
    // The inner error is raised while the handler runs. It is thrown instead of calling the
    // handler again, and passes out through the outer call.
    const ErrorHandlerScope scope{[](const RuntimeError&) { return raiseError(ErrorCode::WriteFailed, "log"); }};
    EXPECT_THROW(raiseError(ErrorCode::DivisionByZero, "zero"), RuntimeError);
}

} // namespace
} // namespace korvel
