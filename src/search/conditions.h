#pragma once

// What the rows of a confirmed filter contribute to the report's condition, by their kind `pTrata`:
//
//   "9"          a whole number, compared as Val('       123'); nothing for 0
//   "D"          a date, 'MM/DD/YYYY'; nothing when empty
//   "%"          a percentage: pCampoAux op Val('0,15') *pCampo; nothing for 0
//   "S"          a code, zero-filled unless it begins with a letter; nothing when blank
//   "*S"         no condition; the code is zero-filled all the same
//   "*", "*E"... no condition; only the value and the operator come back
//   "E..."       a text as typed, without its trailing blanks
//   anything     a text; nothing when blank
//
// The operator "$" asks for the values that begin with the text: it becomes " LIKE ", and the value gets a "%".
// The server is sent the same condition with its values bound and numbers compared as numbers.

#include "search/filter.h"

namespace korvel {

/// A condition as the report reads it, and as the server is sent it.
struct Condition {
    QString text;
    Statement bound;
    bool isEmpty() const { return text.isEmpty(); }
};

struct FilterConditions {
    Condition filtro;  ///< of the one table, or of the second
    Condition filtro1; ///< of the first of two tables
};

/// Writes each row's value and operator back as the report reads them, and builds the conditions. With
/// `firstTableRows` above 0 the rows up to that one belong to the first of two tables.
FilterConditions buildConditions(const Workstation& ws, std::vector<FilterRow>& rows, int firstTableRows = 0);

/// One of the filtered queries of the dialog.
struct FilteredQuery {
    QString table;  ///< the server table read whole
    QString order;  ///< columns, or empty
    QString cursor; ///< where the rows go
};

/// Reads the table under the condition into its cursor, which is left on its first row, on the database that keeps
/// the table. An empty condition leaves the cursor as it was. False when the server refused it.
bool runFilteredQuery(Workstation& ws, const FilteredQuery& query, const Condition& condition);

} // namespace korvel
