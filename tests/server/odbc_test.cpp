#include "datalayer/connection_container.h"
#include "server/server_test.h"
#include "support/store/failing_batch.h"

#include <thread>

namespace korvel::test {
namespace {

/// Over the driver manager and the TDS driver to the real server, in a store of its own.
class ServerOdbcTest : public testing::Test {
protected:
    static void TearDownTestSuite() { delete std::exchange(store, nullptr); }

    /// The suite's tests share a store, made by the first. A failure to make it fails that test; it is no skip.
    void SetUp() override
    {
        KORVEL_REQUIRE_TEST_SERVER();
        if (!store)
            store = new Store{Databases::Three, Place::Server};
        connection = connect();
        run("create table #P (ID int primary key, NOME varchar(12), CODIGO char(5), PRECO numeric(15,2),"
            " DIA datetime, ATIVO bit, OBS varchar(max))");
    }

    static Handle connect(const char* name = "kv01")
    {
        Connected connected = connectNamed(store->folder(), name);
        EXPECT_TRUE(connected.handle) << connected.error.message.toStdString();
        return connected.handle;
    }

    SqlResult run(const Statement& statement, const Handle& on = {})
    {
        SqlResult result = (on ? on : connection)->execute(statement);
        EXPECT_FALSE(result.error) << result.error->message.toStdString();
        return result;
    }
    Cursor rows(const Statement& statement) { return run(statement).rows.value(); }

    static inline Store* store = nullptr;
    Handle connection;
};

TEST_F(ServerOdbcTest, ValuesComeBackAsTheyWereBoundWithTheirDeclaredTypes)
{
    const DateTime moment{Date{2025, 3, 10}, 14, 5, 9};
    const QString essay = QString{"ação "}.repeated(2000);
    const QString insert = "insert into #P values (?, ?, ?, ?, ?, ?, ?)";
    run({insert, 1, "João '?' --", "AB", -1234567.05_d, moment, true, essay});
    run({insert, 2, Value{}, Value{}, Value{}, Date{}, false, ""});

    Cursor found = rows({"select * from #P where NOME = ? or ID = ? order by ID", "JOÃO '?' --", 2});
    ASSERT_EQ(found.rowCount(), 2);
    EXPECT_EQ(found.columns().list().at(2), Column::text("CODIGO", 5));
    EXPECT_EQ(found["NOME"], Value{"João '?' -- "});
    EXPECT_EQ(found.text("CODIGO"), "AB   ");
    EXPECT_EQ(found["PRECO"], Value{-1234567.05_d});
    EXPECT_EQ(found["DIA"], Value{moment});
    EXPECT_EQ(found["ATIVO"], Value{true});
    EXPECT_EQ(found["OBS"], Value{essay});
    found.skip();
    EXPECT_TRUE(found["NOME"].isNull() && found["PRECO"].isNull() && found["DIA"].isNull());

    EXPECT_EQ(rows({"select cast(? as numeric(38, 3)) as N", 12345678901234567.891_d})["N"],
              Value{12345678901234567.891_d});
    EXPECT_EQ(run({"update #P set NOME = ? where ID > ?", "x", 0}).rowsChanged, 2);
}

TEST_F(ServerOdbcTest, AnOutputParameterBringsTheNextBlockOfIdentifiers)
{
    const Handle backOffice = connect("hv");
    const std::int64_t delta = run("select DELTA from CONTROLAOID", backOffice).rows->integer("DELTA");
    const SqlResult first = run({"{call ATUALOID(?)}", Output{0}}, backOffice);
    ASSERT_THAT(first.outputs, testing::SizeIs(1));
    const SqlResult second = run({"{call ATUALOID(?)}", Output{0}}, backOffice);
    ASSERT_THAT(second.outputs, testing::SizeIs(1));
    EXPECT_EQ(second.outputs[0].integer() - first.outputs[0].integer(), delta);

    // As the desks ask for one.
    const Cursor third = run("declare @oid int exec ATUALOID @oid output select @oid", backOffice).rows.value();
    EXPECT_EQ(third.at(0).integer() - second.outputs[0].integer(), delta);
}

TEST_F(ServerOdbcTest, AFailureGivesTheServersNumberAndOnlyWhatIsCommittedStays)
{
    run("insert into #P (ID) values (1)");
    const SqlError duplicate = connection->execute({"insert into #P (ID) values (?)", 1}).error.value();
    EXPECT_EQ(duplicate.nativeNumber, SqlError::duplicateKey);
    EXPECT_EQ(duplicate.sqlState, "23000");
    EXPECT_TRUE(connection->prepare("select NADA from #P"));

    EXPECT_FALSE(connection->begin());
    run("insert into #P (ID) values (2)");
    EXPECT_FALSE(connection->rollback());
    EXPECT_FALSE(connection->begin());
    run("insert into #P (ID) values (4)");
    EXPECT_FALSE(connection->commit());
    EXPECT_EQ(rows("select sum(ID) as S from #P").integer("S"), 5);
}

/// Counts a connection's exchanges with its server.
class ExchangeCount : public ExchangeWatch {
public:
    void exchanged(Exchange) override { ++exchanges; }

