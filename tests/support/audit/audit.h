#pragma once

#include "support/store/store_test.h"

#include <map>

namespace korvel::test {

/// Checks what a store has recorded since the audit was opened, from its tables and its printer alone:
///
/// - identifiers, order numbers and invoice numbers are unique, and no budget is invoiced twice;
/// - each invoice of a complete sale agrees with its items, its ICMS buckets and its fiscal-book rows;
/// - a complete sale's invoices add up to its total, and so do its cash entries and titles;
/// - stock has moved by exactly what was invoiced, unless a sale was left unfinished;
/// - nothing is printed that is not stored.
///
/// A scenario ends with `EXPECT_THAT(audit.findings(), IsEmpty())`.
class Audit {
public:
    explicit Audit(Store& store);

    /// One line for each thing that is wrong.
    std::vector<std::string> findings() const;
    /// The sales at "5", and the others.
    int completeSales() const;
    int unfinishedSales() const;

    /// The fiscal and real stock of each product, at each branch and over all of them: "00011 01 fiscal".
    using StockFigures = std::map<QString, Decimal>;

private:
    Store& store_;
    std::int64_t lastNumOrd_;
    qsizetype printedBefore_;
    StockFigures openingStock_;
};

} // namespace korvel::test
