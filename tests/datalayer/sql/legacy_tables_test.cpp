/*
 * Opens tables by their old file names and saves edits made through updatable views, both against
 * the test store. Opening chooses between a whole table, one blank row, a list filtered by the
 * user's rights and a local file in the company's folder, and the outcome is left in the
 * workstation's areas. The view tests write the key columns to the connection file, open the
 * routes, change or append a row and save. Saving can succeed, meet another desk's change, run
 * into a duplicate code or be refused by the server, and each outcome leaves the row, the code and
 * violouchave in a definite state.
 */
#include "datalayer/connection_container.h"
#include "datalayer/sql/legacy_tables.h"
#include "datalayer/sql/view_commit.h"
#include "platform/cursor/local_table.h"
#include "platform/system/profile.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

using testing::ElementsAre;

using LegacyTablesTest = StoreTest;

TEST_F(LegacyTablesTest, SmallTablesOpenWholeAndGrowingOnesAsOneBlankRow)
{
    ASSERT_TRUE(abrearq(ws, "TabRote.cad"));
    EXPECT_EQ(ws.areas["tabrote"].rowCount(), 4);

    // Products may be many, so opening reads none of them: the area gets one blank row with the
    // right columns, under the alias given.
    ASSERT_TRUE(abrearq(ws, "produto.cad", OpenMode::Shared, "Item"));
    EXPECT_EQ(ws.areas.selected(), ws.areas.find("Item"));
    EXPECT_EQ(ws.areas["Item"].rowCount(), 1);
    EXPECT_EQ(ws.areas["Item"]["CODPRO"], blanks(5));

    // A table named in this list is opened whole, although it would otherwise come as a blank row.
    ws.server.aTabelasSPT << "clafisccad";
    abrearq(ws, "clafisc.cad");
    EXPECT_EQ(store.value("select count(*) from CLAFISCCAD"), ws.areas["clafisc"].rowCount());
    EXPECT_NE(ws.areas["clafisc"].trimmed("CF"), "");
}

TEST_F(LegacyTablesTest, ATableThatCannotBeReadIsReportedAsNotOpened)
{
    prompts.allow("Falha simulada.");
    for (const char* name : {"tabrote.cad", "produto.cad", "filiais.cad", "tipoper.cad"}) {
        // The area's name is the file name without its extension, which is seven letters long in
        // all four cases.
        const QString alias = QString{name}.left(7);
        // Three failures: one for opening and one for each of the two direct requests. The fourth
        // request gets through, which shows that a failure is not remembered as the table's
        // content.
        wiretap.fail("from", 3);
        EXPECT_FALSE(abrearq(ws, name)) << name;
        EXPECT_FALSE(ws.areas.isOpen(alias));
        EXPECT_TRUE(legacyTable(ws, name).failed());
        EXPECT_TRUE(legacyTable(ws, name).failed());
        EXPECT_FALSE(legacyTable(ws, name).isEmpty());

        // Here a good read has gone before. The failed one must still be reported and must not
        // leave the old rows to be taken for current ones.
        wiretap.fail("from");
        EXPECT_FALSE(abrearq(ws, name));
        EXPECT_TRUE(ws.areas[alias].isEmpty());
    }
    // After all these failures the connection itself still answers.
    EXPECT_FALSE(query(ws, ws.nhEmpresa, "select CODPRO from PRODUTOCAD").isEmpty());
}

TEST_F(LegacyTablesTest, BranchesAreThoseThatTheUserMayUse)
{
    const auto branchesFor = [&](const char* authorised) {
        ws.user.m_sConjuntoFilialAutorizada = authorised;
        abrearq(ws, "filiais.cad");
        QStringList codes;
        for (const Row& branch : ws.areas["filiais"])
            codes << branch.text("FILIAL");
        return codes;
    };
    EXPECT_THAT(branchesFor("50012, 50011"), ElementsAre("01", "02"));
    // The list is taken as numbers and not pasted into the condition, otherwise the bracket and
    // 1=1 would bring in every branch.
    EXPECT_THAT(branchesFor("50012) or (1=1"), ElementsAre("02"));
    // No authorised branch means none at all, not all of them.
    EXPECT_THAT(branchesFor(""), ElementsAre());
}

TEST_F(LegacyTablesTest, ReportOptionsAreLocalFilesWhoseNameTheErrorHandlerCanRead)
{
    // Goes in front of the system's folder: "01" and "est" give 01est/relaest.est.
    ws.company.mSubDire = "01";
    Cursor options{{Column::text("NUMOPCAO", 4)}};
    options.append({{"NUMOPCAO", "R001"}});
    ASSERT_TRUE(createLocalTable(ws.path("01est/relaest.est"), options));

    ASSERT_TRUE(abrearq(ws, "relaest.est", OpenMode::SharedInCompanyFolder));
    ws.areas["relaest"].set("NUMOPCAO", "R002");
    // The same desk already has the file open as shared, so that hold must be released first. The
    // edit made through it must be on disk by then, for it is read back here.
    ASSERT_TRUE(abrearq(ws, "RELAEST.EST", OpenMode::ExclusiveInCompanyFolder));
    EXPECT_EQ(ws.areas["relaest"].text("NUMOPCAO"), "R002");

    Desk other{store};
    other.ws.company.mSubDire = "01";
    QString inUse;
    const ErrorHandlerScope handler{[&](const RuntimeError&) {
        // The name of the file in use is to be had only while the error is being handled; after
        // recovery it is empty again.
        inUse = PArq(other.ws);
        return Recovery::GoOn;
    }};
    // The first desk still holds the file exclusively, so this opening fails and runs the handler.
    EXPECT_FALSE(abrearq(other.ws, "relaest.est", OpenMode::SharedInCompanyFolder));
    EXPECT_EQ(inUse, "01est/relaest.est");
    EXPECT_EQ(PArq(other.ws), "");
}

