#pragma once

// All that the expressions of a layout can read.

#include "fiscal/invoice/engine/print_run.h"

namespace korvel::invoice {

/// The value of a field's text, which is parsed once for the whole print. Throws `ExpressionError`.
Value evaluate(PrintRun& run, const QString& text);

/// The same for a text that begins with "filiais". On a closed deposit's invoice it reads that deposit instead.
Value evaluateOnIssuer(PrintRun& run, const QString& text);

/// A text such as "empresa->mensag" or "complnf->bairro" stands for the variable `mmensag` or `mbairro`.
Value variableNamedBy(PrintRun& run, const QString& text);

} // namespace korvel::invoice
