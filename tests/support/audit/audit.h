#pragma once

#include "support/store/store_test.h"

namespace korvel::test {

/// Checks what a store has recorded since the audit was opened, from its tables and its printer alone:
///
/// - identifiers, order numbers, note numbers of a series and management movement numbers are unique, and no budget
///   is invoiced twice;
/// - each invoice of a complete sale agrees with its items, its ICMS buckets and its fiscal-book rows;
/// - a complete sale's invoices add up to its total, and so do its cash entries and titles;
/// - every line of a note has its header, and goods brought back from a service are on posted notes alone;
/// - every note is posted (but a transfer's entry while its goods travel, and an other exit that waits for its number),
///   or named by the mark of the desk that holds it, and so is every note that the back office keeps an origin
///   document, cost components or requisitions of: a desk that died while it posted or took a note back leaves its
///   mark, and its note screen puts the note right at its next opening;
/// - a management movement's facts add up to the value it allocated, and each fact has its movement and its accounts;
/// - stock has moved by exactly what the notes written since say, unless a sale was left unfinished: fiscal and real
///   stock by every note; without sales, also the reservations, the quantities in assembly, to assemble and to
///   invoice, and the month's value and count, by the assembly, RMA and adjustment notes, the assembly steps and the
///   quote items that gave their reservation up. A reversal note stands for the undo of the note that it reverses;
///   so a step and its undo must leave every figure as it was;
/// - every lot reservation belongs to a reserved item of its quote, and every requisition to its note, whose items it
///   reserves;
/// - nothing is printed that is not stored;
/// - no spool printer keeps a job that was begun and never published, and no job or label file is cut short.
///
/// It reads what was written since it opened by the numbers drawn, and the stock of the products in scope: all of
/// them unless a run names its own.
///
/// A scenario ends with `EXPECT_THAT(audit.findings(), IsEmpty())`.
class Audit {
public:
    explicit Audit(Store& store, std::optional<QStringList> products = {});

    /// One line for each thing that is wrong.
    std::vector<std::string> findings() const;
    /// The sales at "5", and the others.
    int completeSales() const;
    int unfinishedSales() const;

private:
    struct Opening;

    Store& store_;
    std::optional<QStringList> products_;
    std::int64_t lastNumOrd_;
    Oid firstNewOid_;
    qsizetype printedBefore_;
    std::shared_ptr<const Opening> opening_;
};

} // namespace korvel::test
