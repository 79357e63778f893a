/*
 * Tests a cursor over one table that holds its edits back until commitRow() or commitAllRows()
 * sends them. The fixture fills the table through one connection and opens the view on another to
 * the same file, so that run() and stored() act as a second station. A commit returns an error, or
 * nothing when it succeeds. Most tests edit the view, change the table behind it and check what
 * was stored.
 */
#include "platform/embedded/embedded.h"
#include "platform/sql/updatable_view.h"
#include "support/printing.h"

#include <QTemporaryDir>

namespace korvel::test {
namespace {

using testing::ElementsAre;

class UpdatableViewTest : public testing::Test {
protected:
    UpdatableViewTest()
    {
        run("create table VENDEDOCAD (CODVEND char(3) not null primary key, NOME varchar(20) null,"
            " COMISSAO numeric(5,2) default 2, ADMISSAO datetime null, OBS text null)");
        // Inserted out of key order, yet the view starts on 001. The explicit null must stay null
        // although the column has a default.
        run("insert into VENDEDOCAD (CODVEND, NOME, COMISSAO) values ('002', 'Bia', null)");
        run("insert into VENDEDOCAD (CODVEND, NOME, COMISSAO) values ('001', 'Ana', 1.5)");
        view = open({"CODVEND"});
    }

    Handle connect() const
    {
        return connectEmbedded({{{"LOJA", folder.filePath("loja.db")}}, "LOJA", true, false}).handle;
    }

    // Connects anew for each view, so its pending edits are not shared with the fixture's other
    // connection.
    Cursor open(const QStringList& keys) const { return openView(connect(), {"VENDEDOCAD", keys}).rows.value(); }

    /// As another station.
    Cursor run(const Statement& statement)
    {
        const SqlResult result = other->execute(statement);
        EXPECT_FALSE(result.error) << result.error->message.toStdString();
        // A statement without a result set gives an empty cursor.
        return result.rows.value_or(Cursor{});
    }

    // Reads through the other connection, so an edit that the view has not sent does not show
    // here.
    QStringList stored()
    {
        QStringList rows;
        for (const Row& row : run("select * from VENDEDOCAD order by CODVEND"))
            rows += row.text("CODVEND") + ' ' + row.trimmed("NOME") + ' ' + row["COMISSAO"].describe();
        return rows;
    }

