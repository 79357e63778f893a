#pragma once

// Expressions that are stored in tables: `Trim(ItNFSai.codpro) + "-" + produto->dv`, `Chr(27) + Chr(77)`.
//
// They are made of numbers, texts in either kind of quotes, columns (`source.column` or `source->column`), variables,
// `+ - * /`, brackets and the calls of functions.cpp. Names ignore case. Whoever may write to such a table gains
// nothing by it: an expression changes nothing, and reads only what its scope hands it.

#include "platform/value/value.h"

#include <functional>
#include <span>

namespace korvel {

/// Why a text is no expression, or has no value; worded for the user.
struct ExpressionError {
    QString message;
};

/// What the names of an expression stand for. They come in lower case, and nothing means that there is no such name.
/// This one knows none.
class ExpressionScope {
public:
    virtual ~ExpressionScope() = default;

    virtual std::optional<Value> column(const QString& /*source*/, const QString& /*name*/) { return {}; }
    virtual std::optional<Value> variable(const QString& /*name*/) { return {}; }
    /// A function beyond the common ones.
    virtual std::optional<Value> call(const QString& /*name*/, std::span<const Value> /*arguments*/) { return {}; }
};

/// Parsed once, and evaluated any number of times. Both throw `ExpressionError`.
class Expression {
public:
    explicit Expression(const QString& text);

    /// NULL counts as the empty text or as 0, whichever is needed.
    Value evaluate(ExpressionScope& scope) const { return evaluate_(scope); }

private:
    std::function<Value(ExpressionScope&)> evaluate_;
};

/// The value as what an operation needs, or an `ExpressionError`.
QString textOperand(const Value& value);
Decimal numberOperand(const Value& value);

} // namespace korvel
