#pragma once

#include "platform/embedded/translation/scalar.h"

namespace korvel::embedded {

// Function names are in lower case.

/// Whether the function's first argument is the name of a date part; it is then passed as the constant DatePart.
bool takesDatePart(const QString& function);
Scalar scalarFunction(const QString& function, std::vector<Scalar> arguments);

bool isAggregate(const QString& function);
Scalar aggregateFunction(const QString& function, const Scalar& argument, bool distinct);

} // namespace korvel::embedded