    // connect() needs the folder, and the next member calls it in its initializer, so the folder
    // has to be declared first.
    QTemporaryDir folder;
    Handle other = connect();
    Cursor view;
};

TEST_F(UpdatableViewTest, ChangesWaitForTheCommitAndAreSentOnce)
{
    view.markDeleted();
    view.setAt(2, "NOME", "Beatriz");
    // Appended and deleted again before the commit, so 009 must not turn up in the table.
    view.append({{"CODVEND", "009"}});
    view.markDeleted();
    view.append({{"CODVEND", "003"}, {"NOME", "D'Ávila"}});
    EXPECT_THAT(stored(), ElementsAre("001 Ana 1.5", "002 Bia NULL"));
    // Refused while edits are pending, because reading the rows again would lose them.
    EXPECT_TRUE(requery(view));

    ASSERT_FALSE(commitAllRows(view));
    EXPECT_THAT(stored(), ElementsAre("002 Beatriz NULL", "003 D'Ávila 2"));
    // The test never set this value: it is the column's default, which the commit brought back
    // into the new row.
    EXPECT_EQ(view.number("COMISSAO"), 2);
    EXPECT_FALSE(hasPendingChanges(view));

    // The row must be found by its old key, 003, for the new one to be stored. The edit of the
    // second row stays pending, since commitRow() sends the current row alone.
    view.set("CODVEND", "004");
    view.setAt(2, "COMISSAO", 9);
    ASSERT_FALSE(commitRow(view));
    EXPECT_THAT(stored(), ElementsAre("002 Beatriz NULL", "004 D'Ávila 2"));
    EXPECT_TRUE(hasPendingChanges(view));
}

TEST_F(UpdatableViewTest, AnyChangeByAnotherStationIsAConflict)
{
    // Only NOME is edited in the view, yet a change of another column is a conflict too, even in
    // the text and date columns that were null.
    for (const QString change : {"COMISSAO = 3", "NOME = 'ANA'", "OBS = 'férias'", "ADMISSAO = getdate()"}) {
        SCOPED_TRACE(change.toStdString());
        const QString name = view.text("NOME");
        run("update VENDEDOCAD set " + change + " where CODVEND = '001'");
        view.set("NOME", "Mine");
        // Moves off the edited row. After the failed commit NOME reads "Mine" again, so the commit
        // has gone back to the row that it could not send.
        view.goBottom();
        EXPECT_EQ(commitAllRows(view).value().number, ErrorCode::UpdateConflict);
        EXPECT_EQ(view.trimmed("NOME"), "Mine");
        // Reverting restores what the view had last read, not what the table now holds. Only the
        // refresh fetches the other station's value; without it the next round would start from
        // stale values.
        revertRow(view);
        EXPECT_EQ(view.text("NOME"), name);
        ASSERT_FALSE(refreshRow(view));
    }
    view.set("COMISSAO", 4);
    ASSERT_FALSE(commitRow(view));
    EXPECT_THAT(stored(), ElementsAre("001 ANA 4", "002 Bia NULL"));
}

TEST_F(UpdatableViewTest, ARowThatIsGoneCannotBeChangedButMayBeDeleted)
{
    run("delete from VENDEDOCAD where CODVEND = '001'");
    view.set("NOME", "Mine");
    // The update finds no row, which counts as a conflict. Deleting the same row succeeds, as
    // there is nothing left to remove.
    EXPECT_EQ(commitRow(view).value().number, ErrorCode::UpdateConflict);
    view.markDeleted();
    EXPECT_FALSE(commitRow(view));
    EXPECT_FALSE(hasPendingChanges(view));
}

TEST_F(UpdatableViewTest, ADuplicateKeyStopsTheCommitAndRevertingRemovesTheRow)
{
    run("insert into VENDEDOCAD (CODVEND, NOME) values ('003', 'Caio')");
    view.append({{"CODVEND", "003"}, {"NOME", "Clara"}});
    view.append({{"CODVEND", "004"}, {"NOME", "Abel"}});
    view.addIndex("name", {"NOME"});
    EXPECT_EQ(commitAllRows(view).value().nativeNumber, SqlError::duplicateKey);
    // These are 001, 002 and the other station's 003; the new row 004 was not kept either.
    EXPECT_EQ(stored().size(), 3);

    revertRow(view);
    // The name index orders the rows Abel, Ana, Bia, Clara. Clara was last, so removing her leaves
    // the cursor at the end.
    EXPECT_TRUE(view.atEnd());
    EXPECT_EQ(view.rowCount(), 3);
    ASSERT_FALSE(commitAllRows(view));
    ASSERT_FALSE(requery(view));
    // The index outlives the requery: Abel is now record 4, before Ana, Bia and Caio in records 1
    // to 3.
    EXPECT_THAT(view.visibleRows(), ElementsAre(4, 1, 2, 3));
}

TEST_F(UpdatableViewTest, AKeyThatFitsSeveralRowsChangesNone)
{
    run("update VENDEDOCAD set NOME = 'Ana'");
    Cursor byName = open({"NOME"});
    byName.set("COMISSAO", 7);
    // Both rows now have the name Ana, so this key would change two. The commit fails and neither
    // commission becomes 7.
    EXPECT_TRUE(commitRow(byName));

    // Without keys the row is still told apart from the other Ana, even though it holds nulls.
    Cursor byAllValues = open({});
    byAllValues.locate("CODVEND", "002");
    byAllValues.set("NOME", "Bia");
    EXPECT_FALSE(commitRow(byAllValues));
    EXPECT_THAT(stored(), ElementsAre("001 Ana 1.5", "002 Bia NULL"));
}

TEST_F(UpdatableViewTest, OnlyAPlainTableNameOpens)
{
    // The name is rejected as an argument, while a well-formed but unknown name gets as far as the
    // server's error.
    EXPECT_EQ(openView(other, {"VENDEDOCAD; delete from VENDEDOCAD"}).error.value().number, ErrorCode::InvalidArgument);
    EXPECT_EQ(openView(other, {"NOWHERE"}).error.value().number, ErrorCode::ServerFailure);
    // A copy of the cursor does not carry the view's definition along.
    EXPECT_EQ(viewDefinition(Cursor{view}), nullptr);
}

} // namespace
} // namespace korvel::test
