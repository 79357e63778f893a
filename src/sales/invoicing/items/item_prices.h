#pragma once

#include "sales/invoicing/items/line.h"

namespace korvel {

/// The part of a price that pays for the product's service, such as its installation.
Decimal serviceShare(Decimal price, Decimal percServico);

/// The item's price; less its service share where that goes on an invoice of its own.
Decimal goodsPrice(const InvoiceRun& run, const Record& item, const Record& product);

/// The price columns of the item row: PRECO, VALCHE, PRECOTAB and, with prices made from cost, CUSTOREPOSICAO.
ColumnValues priceColumns(const InvoiceRun& run, const InvoiceLine& line, Decimal icmsRate);

/// What the order's seller earns on the line, not rounded.
Decimal commissionOn(const InvoiceRun& run, const InvoiceLine& line);

} // namespace korvel
