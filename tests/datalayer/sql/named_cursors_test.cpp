/*
 * Runs the calls that work on cursors kept by name in ws.areas against the demo store, and checks
 * both their return value and what they leave in the area and the tables. Rows land in an area
 * that later calls read or move, so several tests depend on the order of their lines. A prompt
 * that a provoked error will raise is announced to prompts beforehand. What was written is read
 * back through store, apart from the cursors under test.
 */
#include "datalayer/sql/named_cursors.h"
#include "support/errors.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The demo has the routes 01 to 04.
class NamedCursorsTest : public StoreTest {
protected:
    Value routeName(const char* code)
    {
        return store.value({"select DESCROT from TABROTECAD where CODROTE = ?", code});
    }
};

TEST_F(NamedCursorsTest, ABadStatementIsShownAndLoggedLeavesNoRowsAndTheProgramGoesOn)
{
    ASSERT_EQ(DoSql(ws, "select * from TABROTECAD"), 1);
    // A reference to the area itself, so the checks below see the failed select empty this same
    // cursor and the last one fill it again.
    const Cursor& result = ws.areas["SQLResult"];
    EXPECT_EQ(result.rowCount(), 4);

    prompts.expect("select ROTA from TABROTECAD\r");
    EXPECT_EQ(DoSql(ws, "select ROTA from TABROTECAD"), -1);
    EXPECT_THAT(prompts.shown.back().text, HasText("'ROTA'"));
    EXPECT_TRUE(result.isEmpty());
    EXPECT_EQ(result.text("CODROTE"), "");

    QFile log{ws.path("20250310.OCOR")};
    ASSERT_TRUE(log.open(QFile::ReadOnly));
    // The prompt breaks its lines with \r alone and the Windows-1252 log with \r\n, hence both
    // conversions before the comparison.
    EXPECT_THAT(fromWindows1252(log.readAll()), HasText(prompts.shown.back().text.trimmed().replace("\r", "\r\n")));

    EXPECT_EQ(DoSql(ws, "select * from TABROTECAD"), 1);
    EXPECT_EQ(result.rowCount(), 4);
}

TEST_F(NamedCursorsTest, WritesAndPreparedStatementsLeaveTheLastResultAlone)
{
    DoSql(ws, "select * from TABROTECAD");
    // Preparing answers 1 without running the statement: had this delete run, the count at the end
    // would be 0 and not 4 - 1 = 3.
    EXPECT_EQ(DoSql(ws, "delete from TABROTECAD", {}, {}, SqlMode::Prepare), 1);
    EXPECT_EQ(DoSql(ws, "delete from TABROTECAD where CODROTE = '04'"), 1);
    prompts.expect("update TABROTECAD");
    EXPECT_EQ(DoSql(ws, "update TABROTECAD set ROTA = 1"), -1);

    EXPECT_EQ(ws.areas["SQLResult"].rowCount(), 4);
    EXPECT_EQ(store.value("select count(*) from TABROTECAD"), 3);
}

TEST_F(NamedCursorsTest, SeekNeverAnswersFromAnOlderCursor)
{
    EXPECT_TRUE(sqlseek(ws, "TabRote", {"CODROTE = ?", "04"}));
    EXPECT_EQ(ws.areas["TabRote"].trimmed("DESCROT"), "Interestadual");
    EXPECT_FALSE(sqlseek(ws, {"CODROTE = ?", "99"}));
    EXPECT_TRUE(sqlseek(ws, {"CODROTE = ?", "01"}));

    // The area still holds route 01 and route 02 exists, so the false below can come only from the
    // failed statement.
    wiretap.fail("TabRoteCad");
    prompts.expect("Falha simulada.");
    EXPECT_FALSE(sqlseek(ws, {"CODROTE = ?", "02"}));

    EXPECT_TRUE(sqlseek(ws, "ITEM", "OID = 7", "Nenhum", ws.nhHv));
    EXPECT_EQ(ws.areas.selected()->trimmed("NOME"), "Indeterminado");
}

TEST_F(NamedCursorsTest, SkipWalksByKeyAndStopsAtTheEnds)
{
    sqlseek(ws, "TabRote", "CODROTE = '02'");
    EXPECT_EQ(SqlSkip(ws, "TabRote", "CODROTE", -1), "01");
    EXPECT_EQ(SqlSkip(ws, "TabRote", "CODROTE", 3), "04");
    EXPECT_EQ(ws.areas["TabRote"].rowCount(), 1);
    // No row follows 04, so the call gives the last key again but leaves the area empty. The key
    // alone does not tell that the end was passed.
    EXPECT_EQ(SqlSkip(ws, "TabRote", "CODROTE"), "04");
    EXPECT_TRUE(ws.areas["TabRote"].isEmpty());
}

