#include "datalayer/connection_container.h"
#include "platform/sql/odbc/odbc.h"
#include "support/store/failing_batch.h"

namespace korvel::test {
namespace {

/// Counts a connection's exchanges with its server.
class ExchangeCount : public ExchangeWatch {
public:
    void exchanged(Exchange) override { ++exchanges; }

    int exchanges = 0;
};

/// Statements sent together to the Oracle-compatible server, on a table that another connection sees.
class OracleBatchTest : public testing::Test {
protected:
    static void TearDownTestSuite() { delete std::exchange(store, nullptr); }

    void SetUp() override
    {
        KORVEL_REQUIRE_ORACLE_SERVER();
        if (!store)
            store = new Store{Databases::Three, Place::Oracle};
        connection = connect();
        table = "BATCH_" + QString::number(QCoreApplication::applicationPid());
        connection->execute("drop table " + table);
        run("create table " + table + " (ID int primary key, CODIGO char(5))");
        connection->watchExchanges(count);
    }
    void TearDown() override
    {
        if (!table.isEmpty())
            connect()->execute("drop table " + table);
    }

    static Handle connect()
    {
        Connected connected = connectNamed(store->folder(), "kv01");
        EXPECT_TRUE(connected.handle) << connected.error.message.toStdString();
        return connected.handle;
    }

    SqlResult run(const Statement& statement)
    {
        SqlResult result = connection->execute(statement);
        EXPECT_FALSE(result.error) << result.error->message.toStdString();
        return result;
    }
    std::int64_t rowCount() { return run("select count(*) as N from " + table).rows->integer("N"); }
    QString codeOf(int id)
    {
        return run({"select CODIGO from " + table + " where ID = ?", id}).rows->trimmed("CODIGO");
    }

    Statement insertOf(int id, const QString& code = "A") const
    {
        return {"insert into " + table + " (ID, CODIGO) values (?, ?)", id, code};
    }
    Statement updateOf(const QString& code, const QString& where, int id) const
    {
        return {"update " + table + " set CODIGO = ? where ID " + where + " ?", code, id};
    }
    /// The identifiers that another connection sees.
    QList<int> committed() const
    {
        const SqlResult seen = connect()->execute("select ID from " + table + " order by ID");
        QList<int> ids;
        for (const Row& row : seen.rows.value())
            ids << row.integer("ID");
        return ids;
    }
    /// The exchanges that a batch takes, with its results.
    std::vector<SqlResult> sent(const std::vector<Statement>& batch, int& exchanges)
    {
        const int before = count->exchanges;
        std::vector<SqlResult> results = connection->executeBatch(batch);
        exchanges = count->exchanges - before;
        return results;
    }

