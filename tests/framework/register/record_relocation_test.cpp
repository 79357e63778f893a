/*
 * Checks that AtualizaRegistro rereads a view and puts it back on the record a form was showing.
 * The tests move the shared quotes cursor to a quote, copy that row, change the table or the view,
 * and pass the copy in; the result and the cursor's position tell what was found. Changes by other
 * workstations are played with store.run, which goes to the table and past the view.
 */
#include "datalayer/sql/sql.h"
#include "framework/register/record_relocation.h"
#include "platform/sql/updatable_view.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

constexpr auto deletedElsewhere = "Registro foi excluído por outro usuário. Deseja incluir novamente?";

/// The quotes of all branches, known by branch and number; quote 1001 is in both branches.
class RecordRelocationTest : public StoreTest {
protected:
    RecordRelocationTest()
    {
        store.run("insert into PEDICLICAD (FILIAL, NUMPED, VALPED) values ('02', 1001, 80)");
        SqlResult opened = openView(handleOf(ws, "PEDICLICAD"), {"PEDICLICAD", {"FILIAL", "NUMPED"}});
        // The work area owns the cursor; quotes only points to it.
        quotes = &ws.areas.open("pedicli", std::move(*opened.rows));
    }

    void goToQuote(const QString& branch, int number)
    {
        // A failed ASSERT ends this helper and not the test that called it.
        ASSERT_TRUE(quotes->locate(
            [&](const Record& row) { return row.is("FILIAL", branch) && row.integer("NUMPED") == number; }));
    }
    /// What the form keeps of the record it shows.
    Cursor copyOfCurrent() const
    {
        Cursor copy{quotes->columns()};
        copy.appendFrom(quotes->current());
        return copy;
    }
    QString current() const { return quotes->trimmed("FILIAL") + "/" + QString::number(quotes->integer("NUMPED")); }

    Cursor* quotes = nullptr;
};

TEST_F(RecordRelocationTest, TheRecordShownIsFoundAgainByAllItsKeyFieldsWithWhatOthersSaved)
{
    goToQuote("02", 1001);
    const Cursor shown = copyOfCurrent();
    // Another workstation changes the quote and adds one that comes before it.
    store.run("update PEDICLICAD set VALPED = 95 where FILIAL = '02' and NUMPED = 1001");
    // With a new row ahead of it the quote is no longer at its old row number, so the key has to
    // lead back to it, and 1001 alone would fit branch 01 too.
    store.run("insert into PEDICLICAD (FILIAL, NUMPED) values ('01', 1000)");

    EXPECT_TRUE(AtualizaRegistro(ws, shown));
    EXPECT_EQ(current(), "02/1001");
    EXPECT_EQ(quotes->number("VALPED"), 95);
    EXPECT_EQ(quotes->rowCount(), 9);
}

TEST_F(RecordRelocationTest, ARecordDeletedHereGivesWayToTheOneBeforeIt)
{
    goToQuote("01", 1003);
    const Cursor shown = copyOfCurrent();
    quotes->markDeleted();
    // False is success here: commitRow and requery return a value that tests true when they fail.
    ASSERT_FALSE(commitRow(*quotes));

    EXPECT_TRUE(AtualizaRegistro(ws, shown));
    EXPECT_EQ(current(), "01/1002");
    EXPECT_FALSE(hasPendingChanges(*quotes));
}

TEST_F(RecordRelocationTest, ARecordDeletedElsewhereIsAddedAgainFromTheFormsCopyOnlyWhenTheUserWants)
{
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        SCOPED_TRACE(answer == Answer::Yes ? "yes" : "no");
        ASSERT_FALSE(requery(*quotes));
        goToQuote("01", 1004);
        Cursor shown = copyOfCurrent();
        // Changed in the copy only, so 600 in the view afterwards proves that the row was built
        // from the copy.
        shown.set("VALPED", 600);
        store.run("delete from PEDICLICAD where FILIAL = '01' and NUMPED = 1004");
        prompts.expect(deletedElsewhere, answer);

        EXPECT_EQ(AtualizaRegistro(ws, shown), answer == Answer::Yes);
        if (answer == Answer::Yes) {
            EXPECT_EQ(current(), "01/1004");
            EXPECT_EQ(quotes->number("VALPED"), 600);
            EXPECT_EQ(quotes->integer("CODCLIE"), 7) << "the rest of the record as it was shown";
            EXPECT_TRUE(hasPendingChanges(*quotes)) << "the form saves it";
            // Drops the pending row, and the next line puts the quote back into the table: the No
            // round starts with a requery, which unsaved changes would block, and then looks for
            // 1004 again.
            revertRow(*quotes);
            store.run("insert into PEDICLICAD (FILIAL, NUMPED, CODCLIE) values ('01', 1004, 7)");
        } else {
            EXPECT_TRUE(quotes->atEnd());
            EXPECT_FALSE(hasPendingChanges(*quotes));
        }
    }
}

TEST_F(RecordRelocationTest, AViewThatCannotBeReadAgainStaysAsItWas)
{
    goToQuote("01", 1002);
    // Left unsaved, so that rereading the view would lose it.
    quotes->set("VALPED", 1);
    prompts.expect("A visão de PEDICLICAD tem alterações não gravadas.");

    EXPECT_FALSE(AtualizaRegistro(ws, copyOfCurrent()));
    EXPECT_EQ(current(), "01/1002");
    EXPECT_EQ(quotes->number("VALPED"), 1);
}

} // namespace
} // namespace korvel::test
