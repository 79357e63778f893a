/*
 * Checks how statements reach the server and what a failure does to the work around them: single
 * writes and reads, transactions, batches, held writes and the rewriting for Oracle. Tests write
 * through ws and mostly read back through store, which stands for another desk and so does not see
 * what a transaction has yet to commit. A failure is provoked by a duplicate key, a bad statement
 * or the wiretap; it is counted in ws.failures and, unless it was expected, shown as a prompt.
 * Where the number of exchanges matters, a RequestLog wraps the connection and keeps the
 * statements of each request.
 */
#include "datalayer/services/identifiers.h"
#include "datalayer/sql/dialect.h"
#include "datalayer/sql/sql.h"
#include "support/store/request_log.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Runs each of its tests twice, once with the tables spread over three databases and once with all
// of them in a single one.
class EitherLayoutTest : public StoreTest, public testing::WithParamInterface<Databases> {
protected:
    EitherLayoutTest() : StoreTest{GetParam()} {}
};

INSTANTIATE_TEST_SUITE_P(Sql, EitherLayoutTest, testing::Values(Databases::Three, Databases::Single),
                         [](const auto& run) { return run.param == Databases::Three ? "Three" : "Single"; });

TEST_P(EitherLayoutTest, EachTableIsWrittenWhereItLivesAndReachedFromTheOthers)
{
    const Oid item = fObterNovoOID(ws);
    EXPECT_TRUE(insert(ws, "TabRote", {{"CODROTE", "77"}, {"DESCROT", "Serra"}}));
    EXPECT_TRUE(insert(ws, "Similar", {{"CODPRO", "90001"}, {"CODPROSIM", "77"}}));
    EXPECT_TRUE(insert(ws, ws.nhHv, "ITEM", {{"OID", item}, {"CODIGO", "90001"}, {"NOME", "Cimento"}}));
    EXPECT_EQ(update(ws, "TabRote", {{"DESCROT", "Litoral"}}, {"CODROTE = ?", "77"}).rows, 1);

    const ServerContext& server = ws.server;
    // The same join is sent over each of the three connections, so the prefixes taken from
    // ws.server must lead to the right database from wherever the statement starts.
    for (const Handle& handle : {ws.nh, ws.nhHv, ws.nhEmpresa}) {
        const Cursor joined = query(ws, handle,
                                    {"select r.DESCROT, i.NOME from " + server.ckvsqldbo + "TABROTECAD r, " +
                                         server.ckvsql01dbo + "SIMILARCAD s, " + server.rorozurirovu +
                                         "ITEM i where r.CODROTE = s.CODPROSIM and i.CODIGO = s.CODPRO and i.OID = ?",
                                     item});
        EXPECT_EQ(joined.trimmed("DESCROT") + ' ' + joined.trimmed("NOME"), "Litoral Cimento");
    }
    EXPECT_EQ(ws.nh == ws.nhEmpresa && ws.nh == ws.nhHv, GetParam() == Databases::Single);
    EXPECT_TRUE(tableExists(ws, ws.nhEmpresa, "LogCupom"));
    // The name differs from the existing table only in its ending, so a loose match on the name
    // would be caught here.
    EXPECT_FALSE(tableExists(ws, ws.nhEmpresa, "LogCupons"));
}

TEST_P(EitherLayoutTest, IdentifiersReservedInAnUndoneTransactionAreNotHandedOutAgain)
{
    {
        // Never committed, so it is undone at the closing brace together with whatever the
        // reservation wrote inside it.
        const Transaction abandoned{ws, ws.nhHv};
        finicializaroid(ws);
    }
    Desk other{store};
    // A braced list is evaluated from left to right, so the two desks draw in turn, the other one
    // first. The set drops duplicates: a size of 4 means that no identifier was drawn twice.
    const std::set<Oid> drawn{fObterNovoOID(other.ws), fObterNovoOID(ws), fObterNovoOID(other.ws), fObterNovoOID(ws)};
    EXPECT_EQ(drawn.size(), 4);
}

class SqlTest : public StoreTest {
protected:
    Written addRoute(const QString& code) { return insert(ws, "TABROTECAD", {{"CODROTE", code}}); }

    /// The routes added, as other desks see them.
    QStringList newRoutes()
    {
        QStringList codes;
        for (const Row& route : store.rows("select CODROTE from TABROTECAD where CODROTE >= '50' order by CODROTE"))
            codes << route.text("CODROTE");
        return codes;
    }
};

