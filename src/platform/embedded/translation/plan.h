#pragma once

#include "platform/embedded/storage/catalog.h"

#include <span>

namespace korvel::embedded {

/// What a session knows and a statement may read.
enum class SessionValue { RowCount, Identity, TransactionCount, FirstInserted, LastInserted };

/// Where a parameter of a translated statement gets its value.
struct Binding {
    enum Source { Parameter, Variable, Session };

    Source source = Parameter;
    int index = 0;
    /// What a client's value is converted to, and the column that it goes into, if any.
    SqlType type = {};
    QString column = {};
};

/// What a translation has taken for granted about a bound value.
struct ParameterShape {
    static ParameterShape of(const Value& value);

    friend bool operator==(const ParameterShape&, const ParameterShape&) = default;

    SqlType type;
    /// As a LIKE pattern, it has no prefix for an index to find.
    bool startsWithWildcard = false;
};

struct ResultColumn {
    QString name;
    SqlType type;
};

/// One statement in SQLite's dialect.
struct Plan {
    /// Whether the translation also holds for these values.
    bool suits(std::span<const Value> parameters) const;

    QString sql;
    /// For ?1, ?2...
    std::vector<Binding> bindings;
    std::vector<std::pair<int, ParameterShape>> assumptions;
    std::vector<ResultColumn> result;
    /// The table that an insert adds to.
    TablePtr target;
};

/// The columns of a client's cursor for a result.
Columns cursorColumns(const std::vector<ResultColumn>& result);

} // namespace korvel::embedded