class ViewTest : public StoreTest {
protected:
    Cursor& openRoutes(Workstation& at, const char* keys = "CODROTE")
    {
        // The view takes its key columns from this file when it is opened, so they have to be
        // written first.
        Profile container = Profile::read(at.path(containerFileName));
        container.set("view tabrotecad", "Keys", keys);
        EXPECT_TRUE(container.write(at.path(containerFileName)));
        EXPECT_TRUE(abrearq(at, "tabrote.cad", OpenMode::Shared, {}, OpenAs::View));
        return at.areas["tabrote"];
    }

    // The code is passed on as a variable that a save may change: after a duplicate it holds the
    // proposed one.
    bool save(Workstation& at) { return FetchSql(at, at.areas["tabrote"], "CODROTE", "tabrote", code); }

    // Already used by one of the four routes in the store, so appending it provokes a duplicate.
    Value code = "04";
};

TEST_F(ViewTest, TheSecondDeskToSaveARowGetsTheConflictAndTheOldValues)
{
    Desk second{store};
    openRoutes(ws).set("DESCROT", "Centro");
    // Both desks must have read the row before either saves, otherwise there would be no conflict.
    Cursor& late = openRoutes(second.ws);
    late.set("DESCROT", "Zona Sul");

    EXPECT_TRUE(save(ws));
    second.prompts.expect("Este registro está sendo alterado por outro usuário neste momento!\r"
                          "Suas alterações serão canceladas. \r\r");
    // The conflict counts as dealt with, hence true, although nothing of this desk's was stored.
    // The row goes back to what it had read, not to the other desk's "Centro".
    EXPECT_TRUE(save(second.ws));
    EXPECT_EQ(late.trimmed("DESCROT"), "Centro e Zona Sul");
    EXPECT_EQ(store.value("select DESCROT from TABROTECAD where CODROTE = '01'"), "Centro");

    // Opening it again only brings it up to date, and then it can be edited.
    EXPECT_TRUE(abrearq(second.ws, "tabrote.cad"));
    // The reference is still good because the open view was refreshed in place instead of being
    // replaced.
    EXPECT_EQ(late.trimmed("DESCROT"), "Centro");
    late.set("DESCROT", "Zona Sul");
    EXPECT_TRUE(save(second.ws));
    EXPECT_EQ(store.value("select DESCROT from TABROTECAD where CODROTE = '01'"), "Zona Sul");
}

TEST_F(ViewTest, ADuplicateCodeIsReplacedByTheNextFreeOne)
{
    Cursor& routes = openRoutes(ws);
    routes.append({{"CODROTE", code}});
    prompts.expect("Um novo código foi gerado.");
    // The save is refused even though a free code was found: the caller has to take over "05" and
    // try again.
    EXPECT_FALSE(save(ws));
    EXPECT_TRUE(ws.server.violouchave);
    EXPECT_EQ(code, "05");

    routes.append({{"CODROTE", code}});
    EXPECT_TRUE(save(ws));
    EXPECT_FALSE(ws.server.violouchave);
    // Four routes and one new one: the refused row was not stored along the way.
    EXPECT_EQ(store.value("select count(*) from TABROTECAD"), 5);
}

TEST_F(ViewTest, WithoutACodeToProposeTheUserMustCancel)
{
    // With two key columns there is no single code to count up, so no proposal can be made.
    openRoutes(ws, "CODROTE, DESCROT").append({{"CODROTE", code}});
    prompts.expect("Você terá que clicar em cancelar.");
    EXPECT_FALSE(save(ws));

    // An area that is open would just be refreshed; closing it makes the new key list take effect.
    ws.areas.close("tabrote");
    openRoutes(ws).append({{"CODROTE", code}});
    // Makes the search for the highest code fail. The code must then stay as it was and not be
    // replaced by a guess.
    wiretap.fail("select top 1 CODROTE");
    prompts.expect("Você terá que clicar em cancelar.");
    EXPECT_FALSE(save(ws));
    EXPECT_EQ(code, "04");
}

TEST_F(ViewTest, AnyOtherRefusalIsNotTakenForASave)
{
    Cursor& routes = openRoutes(ws);
    routes.set("DESCROT", "Centro");
    wiretap.fail("update");
    // Shows the server's own number and text, since there is no ready wording for this refusal.
    prompts.expect("     50000\rFalha simulada.\rFalha simulada.\rHY000");
    EXPECT_FALSE(save(ws));
    // The flag stands for duplicate codes alone, so a caller does not go looking for a new code
    // here. The edited text is taken back as well.
    EXPECT_FALSE(ws.server.violouchave);
    EXPECT_EQ(routes.trimmed("DESCROT"), "Centro e Zona Sul");
}

} // namespace
} // namespace korvel::test