TEST_F(SqlTest, AnyTextIsStoredAndFoundAsTyped)
{
    int code = 50;
    // Each text holds something with a meaning in SQL: quotes, a question mark, a comment, a
    // second statement, a function name. They travel as values, so none of it may be interpreted,
    // neither on writing nor when searched for.
    for (const QString typed : {"D'Ávila", "\"Quem?\" ?", "a -- b", "'; delete from TABROTECAD --", "'A+' isnull("}) {
        ASSERT_TRUE(insert(ws, "TABROTECAD", {{"CODROTE", QString::number(++code)}, {"DESCROT", typed}}));
        const Cursor found = query(ws, ws.nh, {"select * from TABROTECAD where DESCROT = ?", typed});
        EXPECT_EQ(found.rowCount(), 1);
        EXPECT_EQ(found.trimmed("DESCROT"), typed);
    }
}

TEST_F(SqlTest, EmptyValuesGoOutAsABlankAndNullAndComeBackEmpty)
{
    insert(ws, ws.nhHv, "ADITIVO", {{"OID", 99001}, {"LSVALOR", ""}, {"DTVALOR", Date{}}});
    const Statement read = "select LSVALOR, DTVALOR, SVALOR, NVALOR from ADITIVO where OID = 99001";

    // The store gives the row as it was written, a blank and a null, while query below cleans it:
    // the null date becomes an empty DateTime, and the two columns left out of the insert come
    // back as 254 blanks and as 0.
    const Cursor stored = store.rows(read);
    EXPECT_EQ(stored["LSVALOR"], " ");
    EXPECT_TRUE(stored["DTVALOR"].isNull());

    const Cursor cleaned = query(ws, ws.nhHv, read);
    EXPECT_EQ(cleaned["DTVALOR"], DateTime{});
    EXPECT_EQ(cleaned["SVALOR"], blanks(254));
    EXPECT_EQ(cleaned["NVALOR"], 0);
}

TEST_F(SqlTest, UpdateOrInsertWritesNothingAfterAFailedProbe)
{
    const auto name = [&](const char* text) {
        return updateOrInsert(ws, "TabRote", {{"CODROTE", "50"}, {"DESCROT", text}}, "CODROTE = '50'");
    };
    EXPECT_EQ(name("Inserida").rows, 1);
    EXPECT_EQ(name("Alterada").rows, 1);

    // The call first asks whether the row exists. When that question fails the answer is unknown,
    // and taking it for "no row" would lead to an insert, so the call must stop there.
    wiretap.fail("select");
    prompts.expect("Falha simulada.");
    EXPECT_FALSE(name("Perdida"));
    EXPECT_EQ(store.value("select DESCROT from TABROTECAD where CODROTE = '50'"), "Alterada");
}

TEST_F(SqlTest, OnlyAnExpectedDuplicateKeyIsSilent)
{
    {
        const ExpectDuplicateKey expected{ws};
        EXPECT_FALSE(addRoute("01"));
        // Under ExpectDuplicateKey the caller learns of the duplicate from this flag, as there is
        // neither a prompt nor a counted failure.
        EXPECT_TRUE(ws.server.violouchave);
        EXPECT_EQ(ws.failures, 0);

        // The scope silences duplicates alone: a code too wide for its column is still shown, and
        // it clears the flag left by the duplicate before it.
        prompts.expect("Insert Into TABROTECAD");
        EXPECT_FALSE(addRoute("too long"));
        EXPECT_FALSE(ws.server.violouchave);
    }
    prompts.expect("Insert Into TABROTECAD");
    EXPECT_FALSE(addRoute("01"));
    EXPECT_FALSE(ws.server.violouchave);
    EXPECT_EQ(ws.failures, 2);
}

