// Every business test trusts these fixtures: they must notice what they promise to notice.

#include "datalayer/services/parameters.h"
#include "support/store/matches_file.h"
#include "support/store/processes.h"

#include <gtest/gtest-spi.h>

namespace korvel::test {
namespace {

using FixturesTest = StoreTest;

TEST_F(FixturesTest, WhatIsNotAsScriptedFailsTheTest)
{
    // No prompt was announced to the script, so asking one has to fail the running test and name
    // its text.
    EXPECT_NONFATAL_FAILURE(prompts.ask({.text = "Surpresa"}), "Surpresa");
    // The temporary dies at the end of the statement, and its destructor reports the expected
    // prompt that never came.
    EXPECT_NONFATAL_FAILURE(ScriptedPrompts{}.expect("Nunca"), "Nunca");
    EXPECT_NONFATAL_FAILURE(store.run("select NADA from PARAMETCAD"), "NADA");
    EXPECT_NONFATAL_FAILURE(EXPECT_THAT(QString{"outro"}, MatchesFile("mkstore/fixtures_test.cpp")), "line 1 differs");
}

TEST_F(FixturesTest, TheWiretapFailsAndAnswersTheChosenStatements)
{
    const auto fails = [&](const char* text) { return ws.nh->execute(text).error.has_value(); };
    wiretap.fail("SELECT 2");
    wiretap.failNumber(4);
    // The braces run the four calls from left to right. The text rule matches without regard to
    // case and is used up by its first hit, so the second "select 2" passes; the fourth statement
    // then fails by its count.
    EXPECT_THAT((std::array{fails("select 1"), fails("select 2"), fails("select 2"), fails("select 1")}),
                testing::ElementsAre(false, true, false, true));

    wiretap.recordOnly();
    wiretap.answer("from dual", store.rows("select 7 as N"));
    EXPECT_EQ(ws.nh->execute("select sysdate from dual").rows->integer("N"), 7);
    EXPECT_FALSE(fails("delete from PARAMETCAD"));
    // The delete was recorded and reported as done, but never reached the tables, so the row is
    // still there.
    EXPECT_EQ(store.value("select count(*) from PARAMETCAD"), 1);
}

TEST_F(FixturesTest, TheLogHoldsEachStatementOnceWithItsDatabase)
{
    const QByteArray outer = qgetenv("KORVEL_SQL_LOG");
    QFile log{ws.path("sql.log")};
    qputenv("KORVEL_SQL_LOG", log.fileName().toUtf8());
    // Both runs send the same text with different bound numbers, and the log keeps one line for
    // them, without the values.
    for (const int number : {1, 2})
        ws.nhEmpresa->execute({"select\n?", number});
    qputenv("KORVEL_SQL_LOG", outer);

    ASSERT_TRUE(log.open(QFile::ReadOnly));
    EXPECT_EQ(log.readAll().toStdString(), R"({"database":"VAVED01","sql":"select\n?"})"
                                           "\n");
}

TEST_F(FixturesTest, ProcessesShareTheStoreOfTheTest)
{
    store.setParameter("SAUDACAO", "olá ", 50011);
    // Each of the three processes takes one off the stock, 100 to 97, so no update is lost.
    const QStringList greetings = inProcesses(store, 3, [](Desk& desk, int number) {
        execute(desk.ws, desk.ws.nhEmpresa, "update ITEMFILEST set QUANT = QUANT - 1 where CODPRO = '00011'");
        return QStringList{fObterValorParametro(desk.ws, "SAUDACAO", 50011) + QString::number(number)};
    });
    EXPECT_EQ(greetings, (QStringList{"olá0", "olá1", "olá2"}));
    EXPECT_EQ(store.value("select QUANT from ITEMFILEST where CODPRO = '00011' and FILIAL = '01'"), 97);
}

} // namespace
} // namespace korvel::test
