#pragma once

// The tree of a product set as the set-items dialog shows it: rows of `curItensConjunto` (see GeraConjunto), of which
// those with `Mostra` are visible, numbered in `RegConj`. A set row is unfolded when its `Arvore` is "-".

#include "datalayer/workstation.h"

namespace korvel {

/// The sign before a row: "+" for a folded set, "-" for an unfolded one, blank for the others.
QString foldSign(const Record& row);

/// Unfolds a folded set, showing its direct components, or folds an unfolded one with all that lies under it.
/// Nothing happens to a row that is no set. The visible rows are numbered again.
void toggleFold(Cursor& tree, int rowNumber);
/// Shows every row and unfolds every set, or shows the direct components only with every set folded.
void unfoldAll(Cursor& tree, bool unfolded);
/// Numbers the visible rows from 1, in `RegConj`.
void numberVisibleRows(Cursor& tree);

/// The colour schemes of the grid, in the order of their list.
enum class SetHighlight { None, Alternate, MoreThanOne, Assembled, Loose };
/// Whether the scheme highlights the row.
bool isHighlighted(const Record& row, SetHighlight scheme);

/// Why a typed set cannot be shown; empty when it can. The product's row comes back in `product`.
QString refusalOfSet(Workstation& ws, const QString& typed, int salesArea, Cursor& product);

} // namespace korvel
