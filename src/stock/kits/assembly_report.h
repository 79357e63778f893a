#pragma once

// The assembly list: for each quote, its customer's addresses, seller, payment, operation and situation, the kit tree
// of every item with the quantities to assemble, and its branch. It goes to the technician who assembles the kits.
// Every printing of a quote counts as one copy in its VIAMONT.

#include "datalayer/workstation.h"

namespace korvel {

/// What the list prints, read once for all its printings.
struct AssemblyReport {
    Cursor curOrcMonta;    ///< every column of the quotes' headers, by quote number; VIAMONT counts the copies
    Cursor curDadosCliOrc; ///< one row per quote: addresses, seller, payment, operation and situation in words
    Cursor curItMonta;     ///< the kit trees of all quotes, in tree order per item
    Cursor curDadosFilial; ///< one row per branch of the quotes
};

/// The quote numbers of a reprint. A bound of 0 leaves that side open.
struct QuoteRange {
    std::int64_t first = 0;
    std::int64_t last = 0;

    bool holds(std::int64_t quote) const { return (first == 0 || quote >= first) && (last == 0 || quote <= last); }
};

/// Reads the quotes, in number order, and counts their first copy.
AssemblyReport gatherAssemblyReport(Workstation& ws, const std::vector<std::int64_t>& quotes);

/// Whether the range holds any kit row to print.
bool hasKitRows(const AssemblyReport& report, const QuoteRange& range = {});
/// One more copy of each quote in the range.
void countCopies(AssemblyReport& report, const QuoteRange& range);
/// The pages of the list, a quote to a page, printed at that moment.
std::vector<QStringList> assemblyPages(const AssemblyReport& report, const QuoteRange& range, DateTime tDataHora);
/// Stores the copies counted.
void writeCopies(Workstation& ws, const AssemblyReport& report);

} // namespace korvel
