#pragma once

// Statements are written for SQL Server. These give their Oracle forms.

#include "datalayer/workstation.h"

namespace korvel {

/// The text to send to that kind of server. Every statement passes through it on its way out.
///
/// It replaces fixed texts and knows no syntax: it also acts inside literals, and once it has rewritten a function
/// the whole statement is in capitals. Bound values are out of its reach.
QString traduzsql(const QString& statement, const QString& sServidor);

/// A statement for the first rows of a table, or of a query that begins with SELECT and one blank.
/// A count of 0 gives only the columns. On Oracle the cap is a condition of the first WHERE, which must be the main
/// one, so on a sorted query it keeps rows before they are sorted: a caller that wants the first rows in an order
/// asks `firstRowsInOrder`.
Statement SqlSintaxeNRegistros(const Workstation& ws, const Statement& tableOrQuery, Decimal count);

/// The first rows of a query that begins with SELECT and one blank and ends in its ORDER BY, in that order: on Oracle
/// the query is sorted inside and capped outside.
Statement firstRowsInOrder(const Workstation& ws, const Statement& sortedQuery, int count);

/// Gives four decimals to each numeric column that declares none and holds a fraction, as Oracle's sums do.
void AtualizaCurSum(Cursor& cursor);

} // namespace korvel
