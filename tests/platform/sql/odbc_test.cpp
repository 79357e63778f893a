/*
 * Runs the ODBC connection on a new SQLite file for each fixture test, then checks parameter
 * descriptions and login strings without a table. SetUp() connects and creates P; run() executes a
 * statement that must succeed, and rows() takes the cursor from its result. Where a failure is
 * expected, the test calls the connection itself, so that the error can be examined instead of
 * failing the test.
 */
#include "platform/sql/odbc/odbc.h"
#include "platform/sql/odbc/odbc_values.h"
#include "platform/value/text.h"
#include "support/printing.h"

namespace korvel {
namespace {

using test::HasText;

/// Through the machine's driver manager, with the SQLite driver in the place of a server's.
class OdbcTest : public testing::Test {
protected:
    void SetUp() override
    {
        const Connected connected = connectOdbc("Driver=SQLite3;Database=" + folder.filePath("loja.db"), "LOJA");
        // A fatal failure in SetUp() keeps the test body from running, so no test goes on with a
        // null handle.
        ASSERT_TRUE(connected.handle) << connected.error.message.toStdString();
        connection = connected.handle;
        run("create table P (ID integer primary key, NOME varchar(12), PRECO numeric(15,2), DIA timestamp, "
            "ATIVO bit, OBS text)");
    }

    SqlResult run(const Statement& statement)
    {
        SqlResult result = connection->execute(statement);
        // The streamed message is evaluated only when the expectation fails, so an empty error is
        // not dereferenced.
        EXPECT_FALSE(result.error) << result.error->message.toStdString();
        return result;
    }
    Cursor rows(const Statement& statement) { return run(statement).rows.value(); }

