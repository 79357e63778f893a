#pragma once

#include "fiscal/invoice/data/invoice.h"

namespace korvel::invoice {

/// The rows of the invoice's own tables that a layout prints beside the header, read in one batch once the invoice
/// has its number: the items with their products, texts and lots go to `Items`, the CFOPs, volumes and free text to
/// `Lookups`.
struct Parts {
    explicit Parts(const Invoice& invoice);

    /// `llempenho`: the items are a public body's commitment order.
    bool isCommitment;
    Cursor items; ///< in print order
    Cursor products;
    Cursor texts;    ///< `FORAESTFAT`, in order of entry
    Cursor lotExits; ///< `SAIDALOTE`
    Cursor lots;     ///< the `LOTE` rows of those exits
    Cursor cfos;
    Cursor volumes;
    Cursor freeText;
};

/// The rows of a table of the company's database that belong to the invoice's products.
Statement ofProducts(const QString& table, std::int64_t numOrd);

} // namespace korvel::invoice
