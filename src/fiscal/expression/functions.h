#pragma once

#include "fiscal/expression/expression.h"

namespace korvel {

/// A function that every expression may call. Its result depends on its arguments alone.
struct PureFunction {
    const char* name;
    std::size_t fewestArguments;
    std::size_t mostArguments;
    Value (*apply)(std::span<const Value> arguments);
};

/// Null when there is none of that name, which is given in lower case.
const PureFunction* pureFunction(const QString& name);

} // namespace korvel
