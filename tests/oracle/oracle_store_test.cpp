/*
 * Builds stores on an Oracle-compatible server and checks that they hold the same demo data as an
 * embedded one, that their users vanish with them, and that a failed creation leaves nothing
 * behind. Whether a user is there is decided by logging in, so the logins have to be collected
 * while the store is being made or still exists, and tried again afterwards. The later tests work
 * on a finished store and cover identifiers drawn by several processes, dates, and bound texts.
 */
#include "datalayer/connection_container.h"
#include "datalayer/services/identifiers.h"
#include "datalayer/sql/sql.h"
#include "mkstore/make_store.h"
#include "mkstore/servers.h"
#include "platform/sql/odbc/odbc.h"
#include "platform/system/profile.h"
#include "support/store/processes.h"

namespace korvel::test {
namespace {

/// The connection strings of a store's users, which log in only while the store is there.
QStringList loginsOf(const Store& store)
{
    const Profile container = Profile::read(store.folder() + "/" + containerFileName);
    QStringList logins;
    for (const QString& section : container.sections())
        logins << container.value(section, "Odbc");
    // Several sections may name one user, and the test counts users, not sections.
    logins.removeDuplicates();
    return logins;
}

// Any failure to connect reads as false, whatever its cause, so a check that none log in also
// needs proof that there were logins to try.
bool logsIn(const QString& login)
{
    return connectOdbc(login, "login").handle != nullptr;
}

class OracleStoreTest : public testing::TestWithParam<Databases> {};

TEST_P(OracleStoreTest, HoldsTheDemoInUsersOfItsOwnAndIsDroppedWithThem)
{
    KORVEL_REQUIRE_ORACLE_SERVER();
    // The logins are declared outside the block because the store's end, at the closing brace, is
    // what drops the users they belong to.
    QStringList logins;
    {
        Store store{GetParam(), Place::Oracle};
        Store embedded{GetParam()};
        logins = loginsOf(store);
        EXPECT_THAT(logins, testing::SizeIs(GetParam() == Databases::Single ? 1 : 3));
        EXPECT_TRUE(std::ranges::all_of(logins, logsIn));
        EXPECT_EQ(Profile::read(store.folder() + "/vantrel.ini").value("Korvel", "Servidor"), "ORACLE");
        // The file holds the logins, so only its owner may read or write it. Qt reports the
        // owner's rights and the current user's apart, hence four flags for two rights.
        EXPECT_EQ(QFile::permissions(store.folder() + "/" + containerFileName),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

        for (const char* count :
             {"select count(*) from ITEM", "select count(*) from CLIENTECAD", "select count(*) from PARAMETCAD",
              "select count(*) from PRODUTOCAD", "select sum(QUANT) from ITEMFILEST",
              "select sum(PRECO * QUANT) from ITEMCLICAD", "select count(*) from PREVCLICAD where DTPREV is not null",
              "select count(*) from TABELAS_SPT", "select max(DATAATU) from PEDICLICAD"})
            EXPECT_EQ(store.value(count), embedded.value(count)) << count;

        // A deleted object takes its rows with it, as the trigger of the back office has it.
        store.run("insert into ITEM (OID, CID, NOME) values (90001, 1, 'Apagar')");
        store.run("insert into CLASSIFICACAO (OID, RITEM, RCATEGORIA) values (90002, 90001, 2121)");
        // This row is the deletion: nothing else in the test touches the classification made
        // above, so its disappearance is the trigger's work.
        store.run("insert into EXCLUIDO (OID) values (90001)");
        EXPECT_EQ(store.value("select count(*) from CLASSIFICACAO where RITEM = 90001"), 0);
    }
    EXPECT_TRUE(std::ranges::none_of(logins, logsIn));
}

INSTANTIATE_TEST_SUITE_P(Stores, OracleStoreTest, testing::Values(Databases::Three, Databases::Single),
                         [](const auto& each) { return each.param == Databases::Three ? "Three" : "Single"; });

/// The test server, on which the company's user cannot log in once made.
class UnreachableCompany : public DatabaseServer {
public:
    QString kind() const override { return server_->kind(); }
    QString connectionTo(const QString& database) const override
    {
        // The login is noted before it is spoilt, so the test can later try the true one; a noted
        // login with the wrong password would fail even if its user had been left behind. The
        // other databases get working logins, so only the company's is out of reach.
        QString login = server_->connectionTo(database);
        logins << login;
        return database.endsWith("VAVED01") ? login.replace("PWD=", "PWD=errada") : login;
    }
    void create(const QString& database) override { server_->create(database); }
    void drop(const QString& database) override { server_->drop(database); }
    void share(const QStringList& databases) override { server_->share(databases); }

    mutable QStringList logins;

private:
    std::unique_ptr<DatabaseServer> server_ = oracleServer(oracleTestServer());
};

TEST(OracleStoreFailure, LeavesNoUserOnTheServerAndNoFolder)
{
    KORVEL_REQUIRE_ORACLE_SERVER();
    const QTemporaryDir folder;
    UnreachableCompany server;
    EXPECT_THROW(makeStore(folder.filePath("loja"), {.sync = false}, server), RuntimeError);
    // Without a login to try, the next check would pass on an empty list.
    EXPECT_THAT(server.logins, testing::Not(testing::IsEmpty()));
    EXPECT_TRUE(std::ranges::none_of(server.logins, logsIn));
    EXPECT_THAT(QDir{folder.path()}.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                testing::IsEmpty());
    EXPECT_THROW(makeStore(folder.filePath("loja"), {.oracle = true}), RuntimeError);
}

/// A user whose schema the server refuses is dropped again: a store that fails at its first step leaves nothing.
TEST(OracleStoreFailure, AUserWithoutItsSchemaIsDroppedAgain)
{
    KORVEL_REQUIRE_ORACLE_SERVER();
    const std::unique_ptr<DatabaseServer> server = oracleServer(oracleTestServer());
    const Connected administrator = connectOdbc(oracleTestServer() + ";Database=korvel_oracle", "administrator");
    ASSERT_TRUE(administrator.handle) << administrator.error.message.toStdString();
    const QString user = freshDatabasePrefix() + "VAVED";
    // The server keeps unquoted names in lower case, hence toLower. A failed query gives -1, which
    // cannot pass for the expected 0.
    const auto users = [&] {
        const SqlResult found =
            administrator.handle->execute({"select count(*) from pg_roles where rolname = ?", user.toLower()});
        return found.rows ? found.rows->at(0).integer() : -1;
    };
    // The schema's name is taken in advance, so that create fails on the schema and has a user to
    // take back.
    ASSERT_FALSE(administrator.handle->execute("create schema " + user).error);
    // Set up only once the schema exists, the guard drops it however the test ends.
    const auto dropSchema = qScopeGuard([&] { administrator.handle->execute("drop schema " + user); });

    EXPECT_THROW(server->create(user), RuntimeError);
    EXPECT_EQ(users(), 0);
}

/// Small blocks, drawn by several desks at once, each through the procedure of its own connection.
TEST(OracleIdentifiers, DesksThatDrawAtOnceNeverGetTheSameOne)
{
    KORVEL_REQUIRE_ORACLE_SERVER();
    Store store{Databases::Three, Place::Oracle};
    constexpr int desks = 4;
    constexpr int each = 30;
    const auto draw = [](Desk& desk, int) {
        QStringList identifiers;
        for (int count = 0; count < each; ++count)
            identifiers << QString::number(fObterNovoOID(desk.ws));
        return identifiers;
    };
    // A desk's process goes straight to its work, on its parent's store.
    if (isChildProcess())
        inProcesses(store, desks, draw);

    // With blocks of 3, each desk's 30 draws use up 10 whole blocks, so ULTIMO moves by exactly 4
    // times 30, or 120. With 31 draws a desk would need 11 blocks, and the last check would meet
    // 132 instead of 124.
    store.run("update CONTROLAOID set DELTA = 3");
    const Value first = store.value("select ULTIMO from CONTROLAOID");
    const QStringList drawn = inProcesses(store, desks, draw);
    ASSERT_THAT(drawn, testing::SizeIs(desks * each));
    EXPECT_EQ(QSet<QString>(drawn.begin(), drawn.end()).size(), desks * each);
    EXPECT_EQ(store.value("select ULTIMO from CONTROLAOID").integer(), first.integer() + desks * each);
}

/// The start-up gives the session its date format; a text in the day-first style 103 is read day first all the same,
/// and a moment keeps its time.
TEST(OracleSession, ReadsDatesAsTheyWereMeant)
{
    KORVEL_REQUIRE_ORACLE_SERVER();
    Store store{Databases::Three, Place::Oracle};
    Desk desk{store};
    const DateTime moment{Date{2025, 3, 10}, 14, 5, 9};
    // Both texts mean 10 March, and each would give 3 October if read in the other's order: this
    // one is day first by its style, the TO_DATE text below month first by the session's format.
    const Statement dayFirst{"select CONVERT(DATETIME,?,103) as DIA from DUAL", "10/03/2025"};
    const DateTime tenthOfMarch{Date{2025, 3, 10}};
    EXPECT_EQ(query(desk.ws, desk.ws.nh, dayFirst)["DIA"], Value{tenthOfMarch});
    const Statement sessionFormat{"select TO_DATE('03/10/2025 14:05:09') as DIA from DUAL"};
    EXPECT_EQ(query(desk.ws, desk.ws.nh, sessionFormat)["DIA"], Value{moment});

    // The company's connection gets no date format from the start-up.
    execute(desk.ws, desk.ws.nhHv, {"update ITEM set CRIADOEM = ? where OID = ?", moment, oid::administrator});
    EXPECT_EQ(query(desk.ws, desk.ws.nhHv, {"select CRIADOEM from ITEM where OID = ?", oid::administrator})["CRIADOEM"],
              Value{moment});
    execute(desk.ws, desk.ws.nhEmpresa, {"update PEDICLICAD set DATAATU = ? where NUMPED = 1002", moment});
    EXPECT_EQ(query(desk.ws, desk.ws.nhEmpresa, "select DATAATU from PEDICLICAD where NUMPED = 1002")["DATAATU"],
              Value{moment});
}

/// A bound text meets a CHAR column as a literal does, blank-padded, and goes into a VARCHAR2 column as it stands.
TEST(OracleSession, BoundTextsCompareAsLiteralsDo)
{
    KORVEL_REQUIRE_ORACLE_SERVER();
    Store store{Databases::Three, Place::Oracle};
    Desk desk{store};
    Workstation& ws = desk.ws;
    const auto count = [&](const Statement& condition) {
        return query(ws, ws.nhEmpresa, Statement{"select count(*) as N from PEDICLICAD where "} += condition)
            .integer("N");
    };
    store.run("update PEDICLICAD set TPO = 'Devolução', NUMORC = '7' where NUMPED = 1003");
    // This row serves the empty-text case: Oracle takes an empty text for NULL, which equals
    // nothing, so the bound one has to compare as a blank to find it.
    store.run("update PEDICLICAD set TPO = ' ' where NUMPED = 1004");
    const struct {
        Statement bound;
        const char* literal;
    } cases[]{
        {{"TPO = ?", "201"}, "TPO = '201'"},
        {{"TPO in (?, ' ')", "202"}, "TPO in ('202', ' ')"},
        {{"upper(TPO) = ?", "DEVOLUÇÃO"}, "upper(TPO) = 'DEVOLUÇÃO'"},
        {{"NUMORC = ? and TPO = ?", "7", "Devolução"}, "NUMORC = '7' and TPO = 'Devolução'"},
        {{"TPO = ?", ""}, "TPO = ' '"},
    };
    for (const auto& [bound, literal] : cases) {
        SCOPED_TRACE(literal);
        const std::int64_t found = count(bound);
        EXPECT_EQ(found, count(literal));
        // Equal counts alone could be 0 on both sides, which would prove nothing.
        EXPECT_GT(found, 0);
    }

    execute(ws, ws.nhEmpresa, {"update PEDICLICAD set RAZAOCLI = ? where NUMPED in (1001, 1002)", "Ana"});
    // LIKE counts trailing blanks, so a name stored with padding would not match the bare pattern.
    EXPECT_EQ(count("RAZAOCLI like 'Ana'"), 2) << "no padding";
    EXPECT_EQ(count({"RAZAOCLI = ?", "Ana"}), 2);
}

} // namespace
} // namespace korvel::test