    int exchanges = 0;
};

/// Statements sent together, on a table that another connection sees.
class ServerBatchTest : public ServerOdbcTest {
protected:
    void SetUp() override
    {
        ServerOdbcTest::SetUp();
        if (IsSkipped())
            return;
        table = "BATCH_" + QString::number(QCoreApplication::applicationPid());
        connect()->execute("drop table if exists " + table);
        run("create table " + table + " (ID int primary key, CODIGO char(5))");
        connection->watchExchanges(count);
    }
    void TearDown() override
    {
        if (!table.isEmpty())
            connect()->execute("drop table " + table);
    }

    Statement insertOf(int id, const QString& code = "A") const
    {
        return {"insert into " + table + " (ID, CODIGO) values (?, ?)", id, code};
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

    QString table;
    std::shared_ptr<ExchangeCount> count = std::make_shared<ExchangeCount>();
};

/// The second statement fails: with a duplicate key, or with a text too long for its column, after which the
/// server would go on with the batch by itself. Either way the first stays done and the third does not run, and
/// the error is the server's own, as when the three are sent one by one.
TEST_F(ServerBatchTest, AFailingStatementStopsTheBatchAndIsNamedWithTheServersError)
{
    for (const FailingBatch& test : failingBatches) {
        SCOPED_TRACE(test.name());
        run("delete from " + table);
        run(insertOf(1));
        const std::vector<Statement> batch = test.statements(table);
        if (test.inTransaction) {
            ASSERT_FALSE(connection->begin());
        }

        const int exchangesBefore = count->exchanges;
        const std::vector<SqlResult> results = connection->executeBatch(batch);
        EXPECT_EQ(count->exchanges - exchangesBefore, 1);
        expectTheThirdFailed(results, test);
        ASSERT_EQ(results.size(), 3u);
        if (test.isDuplicate) {
            EXPECT_EQ(results[2].error->nativeNumber, SqlError::duplicateKey);
        }

        // The transaction is still there, with what went before the failure, as after a statement sent by itself.
        if (test.inTransaction) {
            EXPECT_EQ(committed(), QList<int>{1});
            EXPECT_EQ(rows("select count(*) as N from " + table).integer("N"), 2);
            EXPECT_FALSE(connection->commit());
        }
        EXPECT_EQ(committed(), (QList<int>{1, 2}));
        EXPECT_EQ(rows("select CODIGO from " + table + " where ID = 1").trimmed("CODIGO"), "B");
        EXPECT_EQ(rows("select @@trancount as N").integer("N"), 0);
    }
}

/// Reads and writes, and writes that run only after a change: after one that changed nothing, the next two do not
/// run; after one that changed a row, the next does.
TEST_F(ServerBatchTest, EachStatementOfABatchGivesItsOwnResult)
{
    run(insertOf(1, "X"));
    run(insertOf(2, "Y"));
    const QString update = "update " + table + " set CODIGO = ? where ID = ?";
    const std::vector<Statement> batch{
        {"select ID, CODIGO from " + table + " where ID >= ? order by ID", 1},
        insertOf(3, "Z"),
        {"select count(*) as N from " + table},
        {"select CODIGO from " + table + " where ID = ?", 5},
        {"update " + table + " set CODIGO = ? where ID > ?", "W", 1},
        {update, "V", 99},
        insertOf(9).onlyAfterAChange(),
        Statement{update, "S", 1}.onlyAfterAChange(),
        {update, "U", 1},
        Statement{"delete from " + table + " where ID = ?", 3}.onlyAfterAChange(),
        {"select count(*) as N from " + table},
    };
    const int exchangesBefore = count->exchanges;
    std::vector<SqlResult> results = connection->executeBatch(batch);
    EXPECT_EQ(count->exchanges - exchangesBefore, 1);
    ASSERT_EQ(results.size(), batch.size()) << results.back().error.value_or(SqlError{}).message.toStdString();
    for (const SqlResult& result : results)
        EXPECT_FALSE(result.error) << result.error->message.toStdString();

    Cursor& listed = results[0].rows.value();
    ASSERT_EQ(listed.rowCount(), 2);
    EXPECT_EQ(listed.text("CODIGO"), "X    ");
    listed.skip();
    EXPECT_EQ(listed.integer("ID"), 2);
    EXPECT_EQ(results[1].rowsChanged, 1);
    EXPECT_FALSE(results[1].rows);
    EXPECT_EQ(results[2].rows->integer("N"), 3);
    EXPECT_EQ(results[3].rows->rowCount(), 0);
    EXPECT_EQ(results[3].rows->columns().list().at(0), Column::text("CODIGO", 5));
    EXPECT_EQ(results[4].rowsChanged, 2);
    for (const std::size_t passedOver : {5u, 6u, 7u})
        EXPECT_EQ(results[passedOver].rowsChanged, 0) << passedOver;
    EXPECT_EQ(results[8].rowsChanged, 1);
    EXPECT_EQ(results[9].rowsChanged, 1);
    EXPECT_EQ(results[10].rows->integer("N"), 2);
    EXPECT_EQ(committed(), (QList<int>{1, 2}));
    EXPECT_EQ(rows("select CODIGO from " + table + " where ID = 1").trimmed("CODIGO"), "U");
}

TEST_F(ServerBatchTest, ABatchOfMoreValuesThanOneRequestTakesGoesInParts)
{
    run(insertOf(1));
    run(insertOf(2));
    std::vector<Value> ids;
    for (int id = 0; id < 1000; ++id)
        ids.emplace_back(id);
    const Statement counted{"select count(*) as N from " + table + " where ID in (?)", ValueList{ids}};
    const std::vector<Statement> batch{counted, insertOf(3), counted, counted};

    const int exchangesBefore = count->exchanges;
    const std::vector<SqlResult> results = connection->executeBatch(batch);
    EXPECT_EQ(count->exchanges - exchangesBefore, 2);
    ASSERT_EQ(results.size(), batch.size()) << results.back().error.value_or(SqlError{}).message.toStdString();
    EXPECT_EQ(results[0].rows->integer("N"), 2);
    EXPECT_EQ(results[1].rowsChanged, 1);
    EXPECT_EQ(results[2].rows->integer("N"), 3);
    EXPECT_EQ(results[3].rows->integer("N"), 3);
}

/// A transaction's start goes with its first statement, or its first batch, and one that sends nothing costs
/// nothing. When that first exchange fails, by a text that the server refuses whole or by a statement that it runs
/// and rejects, the transaction is still open for its owner to go on with and to end, as when its start went alone.
TEST_F(ServerBatchTest, ATransactionBeginsWithItsFirstStatement)
{
    int before = count->exchanges;
    EXPECT_FALSE(connection->begin());
    EXPECT_FALSE(connection->commit());
    EXPECT_FALSE(connection->begin());
    EXPECT_FALSE(connection->rollback());
    EXPECT_EQ(count->exchanges, before);

    ASSERT_FALSE(connection->begin());
    before = count->exchanges;
    run(insertOf(1));
    EXPECT_EQ(count->exchanges - before, 1);
    EXPECT_EQ(rows("select @@trancount as N").integer("N"), 1);
    EXPECT_THAT(committed(), testing::IsEmpty());
    EXPECT_FALSE(connection->commit());
    EXPECT_EQ(committed(), QList<int>{1});

    const std::vector<std::vector<Statement>> firstExchanges{
        {{"select NO_SUCH_COLUMN from " + table}},
        {insertOf(1)},
        {insertOf(2), insertOf(1), insertOf(3)},
    };
    for (const std::vector<Statement>& first : firstExchanges) {
        SCOPED_TRACE(first.back().text().toStdString());
        ASSERT_FALSE(connection->begin());
        const std::vector<SqlResult> results =
            first.size() == 1 ? std::vector{connection->execute(first.front())} : connection->executeBatch(first);
        EXPECT_TRUE(results.back().error);
        run(insertOf(4));
        EXPECT_EQ(rows("select @@trancount as N").integer("N"), 1);
        EXPECT_FALSE(connection->rollback());
        EXPECT_EQ(committed(), QList<int>{1});
        EXPECT_EQ(rows("select @@trancount as N").integer("N"), 0);
    }
}

/// What the server says when two desks want the same rows. Each desk has its own connection.
class ServerLockTest : public ServerOdbcTest {
protected:
    void SetUp() override
    {
        ServerOdbcTest::SetUp();
        if (IsSkipped())
            return;
        other = connect();
        table = "LOCKS_" + QString::number(QCoreApplication::applicationPid());
        run("create table " + table + " (ID int primary key, N int)");
        run("insert into " + table + " values (1, 0), (2, 0)");
    }
    void TearDown() override
    {
        if (!table.isEmpty())
            connect()->execute("drop table " + table);
    }