/// Statements sent together go as they would one by one: one that fails is shown, and those after it are still
/// sent. One that runs only after a change is not sent when the one before it changed nothing or failed, and so it
/// is not counted among those sent: the fourth to be sent is the insert of 53.
TEST_F(SqlTest, StatementsSentTogetherFailOneByOne)
{
    // In the batch, the update of route 99 matches no row, so the insert of 52 that depends on it
    // is skipped in both cases.
    const auto routeOf = [](const char* code) { return insertStatement("TABROTECAD", {{"CODROTE", code}}); };
    const std::vector<Statement> batch{
        routeOf("50"),
        routeOf("51"),
        {"update TABROTECAD set DESCROT = 'x' where CODROTE = ?", "99"},
        routeOf("52").onlyAfterAChange(),
        routeOf("53"),
        Statement{"update TABROTECAD set DESCROT = 'y' where CODROTE = ?", "53"}.onlyAfterAChange(),
    };
    struct Case {
        int failing;
        QStringList routes;
        std::vector<bool> succeeded;
    };
    // With the second failing, 50, 51, the update of 99, 53 and its update are sent, five in all.
    // With the fourth failing, the insert of 53 is lost and its dependent update is skipped, which
    // leaves four. A skipped statement counts as succeeded with 0 rows, so ok alone does not tell
    // that it ran.
    for (const Case& test : {Case{2, {"50", "53"}, {true, false, true, true, true, true}},
                             Case{4, {"50", "51"}, {true, true, true, true, false, true}}}) {
        SCOPED_TRACE(test.failing);
        ASSERT_TRUE(execute(ws, ws.nh, "delete from TABROTECAD where CODROTE >= '50'"));
        // Cleared after the delete, so that the count of sent statements covers the batch alone.
        wiretap.sent.clear();
        wiretap.failNumber(test.failing);
        prompts.expect("Falha simulada.");

        const std::vector<Written> outcomes = executeAll(ws, ws.nh, batch);
        ASSERT_EQ(outcomes.size(), batch.size());
        for (std::size_t position = 0; position < batch.size(); ++position)
            EXPECT_EQ(outcomes[position].ok, test.succeeded[position]) << position;
        EXPECT_EQ(outcomes[3].rows, 0);
        EXPECT_EQ(newRoutes(), test.routes);
        EXPECT_EQ(wiretap.sent.size(), test.failing == 2 ? 5u : 4u);
        EXPECT_EQ(store.value("select count(*) from TABROTECAD where DESCROT = 'y'"), test.failing == 2 ? 1 : 0);
        // ws.failures is not reset between the two cases, hence 1 after the first and 2 after the
        // second.
        EXPECT_EQ(ws.failures, test.failing == 2 ? 1 : 2);
    }
}

TEST_F(SqlTest, AStatementWithoutAConnectionFailsLikeAnyOther)
{
    prompts.expect("Não há conexão");
    // The empty handle gives a cursor marked as failed, so a caller can tell this from a query
    // that found no rows.
    EXPECT_TRUE(query(ws, {}, "select 1").failed());
}

TEST_F(SqlTest, NestedTransactionsStandOrFallTogether)
{
    // In the first round the inner transaction ends without a commit, so the outer commit answers
    // false and all three routes are undone. That is also why the second round can insert the same
    // codes again.
    for (const bool innerCommits : {false, true}) {
        Transaction outer{ws, ws.nh};
        addRoute("50");
        {
            Transaction inner{ws, ws.nh};
            addRoute("51");
            EXPECT_TRUE(!innerCommits || inner.commit());
        }
        addRoute("52");
        // Even after an inner commit nothing is visible outside: only the outer commit makes the
        // rows stand.
        EXPECT_THAT(newRoutes(), IsEmpty());
        EXPECT_EQ(outer.commit(), innerCommits);
    }
    EXPECT_THAT(newRoutes(), ElementsAre("50", "51", "52"));
}

TEST_F(SqlTest, AFailureUndoesItsTransactionAndKeepsNoOtherDeskWaiting)
{
    Desk other{store};
    Transaction transaction{ws, ws.nh};
    addRoute("50");

    prompts.expect("Insert Into");
    addRoute("01");
    // The transaction object is still alive here, yet the other desk can write at once, because
    // the failure already undid the transaction and released its locks.
    EXPECT_TRUE(insert(other.ws, "TABROTECAD", {{"CODROTE", "60"}}));

    // Comes after the undoing, and must not slip in as a write of its own: the final list holds
    // only the other desk's 60.
    addRoute("51");
    EXPECT_FALSE(transaction.commit());
    EXPECT_THAT(newRoutes(), ElementsAre("60"));
}

