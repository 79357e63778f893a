#pragma once

// F3 in the box of a filter row opens the list of the records that its lookup key names: the row's column in lower
// case, or the first word of its caption. A key is matched by its beginning: "codclie1" opens the customers.

#include "search/filter.h"

namespace korvel {

/// The box that asked.
struct FilterLookup {
    Workstation& ws;
    Filter& filter;
    int row;     ///< from 1
    QString key; ///< in lower case
    bool isCurrencyRow = false;

    Value& value() { return filter.row(row).pValor; }
};

/// Runs the lookup of the key, if any. True when it wrote a value into the row; then Enter is the last key, so that
/// the row's check tests the value when the box is left.
bool runFilterLookup(FilterLookup lookup);

/// The lookup key of a row.
QString lookupKeyOf(const FilterRow& row);

} // namespace korvel