TEST_F(NamedCursorsTest, ReplaceInsertsUpdatesOrProbesAsItsFlagsSay)
{
    EXPECT_EQ(SqlReplace(ws, "TabRote", "CODROTE", "CODROTE = '05'", {{"CODROTE", "05"}, {"DESCROT", "Nova"}}).rows, 1);
    // Routes 04 and 05 match, so both are updated. With the asterisk, as in the next call, a
    // condition that matches nothing inserts nothing and gives 0 rows.
    EXPECT_EQ(SqlReplace(ws, "TabRote", "CODROTE", "CODROTE > '03'", {{"DESCROT", "Longe"}}).rows, 2);
    EXPECT_EQ(SqlReplace(ws, "TabRote", "CODROTE*", "CODROTE = '06'", {{"DESCROT", "Nenhuma"}}).rows, 0);
    EXPECT_EQ(routeName("05"), "Longe");
    EXPECT_TRUE(SqlReplace(ws, "ITEM", "OID@+", {}, {{"OID", 99001}}));

    wiretap.fail("select");
    prompts.expect("Falha simulada.");
    EXPECT_FALSE(SqlReplace(ws, "TabRote", "CODROTE", "CODROTE = '06'", {{"CODROTE", "06"}}));
    EXPECT_TRUE(routeName("06").isNull());
}

TEST_F(NamedCursorsTest, ABatchGoesOutAsOneStatementWithTheLastCondition)
{
    SqlReplace(ws, "ITEM", "OID@*{", "OID = 1", {{"NOME", "Ninguém"}});
    SqlReplace(ws, "ITEM", "OID@*", "OID = 1", {{"CODIGO", ""}});
    EXPECT_THAT(wiretap.sent, IsEmpty());
    // The closing brace sends the values of all three calls in the order they were given. OID = 1
    // is dropped for this last condition, whose 7 therefore comes after the values.
    EXPECT_EQ(SqlReplace(ws, "ITEM", "OID@*}", {"OID = ?", 7}, {{"CID", 3}}).rows, 1);

    ASSERT_THAT(wiretap.sent, SizeIs(1));
    EXPECT_THAT(wiretap.sent[0].values(), ElementsAre("Ninguém", " ", 3, 7));
}

TEST_F(NamedCursorsTest, ABatchLeftOpenByAnErrorIsNeitherJoinedNorHalfWritten)
{
    SqlReplace(ws, "TabRote", "{+", {}, {{"DESCROT", "Abandonada"}});
    // A failure counted since the batch was opened makes the next call drop it, so route 05 is
    // inserted without the abandoned DESCROT.
    ++ws.failures; // as the error handler does
    EXPECT_EQ(SqlReplace(ws, "TabRote", "+", {}, {{"CODROTE", "05"}}).rows, 1);
    EXPECT_EQ(routeName("05"), "");

    CaughtErrors errors;
    SqlReplace(ws, "TabRote", "{+", {}, {{"DESCROT", "Abandonada"}});
    EXPECT_EQ(SqlReplace(ws, "Motivos", "+", {}, {{"MOTIVO", "900"}}).rows, 1);
    EXPECT_FALSE(SqlReplace(ws, "TabRote", "+}", {}, {{"CODROTE", "06"}}));
    EXPECT_THAT(errors.take(), SizeIs(1));
    EXPECT_TRUE(routeName("06").isNull());
}

TEST_F(NamedCursorsTest, ACursorIsWrittenRowByRow)
{
    Cursor trace = emptyCursorOf(ws, ws.nhEmpresa, "LOGCUPOM");
    for (const int sale : {1, 2, 3, 4})
        trace.append({{"NORDVEN", sale}, {"DATAHORA", sale == 3 ? Date{} : Date{2025, 3, sale}}});
    trace.goTo(2);
    // From row 2 on, three rows are written. Sale 3 has no date, so the sum is 2 + 4; row 1 would
    // have made it 7. The cursor is back on row 2 afterwards, which the next change relies on.
    EXPECT_EQ(SqlInsertUpdate(ws, "LOGCUPOM", trace, ws.nhEmpresa, RowScope::Rest).rows, 3);
    EXPECT_EQ(store.value("select sum(NORDVEN) from LOGCUPOM where DATAHORA is not null"), 2 + 4);

    trace.set("DESCRICAO", "revista");
    const KeyClause ownRow = [](const Record& row) { return Statement{"NORDVEN = ?", row["NORDVEN"]}; };
    EXPECT_EQ(SqlInsertUpdate(ws, "LOGCUPOM", trace, ws.nhEmpresa, RowScope::Current, ownRow).rows, 1);
    EXPECT_EQ(store.value("select NORDVEN from LOGCUPOM where DESCRICAO = 'revista'"), 2);
}

TEST_F(NamedCursorsTest, TheNextCodeHasTheWidthOfItsColumn)
{
    EXPECT_EQ(GeraChave(ws, "CODROTE", "tabrote"), "05");
    store.run("delete from SIMILARCAD");
    EXPECT_EQ(GeraChave(ws, "CODPRO", "similar"), "00001");

    EXPECT_EQ(GeraChave(ws, "ROTA", "tabrote"), "");
    store.run("insert into TABROTECAD (CODROTE) values ('99')");
    // After 99 comes 100, which does not fit the two characters of CODROTE, so no code is given.
    EXPECT_EQ(GeraChave(ws, "CODROTE", "tabrote"), "");
}

} // namespace
} // namespace korvel::test
