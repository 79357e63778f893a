#pragma once

// Translated values, and the operations on them that need no names resolved.

#include "platform/embedded/storage/catalog.h"

namespace korvel::embedded {

/// The row id of one of the tables behind a query. It gives insertion order, and finds the row again for a write.
struct RowKey {
    QString sql;
    TablePtr table;
};

/// A value in SQLite's dialect. Its text needs no parentheses around it, and a text value has the collation.
struct Scalar {
    QString sql;
    SqlType type;
    std::optional<Datum> constant = {};
    /// When it is a table's column, perhaps seen through views: the row, and which column of it.
    RowKey row = {};
    const TableColumn* column = nullptr;
    /// See ParameterShape.
    bool startsWithWildcard = false;
};

/// A computed value, from SQL that needs no parentheses.
Scalar computed(const QString& sql, SqlType type);
Scalar constant(const Datum& datum, SqlType type);
Scalar integerConstant(std::int64_t value);
/// A call of one of the server's functions, which are listed in runtime/functions.cpp.
Scalar serverCall(const QString& name, const QStringList& arguments, SqlType type);
QString typeArgument(SqlType type);

Scalar converted(const Scalar& value, SqlType type, int style = 0);
/// As a varchar: with its padding, if it is a char.
Scalar asText(const Scalar& value);
/// Converted for a column, with the checks of a write.
Scalar stored(const Scalar& value, const TableColumn& column);
/// Converts all to their common type, and returns that.
SqlType unify(std::vector<Scalar>& values);

/// `left operation right`: a calculation, a concatenation or days added to a date.
Scalar arithmetic(char operation, Scalar left, Scalar right);
/// The two sides of a comparison in one representation. A column stays as it is where it can, so that its index serves.
std::pair<Scalar, Scalar> comparable(const Scalar& left, const Scalar& right);
QString comparison(const Scalar& left, const QString& symbol, const Scalar& right);

} // namespace korvel::embedded