TEST_F(SqlTest, ReadsGoTogetherEachToItsCursorAndAFailureSpoilsOnlyItsOwn)
{
    addRoute("50");
    addRoute("51");
    const auto counted = std::make_shared<RequestLog>(ws.nh);
    const ReadOnce settings{ws};
    const Statement kept{"select CODROTE from TABROTECAD where CODROTE = ?", "50"};

    // The cursors are handed over before they have rows and are filled by run, so they must
    // outlive it.
    Cursor first, broken, last;
    Reads reads{ws, counted};
    reads.addOnce(kept, first);
    reads.add("select CODROTE from NOSUCHTABLE", broken);
    reads.add({"select CODROTE from TABROTECAD where CODROTE >= ? order by CODROTE", "51"}, last);
    prompts.expect("NOSUCHTABLE");
    reads.run();

    EXPECT_EQ(first.trimmed("CODROTE"), "50");
    EXPECT_TRUE(broken.failed());
    EXPECT_EQ(last.rowCount(), 1);
    EXPECT_EQ(last.trimmed("CODROTE"), "51");
    EXPECT_EQ(ws.failures, 1);
    // The statements after the failure went in a batch of their own, as they would have gone one by one.
    EXPECT_EQ(std::ssize(counted->requests), 2);

    // What a read once found is not asked for again while the settings are kept.
    Cursor again;
    reads.addOnce(kept, again);
    // A second run sends only what was added since the first; here that is a read already answered
    // under ReadOnce, so the number of requests stays at 2.
    reads.run();
    EXPECT_EQ(again.trimmed("CODROTE"), "50");
    EXPECT_EQ(std::ssize(counted->requests), 2);
}

/// On a server that takes batches, writes that nothing reads go ahead of the next read, in order. The one that fails
/// is shown with the heading of the work it was written for, and the rest and the read still run, after it in a
/// batch of their own as they would one by one.
TEST_F(SqlTest, HeldWritesGoWithTheNextReadAndOneThatFailsStopsNeitherTheOthersNorTheRead)
{
    const auto general = std::make_shared<RequestLog>(ws.nh);
    general->passesForBatchServer = true;
    const WritesWithNextExchange together{ws};
    // This watch starts before the writes are handed over and the one below while they wait. Only
    // this one may report the failure, which belongs to the moment of writing and not to the
    // moment of sending.
    const FailureWatch beforeTheWrites{ws};
    {
        const FailureHeading heading{ws, "As rotas não foram gravadas."};
        const Statement writes[] = {insertStatement("TABROTECAD", {{"CODROTE", "50"}}),
                                    insertStatement("TABROTECAD", {{"CODROTE", "01"}}),
                                    insertStatement("TABROTECAD", {{"CODROTE", "51"}})};
        executeWithNextExchange(ws, general, writes);
    }
    // The heading is gone by now, while the failure is yet to come, so the text must have been
    // kept with the held writes.
    EXPECT_THAT(general->requests, IsEmpty());
    EXPECT_THAT(newRoutes(), IsEmpty());
    const FailureWatch whileTheyWait{ws};

    prompts.expect("As rotas não foram gravadas.");
    const Cursor read = query(ws, general, "select CODROTE from TABROTECAD where CODROTE >= '50' order by CODROTE");
    EXPECT_EQ(read.rowCount(), 2);
    EXPECT_EQ(ws.failures, 1);
    EXPECT_TRUE(beforeTheWrites.sawFailure());
    EXPECT_FALSE(whileTheyWait.sawFailure());
    ASSERT_EQ(std::ssize(general->requests), 2);
    // Three inserts and the select. The second insert fails, so the next request carries the two
    // statements left over: the insert of 51 and the select again.
    EXPECT_EQ(general->requests[0].size(), 4);
    EXPECT_TRUE(general->requests[0].front().contains("Insert Into TABROTECAD"));
    EXPECT_TRUE(general->requests[0].back().startsWith("select CODROTE"));
    EXPECT_EQ(general->requests[1].size(), 2);
    EXPECT_THAT(newRoutes(), ElementsAre("50", "51"));
}

