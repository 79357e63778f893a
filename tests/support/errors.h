#pragma once

#include "platform/system/runtime_error.h"

#include <vector>

namespace korvel::test {

/// Takes the run-time errors of its scope, and lets the failing operation go on.
class CaughtErrors {
public:
    /// The codes raised since the last call.
    std::vector<ErrorCode> take() { return std::exchange(codes_, {}); }

private:
    std::vector<ErrorCode> codes_;
    ErrorHandlerScope scope_{[this](const RuntimeError& error) {
        codes_.push_back(error.code);
        return Recovery::GoOn;
    }};
};

} // namespace korvel::test