    QString table;
    Handle other;
};

TEST_F(ServerLockTest, AWaitTooLongIsALockTimeOut)
{
    run("set lock_timeout 200", other);
    ASSERT_FALSE(connection->begin());
    run("update " + table + " set N = 1 where ID = 1");

    const SqlError error = other->execute("update " + table + " set N = 2 where ID = 1").error.value();
    // SQL Server numbers it 1222; the test server gives its number for any failure.
    EXPECT_THAT(error.nativeNumber, testing::AnyOf(1222, 33557097));
    EXPECT_THAT(error.message, HasText("lock timeout"));
    EXPECT_FALSE(connection->commit());
    EXPECT_EQ(rows("select N from " + table + " where ID = 1").integer("N"), 1);
}

TEST_F(ServerLockTest, TwoDesksThatWaitForEachOtherAreADeadlock)
{
    ASSERT_FALSE(connection->begin());
    ASSERT_FALSE(other->begin());
    run("update " + table + " set N = 1 where ID = 1");
    run("update " + table + " set N = 2 where ID = 2", other);

    std::optional<SqlError> first;
    std::thread waiting{[&] { first = connection->execute("update " + table + " set N = 1 where ID = 2").error; }};
    const std::optional<SqlError> second = other->execute("update " + table + " set N = 2 where ID = 1").error;
    waiting.join();

    // One of them is chosen to give way, and its transaction is over.
    ASSERT_NE(first.has_value(), second.has_value());
    EXPECT_EQ((first ? first : second)->nativeNumber, 1205);
    EXPECT_FALSE((first ? other : connection)->commit());
    (first ? connection : other)->rollback();
    EXPECT_EQ(rows("select sum(N) as S from " + table).integer("S"), first ? 4 : 2);
}

} // namespace
} // namespace korvel::test
