#pragma once

#include "fiscal/invoice/data/items.h"
#include "fiscal/invoice/data/lookups.h"

namespace korvel::invoice {

struct PlacedText {
    int line = 0; ///< from the top of the invoice's first form
    int column = 0;
    QString text;
};

/// An invoice as it is to be printed.
struct Forms {
    int count = 0;
    int length = 0; ///< lines of each
    std::vector<PlacedText> texts;
};

/// Why a layout cannot print this invoice; worded for whoever maintains it.
struct LayoutError {
    QString message;
};

/// Walks the formatter's rows once for each page. It writes nothing. Throws `LayoutError`.
Forms layOut(const Invoice& invoice, Items& items, Lookups& lookups, const Formatter& formata);

} // namespace korvel::invoice
