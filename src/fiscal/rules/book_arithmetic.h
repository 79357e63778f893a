#pragma once

// The arithmetic of the fiscal book. `gercfops` does the reading and writing around it.

#include "fiscal/rules/freight.h"

namespace korvel {

/// An invoice item as the book sees it.
struct BookItem {
    QString cfo;
    QString ct; ///< tax situation
    Decimal quant;
    Decimal preco;
    Decimal descunit; ///< discount per unit
    Decimal aliqicms;
    Decimal baseicms = 100; ///< the percentage of the value that is taxed
    Decimal aliqipi;
    Decimal substrib;
    Decimal valsubstri;
    QString usage;           ///< of its legal message
    bool ipiAsOther = false; ///< by its fiscal classification
};

/// What the header, the company and the receiver contribute.
struct BookTerms {
    int decimals = 2; ///< of the currency
    Decimal desconto;
    Decimal valfrete;
    Decimal valseguro;
    Decimal peripi;               ///< the percentage of the value that bears IPI; 0 for all of it
    QString icmsipi;              ///< "S": IPI is part of the ICMS base; "N": it is booked as "other"
    QString icmsubst;             ///< "S": under substitution IPI is part of the base
    bool hasSubstitution = false; ///< the invoice charges substitution tax
    bool keepsIpiBook = false;
    bool exemptReceiver = false; ///< a public body, or one with the Suframa benefit
    FreightBooking freight;      ///< `Nowhere` when the freight is no part of the invoice
};

struct BookRow {
    QString cfo;
    TaxTotals totals;
    Decimal aliqipi; ///< of its last item

    friend bool operator==(const BookRow&, const BookRow&) = default;
};
using BookRows = std::vector<BookRow>;

/// One row for each CFOP, in the order of the items. The freight goes with the last item.
BookRows bookRowsOf(const std::vector<BookItem>& items, const BookTerms& terms);

/// The totals of all rows, with the ICMS gathered by rate.
TaxTotals sumOfRows(const BookRows& rows);

/// Puts each difference between the header and the rows on the first row that has some of that total.
void ChecaVal(BookRows& rows, const TaxTotals& header);

} // namespace korvel