    static inline Store* store = nullptr;
    Handle connection;
    QString table;
    std::shared_ptr<ExchangeCount> count = std::make_shared<ExchangeCount>();
};

/// The third statement fails, with a duplicate key or a text too long for its column. The block left nothing, and
/// one by one the first two stay done and the fourth does not run, with the server's own error, as when the four are
/// sent one by one.
TEST_F(OracleBatchTest, AFailingWriteLeavesThoseBeforeItAndIsNamedWithTheServersError)
{
    for (const FailingBatch& test : failingBatches) {
        SCOPED_TRACE(test.name());
        run("delete from " + table);
        run(insertOf(1));
        const std::vector<Statement> batch = test.statements(table);
        if (test.inTransaction) {
            ASSERT_FALSE(connection->begin());
        }

        int exchanges = 0;
        const std::vector<SqlResult> results = sent(batch, exchanges);
        EXPECT_EQ(exchanges, 4) << "the block, then the three up to the failure";
        expectTheThirdFailed(results, test);
        ASSERT_EQ(results.size(), 3u);
        EXPECT_TRUE(results[2].error->message.contains(test.isDuplicate ? "duplicate" : "too long"))
            << results[2].error->message.toStdString();

        // The transaction is still there, with what went before the failure, as after a statement sent by itself.
        if (test.inTransaction) {
            EXPECT_EQ(committed(), QList<int>{1});
            EXPECT_EQ(rowCount(), 2);
            EXPECT_FALSE(connection->commit());
        }
        EXPECT_EQ(committed(), (QList<int>{1, 2}));
        EXPECT_EQ(codeOf(1), "B");
    }
}

/// Writes that each change one row go in one exchange, in a transaction or out of it, a write that runs only after a
/// change among them.
TEST_F(OracleBatchTest, WritesThatEachChangeARowGoInOneBlock)
{
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "in a transaction" : "by themselves");
        run("delete from " + table);
        run(insertOf(1, "X"));
        const std::vector<Statement> batch{
            insertOf(2),
            updateOf("Y", "=", 1),
            updateOf("Z", "=", 2).onlyAfterAChange(),
            insertOf(3, "O'B?"),
        };
        if (inTransaction) {
            ASSERT_FALSE(connection->begin());
        }
        int exchanges = 0;
        const std::vector<SqlResult> results = sent(batch, exchanges);
        EXPECT_EQ(exchanges, 1);
        ASSERT_EQ(results.size(), batch.size());
        for (const SqlResult& result : results) {
            EXPECT_FALSE(result.error);
            EXPECT_EQ(result.rowsChanged, 1);
        }
        if (inTransaction) {
            EXPECT_EQ(committed(), (QList<int>{1}));
            EXPECT_EQ(codeOf(1), "Y");
            EXPECT_FALSE(connection->commit());
        }
        EXPECT_EQ(committed(), (QList<int>{1, 2, 3}));
        EXPECT_EQ(codeOf(1), "Y");
        EXPECT_EQ(codeOf(2), "Z");
        EXPECT_EQ(codeOf(3), "O'B?");
    }
}

/// Reads and deletes go one by one among the writes. A write that changes other than one row sends its neighbours
/// again one by one, each with its own count: after one that changed nothing, the next two do not run; after one that
/// changed a row, the next does.
TEST_F(OracleBatchTest, EachStatementGivesItsOwnResult)
{
    run(insertOf(1, "X"));
    run(insertOf(2, "Y"));
    const std::vector<Statement> batch{
        {"select ID, CODIGO from " + table + " where ID >= ? order by ID", 1},
        insertOf(3, "Z"),
        {"select count(*) as N from " + table},
        updateOf("W", ">", 1),
        updateOf("V", "=", 99),
        insertOf(9).onlyAfterAChange(),
        updateOf("S", "=", 1).onlyAfterAChange(),
        updateOf("U", "=", 1),
        Statement{"delete from " + table + " where ID = ?", 3}.onlyAfterAChange(),
        {"select count(*) as N from " + table},
    };
    int exchanges = 0;
    std::vector<SqlResult> results = sent(batch, exchanges);
    EXPECT_EQ(exchanges, 1 + 1 + 1 + 1 + 3 + 1 + 1) << "three alone, a block and three again, the delete and a read";
    ASSERT_EQ(results.size(), batch.size()) << results.back().error.value_or(SqlError{}).message.toStdString();
    for (const SqlResult& result : results)
        EXPECT_FALSE(result.error) << result.error->message.toStdString();

    Cursor& listed = results[0].rows.value();
    ASSERT_EQ(listed.rowCount(), 2);
    EXPECT_EQ(listed.trimmed("CODIGO"), "X");
    EXPECT_EQ(results[1].rowsChanged, 1);
    EXPECT_EQ(results[2].rows->integer("N"), 3);
    EXPECT_EQ(results[3].rowsChanged, 2);
    for (const std::size_t passedOver : {4u, 5u, 6u})
        EXPECT_EQ(results[passedOver].rowsChanged, 0) << passedOver;
    EXPECT_EQ(results[7].rowsChanged, 1);
    EXPECT_EQ(results[8].rowsChanged, 1);
    EXPECT_EQ(results[9].rows->integer("N"), 2);
    EXPECT_EQ(committed(), (QList<int>{1, 2}));
    EXPECT_EQ(codeOf(1), "U");
    EXPECT_EQ(codeOf(2), "W");
}

} // namespace
} // namespace korvel::test