/// What is held goes before any exchange of another connection, before a transaction begins (so that its failure is
/// not the transaction's), and when the scope that let it wait ends. Where the server takes no batch, or no scope
/// lets it wait, it goes at once.
TEST_F(SqlTest, HeldWritesGoBeforeOtherConnectionsAndTransactionsAndByTheEndOfTheirScope)
{
    const auto general = std::make_shared<RequestLog>(ws.nh);
    general->passesForBatchServer = true;
    const auto route = [](const char* code) { return std::vector{insertStatement("TABROTECAD", {{"CODROTE", code}})}; };
    {
        const WritesWithNextExchange together{ws};
        executeWithNextExchange(ws, general, route("50"));
        EXPECT_THAT(newRoutes(), IsEmpty());
        query(ws, ws.nhEmpresa, "select count(*) as N from PRODUTOCAD");
        EXPECT_THAT(newRoutes(), ElementsAre("50"));

        // Route 01 exists, so this held insert is bound to fail. It is sent as the transaction is
        // being opened and counted before any of the transaction's own work, which is why the
        // commit below still succeeds.
        executeWithNextExchange(ws, general, route("01"));
        prompts.expect("Insert Into TABROTECAD");
        Transaction transaction{ws, ws.nh};
        EXPECT_EQ(ws.failures, 1);
        addRoute("51");
        EXPECT_TRUE(transaction.commit());
        EXPECT_THAT(newRoutes(), ElementsAre("50", "51"));

        executeWithNextExchange(ws, general, route("52"));
        EXPECT_THAT(newRoutes(), ElementsAre("50", "51"));
    }
    EXPECT_THAT(newRoutes(), ElementsAre("50", "51", "52"));

    // No WritesWithNextExchange is alive here, so the insert is sent at once. The insert of 54 has
    // such a scope, but its log does not pass for a batch server, with the same effect.
    executeWithNextExchange(ws, general, route("53"));
    EXPECT_THAT(newRoutes(), ElementsAre("50", "51", "52", "53"));
    const auto embedded = std::make_shared<RequestLog>(ws.nh);
    const WritesWithNextExchange together{ws};
    executeWithNextExchange(ws, embedded, route("54"));
    EXPECT_THAT(newRoutes(), ElementsAre("50", "51", "52", "53", "54"));
}

/// Only an empty text changes, to the blank that Oracle keeps where it would keep no empty text.
TEST_F(SqlTest, OracleGetsTheRewrittenTextWithTheValuesUntouched)
{
    ws.server.sServidor = "ORACLE";
    wiretap.recordOnly();
    // The canned answer is matched against the rewritten text, hence the capitals.
    wiretap.answer("SUM(", Cursor{{Column::number("TOTAL", 20)}, {10.5_d}});

    const Cursor sum =
        query(ws, ws.nh,
              {"select sum(isnull(valor, 0)) as total from t where nome = ? and apelido in (?, ?)", "a+'b", "", "  "});
    EXPECT_EQ(wiretap.sent.back().text(),
              "SELECT SUM(NVL(VALOR, 0)) AS TOTAL FROM T WHERE NOME = ? AND APELIDO IN (?, ?)");
    // The quote and the plus sign inside a value pass through as they are. The empty text becomes
    // one blank, while the two blanks stay two.
    EXPECT_THAT(wiretap.sent.back().values(), ElementsAre("a+'b", " ", "  "));
    EXPECT_EQ(sum.columns()[0].decimals, 4);
}

TEST_F(SqlTest, EachServerHasItsWayToLimitRows)
{
    const std::tuple<const char*, Decimal, const char*, const char*> cases[] = {
        {" T ", 0, "Select Top 0 * From T", "Select * From T Where 1=2 "},
        {"T", 2.6_d, "Select Top 3 * From T", "Select * From T Where RowNum <= 3"},
        {"select x from t where a = 1", 5, "select Top 5 x from t where a = 1",
         "select x from t where RowNum <= 5 And a = 1"},
        {"SELECT x FROM t WHERE a = 1 ORDER BY d", 0, "SELECT Top 0 x FROM t WHERE a = 1 ORDER BY d",
         "SELECT x FROM t WHERE  1=2 And a = 1 ORDER BY d"},
        // Oracle keeps rows before it sorts them.
        {"SELECT x FROM t WHERE a = ? ORDER BY d DESC", 1, "SELECT Top 1 x FROM t WHERE a = ? ORDER BY d DESC",
         "SELECT x FROM t WHERE RowNum <= 1 And a = ? ORDER BY d DESC"},
        {"", 1, "", ""},
    };
    for (const auto& [text, count, sqlServer, oracle] : cases) {
        ws.server.sServidor = "SQLSERVER";
        EXPECT_EQ(SqlSintaxeNRegistros(ws, text, count).text(), sqlServer);
        ws.server.sServidor = "ORACLE";
        EXPECT_EQ(SqlSintaxeNRegistros(ws, text, count).text(), oracle);
    }

    // The first rows in an order are sorted before they are counted.
    const Statement latest{"select x from t where a = ? order by d desc", 7};
    ws.server.sServidor = "SQLSERVER";
    EXPECT_EQ(firstRowsInOrder(ws, latest, 2).text(), "select Top 2 x from t where a = ? order by d desc");
    ws.server.sServidor = "ORACLE";
    const Statement oracle = firstRowsInOrder(ws, latest, 2);
    EXPECT_EQ(oracle.text(), "select * from (select x from t where a = ? order by d desc) where RowNum <= 2");
    EXPECT_THAT(oracle.values(), ElementsAre(7));
}

} // namespace
} // namespace korvel::test
