/*
 * Checks how temporary tables get a name that is unique to a desk, and how they are dropped again.
 * fTratarTabelaTemporaria creates the table from a root name and a column list and returns the
 * name it drew; later statements and fDroparTabelaTemporaria must use that returned name, not the
 * root. Some tests run against the store, while others feed catalogue answers or failures through
 * the wiretap and then inspect the statements sent.
 */
#include "datalayer/sql/sql.h"
#include "search/temporary_tables.h"
#include "support/store/store_test.h"

#include <QRegularExpression>

namespace korvel::test {
namespace {

class TemporaryTablesTest : public StoreTest {};

TEST_F(TemporaryTablesTest, TwoDesksHoldTablesOfOneRootUnderTheirOwnNames)
{
    Desk other{store};
    const QString mine = fTratarTabelaTemporaria(ws, "TMPPRO", "CODPRO char(5), NOME varchar(40)");
    const QString theirs = fTratarTabelaTemporaria(other.ws, "TMPPRO", "CODPRO char(5), NOME varchar(40)");
    // The root is followed by an underscore and exactly nine capitals or digits.
    const QRegularExpression name{"^#TMPPRO_[A-Z0-9]{9}$"};
    EXPECT_TRUE(name.match(mine).hasMatch()) << mine.toStdString();
    EXPECT_TRUE(name.match(theirs).hasMatch()) << theirs.toStdString();
    EXPECT_NE(mine, theirs);

    EXPECT_TRUE(
        execute(ws, ws.nhEmpresa, {"insert into " + mine + " (CODPRO, NOME) values (?, ?)", "00011", "Cimento"}));
    EXPECT_TRUE(execute(other.ws, other.ws.nhEmpresa, {"insert into " + theirs + " (CODPRO) values (?)", "00012"}));
    EXPECT_EQ(query(ws, ws.nhEmpresa, {"select CODPRO from " + mine}).trimmed("CODPRO"), "00011");

    fDroparTabelaTemporaria(ws, mine);
    // Reading a dropped table is an error, so its message has to be allowed before the query. The
    // other desk's table must still answer afterwards.
    prompts.allow("Invalid object name");
    EXPECT_TRUE(query(ws, ws.nhEmpresa, {"select CODPRO from " + mine}).failed());
    EXPECT_EQ(query(other.ws, other.ws.nhEmpresa, {"select CODPRO from " + theirs}).trimmed("CODPRO"), "00012");
}

TEST_F(TemporaryTablesTest, ATableThatCouldNotBeMadeHasNoName)
{
    wiretap.fail("Create Table");
    prompts.allow("Create Table");
    // Failure is reported as a single blank, not as an empty string, so a caller testing isEmpty()
    // would miss it.
    EXPECT_EQ(fTratarTabelaTemporaria(ws, "TMPPRO", "CODPRO char(5)"), " ");
}

TEST_F(TemporaryTablesTest, ANameInUseDrawsAnother)
{
    Cursor taken{Columns{Column::text("NAME", 30)}};
    taken.append({{"NAME", "#TMPPRO_X"}});
    wiretap.answer("SYSOBJECTS", taken);
    // The hooks are used up in order, one for each catalogue query. The empty one lets the first
    // query see the name as taken; the second swaps in an empty cursor, so the next draw is free.
    // That makes two lookups but one Create Table.
    wiretap.before("SYSOBJECTS", [] {});
    wiretap.before("SYSOBJECTS", [this] { wiretap.answer("SYSOBJECTS", Cursor{Columns{Column::text("NAME", 30)}}); });
    const QString name = fTratarTabelaTemporaria(ws, "TMPPRO", "CODPRO char(5)");
    EXPECT_EQ(wiretap.textsWith("SYSOBJECTS").size(), 2);
    EXPECT_EQ(wiretap.textsWith("Create Table").size(), 1);
    EXPECT_TRUE(name.startsWith("#TMPPRO_"));
}

TEST_F(TemporaryTablesTest, OracleDropsOnlyOldTablesOfItsOwnKind)
{
    ws.server.sServidor = "ORACLE";
    wiretap.recordOnly();
    Cursor old{Columns{Column::text("OBJECT_NAME", 30)}};
    // Only the first name has the root, an underscore and nine characters. TMPPRODUTO lacks the
    // underscore, and the other two have suffixes of three and ten characters, so they must
    // survive.
    for (const char* table : {"TMPPRO_A1B2C3D4E", "TMPPRODUTO", "TMPPRO_ABC", "TMPPRO_X1Y2Z3W4V5"})
        old.append({{"OBJECT_NAME", table}});
    wiretap.answer("CREATED <", old);

    const QString name = fTratarTabelaTemporaria(ws, "TMPPRO", "CODPRO char(5)");
    EXPECT_FALSE(name.startsWith('#'));
    EXPECT_EQ(wiretap.textsWith("Drop Table"), QStringList{"Drop Table TMPPRO_A1B2C3D4E"});
    const QStringList made = wiretap.textsWith("Create Table");
    ASSERT_EQ(made.size(), 1);
    EXPECT_TRUE(made.front().endsWith("NoLogging"));
}

} // namespace
} // namespace korvel::test