    // Declared before the handle, so it is destroyed after it: the connection is released before
    // its database file is removed.
    QTemporaryDir folder;
    Handle connection;
};

TEST_F(OdbcTest, ValuesComeBackAsTheyWereBound)
{
    const DateTime moment{Date{2025, 3, 10}, 14, 5, 9};
    // 10,000 characters, well past the 4000 up to which a text is described as a varchar.
    const QString essay = QString{"ação "}.repeated(2000);
    const QString insert = "insert into P values (?, ?, ?, ?, ?, ?)";
    run({insert, 1, "João '?' --", -1234567.05_d, moment, true, essay});
    // The empty date is read back as null below, but the empty text stays an empty text.
    run({insert, 2, Value{}, Value{}, Date{}, false, ""});

    // The first row is found by its name, whose quotes and question mark must not be taken for
    // SQL, and the second by its ID.
    Cursor found = rows({"select * from P where NOME = ? or ID = ? order by ID", "João '?' --", 2});
    ASSERT_EQ(found.rowCount(), 2);
    // Eleven characters were bound. The expected value has a twelfth, a blank, which is the
    // declared width of the column.
    EXPECT_EQ(found["NOME"], Value{"João '?' -- "});
    EXPECT_EQ(found["PRECO"], Value{-1234567.05_d});
    EXPECT_EQ(found["DIA"], Value{moment});
    EXPECT_EQ(found["ATIVO"], Value{true});
    EXPECT_EQ(found["OBS"], Value{essay});
    found.skip();
    EXPECT_TRUE(found["NOME"].isNull() && found["PRECO"].isNull() && found["DIA"].isNull());
    EXPECT_EQ(found["OBS"], Value{""});
}

TEST_F(OdbcTest, NumbersNeverPassThroughABinaryFraction)
{
    // The number has 20 digits, more than a double can hold. It goes into a text column, where
    // SQLite keeps the digits as text; a numeric column could turn them into a double.
    run({"insert into P (ID, OBS) values (1, ?)", 12345678901234567.891_d});
    EXPECT_EQ(rows("select OBS from P").text("OBS"), "12345678901234567.891");
}

TEST_F(OdbcTest, AnEmptyResultKnowsItsColumnsAndAWriteItsRows)
{
    const Cursor none = rows("select NOME, ID, ID from P");
    // The table is empty, so the types and widths cannot come from rows. A repeated name gets a
    // number, because columns are looked up by name.
    EXPECT_EQ(none.columns().list(),
              (std::vector{Column::text("NOME", 12), Column::integer("ID"), Column::integer("ID1")}));

    EXPECT_EQ(run("insert into P (ID) values (1), (2)").rowsChanged, 2);
    EXPECT_EQ(run({"update P set NOME = ? where ID = ?", "x", 3}).rowsChanged, 0);
}

TEST_F(OdbcTest, AFailureGivesItsRecordAndTheConnectionGoesOn)
{
    run("insert into P (ID) values (1)");
    // Not through run(), which would count the expected error as a failure.
    const SqlError error = connection->execute({"insert into P (ID) values (?)", 1}).error.value();
    EXPECT_THAT(error.driverMessage, HasText("UNIQUE"));
    EXPECT_EQ(error.nativeNumber, 19);
    // An SQLSTATE has five characters by the standard.
    EXPECT_EQ(error.sqlState.size(), 5);

    // prepare() returns an error or nothing. The unknown column is reported without executing; the
    // delete is accepted but not run, so the row is still there afterwards.
    EXPECT_TRUE(connection->prepare("select NADA from P"));
    EXPECT_FALSE(connection->prepare({"delete from P where ID = ?", 1}));
    EXPECT_EQ(rows("select ID from P").rowCount(), 1);
}

TEST_F(OdbcTest, OnlyWhatIsCommittedStays)
{
    EXPECT_FALSE(connection->begin());
    // The IDs are powers of two, so their sum tells which rows were kept: 1 is rolled back, 2 is
    // committed, 4 is written outside a transaction and 8 is still pending when the connection is
    // replaced. That leaves 2 + 4 = 6.
    run("insert into P (ID) values (1)");
    EXPECT_FALSE(connection->rollback());
    EXPECT_FALSE(connection->begin());
    run("insert into P (ID) values (2)");
    EXPECT_FALSE(connection->commit());
    run("insert into P (ID) values (4)");
    EXPECT_FALSE(connection->begin());
    run("insert into P (ID) values (8)");

    connection = connectOdbc("Driver=SQLite3;Database=" + folder.filePath("loja.db"), "LOJA").handle;
    std::int64_t sum = 0;
    for (const Cursor kept = rows("select ID from P"); const Row& row : kept)
        sum += row.integer("ID");
    EXPECT_EQ(sum, 6);
}

/// SQL Server takes texts as varchar, which it compares with a char column blank-padded and by its index. Oracle
/// compares a CHAR column blank-padded only with fixed-length character data, of the text's own length.
TEST(OdbcParameters, TextsAreFixedOnlyWhereTheyMustBe)
{
    using odbc::BoundTexts;
    // A fixed text is described with its own length from 1 to 500 characters, and an empty one
    // still has size 1. With 501 it becomes a varchar of 4000, and with 4001 a long varchar of its
    // own length, as a varying one does. The integer keeps its type under Fixed.
    const struct {
        Value value;
        BoundTexts texts;
        SQLSMALLINT sqlType;
        SQLULEN size;
    } cases[]{
        {"201", BoundTexts::Varying, SQL_VARCHAR, 4000},
        {"201", BoundTexts::Fixed, SQL_CHAR, 3},
        {"ação ", BoundTexts::Fixed, SQL_CHAR, 5},
        {"", BoundTexts::Fixed, SQL_CHAR, 1},
        {QString(500, 'x'), BoundTexts::Fixed, SQL_CHAR, 500},
        {QString(501, 'x'), BoundTexts::Fixed, SQL_VARCHAR, 4000},
        {QString(4001, 'x'), BoundTexts::Fixed, SQL_LONGVARCHAR, 4001},
        {QString(4001, 'x'), BoundTexts::Varying, SQL_LONGVARCHAR, 4001},
        {12, BoundTexts::Fixed, SQL_INTEGER, 2},
    };
    for (const auto& [value, texts, sqlType, size] : cases) {
        SCOPED_TRACE(value.describe().left(8).toStdString() + (texts == BoundTexts::Fixed ? " fixed" : " varying"));
        const auto described = odbc::Parameters::describe(value, texts);
        EXPECT_EQ(described.sqlType, sqlType);
        EXPECT_EQ(described.size, size);
        if (value.type() == Value::Type::Text) {
            EXPECT_EQ(described.bufferType, SQL_C_WCHAR);
            // The length counts bytes and a QChar takes two, so half of it is the number of
            // characters.
            const QString sent{reinterpret_cast<const QChar*>(described.buffer.constData()), described.length / 2};
            EXPECT_EQ(sent, value.text()) << "neither padded nor cut";
        }
    }
}

TEST(OdbcLogin, APasswordCanNeitherAddAnAttributeNorReachAMessage)
{
    const QString source = dataSourceString("loja", "caixa", "a};PWD=b");
    // Braces keep the semicolon inside the value, and the closing brace in the password is doubled
    // so that it does not end it. Reading the passwords back gives one, with the brace single
    // again.
    EXPECT_EQ(source, "DSN=loja;UID=caixa;PWD={a}};PWD=b}");
    EXPECT_EQ(passwordsIn(source), QStringList{"a};PWD=b"});

    // The driver manager repeats the name of a driver that it cannot load.
    const Connected refused = connectOdbc("Driver=segredo;pwd=segredo", "LOJA");
    EXPECT_FALSE(refused.handle);
    // Driver and password are the same word, so masking the password must also cover the driver
    // name that the message repeats. The asterisks prove that the word was replaced, not that the
    // message was merely empty.
    EXPECT_THAT(refused.error.message, HasText("***"));
    EXPECT_THAT(refused.error.message + refused.error.driverMessage, testing::Not(HasText("segredo")));
}

} // namespace
} // namespace korvel
