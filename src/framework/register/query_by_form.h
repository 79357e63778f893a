#pragma once

// How the controls of a register form become its search and its save. Only names, operators and the form's own
// clauses are written into a statement; every value is bound.

#include "framework/controls/query_properties.h"
#include "platform/cursor/cursor.h"
#include "platform/sql/statement.h"

#include <optional>

namespace korvel {

/// The most rows that a search without conditions brings.
inline constexpr int unfilteredRowCap = 1000;

/// A control as it stands at one moment.
struct FilledControl : QueryProperties {
    Value shown;
    std::optional<Value> source; ///< the value of its variable, when it is bound
    bool isVisible = true;
};

/// The control's column as a search names it: the register's own table is always "T1".
QString searchColumnOf(const QueryProperties& control);
/// Nothing for a control that takes no part in the search.
std::optional<Statement> conditionOf(const FilledControl& control, bool isOracle);

struct Search {
    QString table;
    QString join;
    QString moreColumns;
    Statement always;                  ///< the form's own condition
    std::vector<Statement> conditions; ///< those of the filled controls
    /// Whether the last control that gave a condition identifies the record.
    bool isByKey = false;

    /// Gives the column "Total".
    Statement count() const;
    /// `capsByRowNum` puts Oracle's form of the row cap before the other conditions.
    Statement select(const QString& order, bool capsByRowNum = false) const;
};

enum class Saving { NewRecord, Changes };

/// The columns that a save writes. A new record leaves its empty ones, keys aside, to the server's defaults.
ColumnValues savedValues(const std::vector<FilledControl>& controls, Saving saving);
/// Finds the record by the key that it had before it was edited. Empty when no saved control is part of the key.
Statement keyCondition(const std::vector<FilledControl>& controls, const Record& beforeEdit);

} // namespace korvel
