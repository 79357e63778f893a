#pragma once

#include "platform/value/value.h"

#include <functional>
#include <ranges>
#include <vector>

namespace korvel {

/// The values for one `?` that stands for a list: `{"... where OID in (?)", ValueList{oids}}`.
/// An empty list is sent as NULL, which `in` never matches.
struct ValueList {
    ValueList(std::initializer_list<Value> list) : values{list} {}
    explicit ValueList(const std::ranges::range auto& range)
    {
        for (const auto& element : range)
            values.emplace_back(element);
    }

    std::vector<Value> values;
};

/// A `?` whose value the server gives back, with a start value that fixes its type.
struct Output {
    Value start;
};

/// SQL text with a value for each of its `?`: `{"select NOME from ITEM where OID = ?", oid}`.
/// Values are always bound and never become part of the text. An empty date is sent as NULL.
class Statement {
public:
    Statement() = default;
    Statement(const char* text) : text_{text} {}
    Statement(QString text, const auto&... values) : text_{std::move(text)} { (bind(values), ...); }

    /// Adds text, with its values, at the end: `search += {" and CODVEND = ?", seller};`
    Statement& operator+=(const Statement& more);

    /// Gives the next `?` its value.
    void bind(Value value);
    void bind(const ValueList& list);
    void bind(const Output& output);

    /// In a batch, the statement runs only when the one before it changed a row, and otherwise gives an empty result.
    /// The first statement of a batch always runs.
    Statement& onlyAfterAChange()
    {
        isOnlyAfterAChange_ = true;
        return *this;
    }
    bool runsOnlyAfterAChange() const { return isOnlyAfterAChange_; }

    const QString& text() const { return text_; }
    const std::vector<Value>& values() const { return values_; }
    /// The positions in `values()` of the output parameters.
    const std::vector<int>& outputs() const { return outputs_; }
    /// The same values under a text in another dialect.
    Statement withText(QString text) const;
    /// The same text, each value changed so.
    Statement withValues(const std::function<Value(const Value&)>& change) const;

private:
    QString text_;
    std::vector<Value> values_;
    std::vector<int> outputs_;
    bool isOnlyAfterAChange_ = false;
};

/// Makes a text match only itself in a LIKE pattern that is followed by `escape '\'`.
QString escapeLike(const QString& text);
/// The condition that an expression begins with a text, in which `%`, `_` and `[` are characters like any other.
Statement likeStart(const QString& expression, const QString& start);

} // namespace korvel
