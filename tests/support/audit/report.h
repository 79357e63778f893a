#pragma once

#include "support/store/store_test.h"

namespace korvel::test {

/// The findings of one audit, as they are made.
struct Report {
    void add(const QString& finding) { lines.push_back(finding.toStdString()); }

    void expectEqual(const QString& subject, Decimal found, Decimal due)
    {
        if (found != due)
            add(subject + ": " + found.toString() + " instead of " + due.toString());
    }

    /// Each row of the query is a finding about the value in its first column.
    void expectNone(const QString& fault, const Statement& select)
    {
        for (const Row& row : store.rows(select))
            add(fault + ": " + row.at(0).describe());
    }

    Store& store;
    std::vector<std::string> lines;
};

} // namespace korvel::test
