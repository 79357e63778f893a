#pragma once

// The body of the invoice. A layout has one group of rows for each of its lines: the first begins with the instruction
// 20, the others with 9, and their further fields have 98. The instruction 29 closes it.

#include "fiscal/invoice/engine/print_run.h"

namespace korvel::invoice {

void beginPage(PrintRun& run);

void startGoods(PrintRun& run, Field& field);
void nextItem(PrintRun& run, Field& field);
void goodsField(PrintRun& run, Field& field);
/// Asks for another page when goods remain.
void endGoods(PrintRun& run, Field& field);
/// Stands before the first line, and takes up what the page before left unfinished.
void resumeGoods(PrintRun& run, Field& field);

/// For a row that prints nothing: once the goods have ended, the highlighted freight and the legal messages follow
/// them, and go on to the next page when they do not fit.
void printGoodsFooter(PrintRun& run, Field& field);

/// After the last page: whether the layout prints goods, yet never came to some of them.
bool leftGoodsOut(const PrintRun& run);

} // namespace korvel::invoice
