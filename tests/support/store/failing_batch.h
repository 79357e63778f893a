#pragma once

// The batch that the servers' batch tests send to show that a failure inside it leaves what one by one leaves.

#include "support/store/store_test.h"

namespace korvel::test {

/// Four writes to a table of ID and CODIGO that holds row 1: row 1 becomes "B", row 2 is inserted, the third fails
/// (with a duplicate key, or a text too long for its column) and row 4 is never inserted. Sent in a transaction or out
/// of it.
struct FailingBatch {
    bool isDuplicate;
    bool inTransaction;

    std::vector<Statement> statements(const QString& table) const
    {
        const auto insertOf = [&](int id, const QString& code = "A") {
            return Statement{"insert into " + table + " (ID, CODIGO) values (?, ?)", id, code};
        };
        return {
            {"update " + table + " set CODIGO = ? where ID = ?", "B", 1},
            insertOf(2),
            isDuplicate ? insertOf(1) : insertOf(3, "TOO LONG"),
            insertOf(4),
        };
    }
    std::string name() const
    {
        return std::string{isDuplicate ? "duplicate" : "too long"} + (inTransaction ? " in a transaction" : "");
    }
};

inline const FailingBatch failingBatches[] = {{true, false}, {true, true}, {false, false}, {false, true}};

/// What one by one leaves: the first two done, one row each, and the third failed with the server's own error.
inline void expectTheThirdFailed(const std::vector<SqlResult>& results, const FailingBatch& batch)
{
    ASSERT_EQ(results.size(), 3u);
    EXPECT_FALSE(results[0].error);
    EXPECT_EQ(results[0].rowsChanged, 1);
    EXPECT_FALSE(results[1].error);
    EXPECT_EQ(results[1].rowsChanged, 1);
    ASSERT_TRUE(results[2].error);
    EXPECT_EQ(results[2].error->sqlState.left(2), batch.isDuplicate ? "23" : "22");
}

} // namespace korvel::test
