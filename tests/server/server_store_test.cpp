/*
 * Makes stores on the test server and checks what is in them, who may read their container file
 * and what is left after they go. Contents are compared with an embedded store made from the same
 * choices, so no expected figures are written down. The names of the databases come from the
 * container file or from a recording server, and are then looked up on the real server to see
 * whether they still exist.
 */
#include "datalayer/connection_container.h"
#include "datalayer/services/identifiers.h"
#include "mkstore/make_store.h"
#include "mkstore/servers.h"
#include "platform/system/profile.h"
#include "server/server_test.h"

namespace korvel::test {
namespace {

QStringList databasesOf(const Store& store)
{
    const Profile container = Profile::read(store.folder() + "/" + containerFileName);
    QStringList names;
    for (const QString& section : container.sections()) {
        EXPECT_THAT(container.value(section, "Odbc"), HasText("Database=" + container.value(section, "Database")));
        EXPECT_TRUE(container.value(section, "File").isEmpty());
        names << container.value(section, "Database");
    }
    // Sections may share a database: in a single-database store they all name the same one, and
    // the list shrinks to one name.
    names.removeDuplicates();
    return names;
}

class ServerStoreTest : public testing::TestWithParam<Databases> {};

TEST_P(ServerStoreTest, HoldsTheDemoInDatabasesOfItsOwnAndIsDroppedWithIt)
{
    KORVEL_REQUIRE_TEST_SERVER();
    // Declared outside the block because the names are still needed once the store that they were
    // read from is gone.
    QStringList names;
    {
        Store store{GetParam(), Place::Server};
        Store embedded{GetParam()};
        names = databasesOf(store);
        EXPECT_EQ(names.size(), GetParam() == Databases::Single ? 1 : 3);
        EXPECT_THAT(databasesOnServer(names), testing::SizeIs(names.size()));
        // The match is exact, so any right for the group or for others fails. Qt gives the owner's
        // rights again as the User flags when the current user owns the file.
        EXPECT_EQ(QFile::permissions(store.folder() + "/" + containerFileName),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

        for (const char* table : {"ITEM", "CLIENTECAD", "PARAMETCAD", "PRODUTOCAD", "ITEMFILEST", "PEDICLICAD",
                                  "ITEMCLICAD", "PREVCLICAD", "TABELAS_SPT"}) {
            const QString count = QString{"select count(*) from "} + table;
            EXPECT_EQ(store.value(count), embedded.value(count)) << table;
        }
        Desk desk{store};
        // A new identifier at or below the highest in ITEM could already belong to a row.
        EXPECT_GT(fObterNovoOID(desk.ws), store.value("select max(OID) from ITEM").integer());
    }
    EXPECT_THAT(databasesOnServer(names), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Stores, ServerStoreTest, testing::Values(Databases::Three, Databases::Single),
                         [](const auto& each) { return each.param == Databases::Three ? "Three" : "Single"; });

TEST(ServerBulkStore, HasTheHistoryOfTheSameStoreOnTheEmbeddedServer)
{
    KORVEL_REQUIRE_TEST_SERVER();
    const QTemporaryDir folder;
    const StoreOptions options{
        .products = 25, .invoices = 11, .movements = 7, .sync = false, .budgetDay = {2025, 3, 10}};
    StoreOptions onServer = options;
    // Only the server differs between the two sets of options, so a figure that differs comes from
    // where the store was made.
    onServer.server = testServer();
    makeTestStore(folder.filePath("servidor"), onServer);
    makeStore(folder.filePath("arquivos"), options);
    {
        Store server{folder.filePath("servidor")}, embedded{folder.filePath("arquivos")};
        for (const char* select : {"select count(*) from ITEMFILEST", "select sum(VALCONTAB) from NFSAIDACAD",
                                   "select sum(QUANT * PRECO) from ITNFSAICAD", "select sum(BASEICM) from CFOSAIDCAD",
                                   "select sum(VALLANC) from LANCHECCXA", "select count(*) from CHAVEUNICA",
                                   "select max(OID) from ITEM", "select max(NUMORD) from NFSAIDACAD",
                                   "select sum(VALOR) from MOVIMENTOGERENCIAL", "select count(*) from FILTRODERATEIO"})
            EXPECT_EQ(server.value(select), embedded.value(select)) << select;
    }
    // Removing the temporary folder deletes files only; the databases have to be dropped by name,
    // after the block above has closed both stores.
    dropServerDatabases(folder.filePath("servidor"));
}

/// The test server, whose company database cannot be reached once made.
class UnreachableCompany : public DatabaseServer {
public:
    QString connectionTo(const QString& database) const override
    {
        // Only the connection string is changed, while create and drop keep the real name. The
        // database therefore exists, and the failure comes on connecting to it.
        return server_->connectionTo(database.endsWith("VAVED01") ? database + "_AUSENTE" : database);
    }
    void create(const QString& database) override
    {
        server_->create(database);
        made << database;
    }
    void drop(const QString& database) override { server_->drop(database); }

    QStringList made;

private:
    std::unique_ptr<DatabaseServer> server_ = tsqlServer(testServer());
};

TEST(ServerStoreFailure, LeavesNoDatabaseOnTheServerAndNoFolder)
{
    KORVEL_REQUIRE_TEST_SERVER();
    const QTemporaryDir folder;
    const QString target = folder.filePath("loja");
    UnreachableCompany server;
    EXPECT_THROW(makeStore(target, {.sync = false}, server), RuntimeError);
    // Three databases made shows that the failure came after the last was created, so finding none
    // below means that they were dropped.
    EXPECT_THAT(server.made, testing::SizeIs(3));
    EXPECT_THAT(databasesOnServer(server.made), testing::IsEmpty());

    // A connection string that names a database would put all three in it.
    EXPECT_THROW(makeStore(target, {.server = testServer() + ";Database=master"}), RuntimeError);
    // Looks at the parent folder after both failures, hidden entries included, so a half-made
    // folder under another name would show too.
    EXPECT_THAT(QDir{folder.path()}.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                testing::IsEmpty());
}

} // namespace
} // namespace korvel::test
