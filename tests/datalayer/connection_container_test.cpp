#include "datalayer/connection_container.h"
#include "platform/system/profile.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

class ContainerTest : public testing::Test {
protected:
    void set(const QString& name, const QString& key, const QString& value)
    {
        Profile container = Profile::read(path);
        container.set(name, key, value);
        ASSERT_TRUE(container.write(path));
    }
    QString refusalOf(const QString& name)
    {
        const Connected connected = connectNamed(store.folder(), name);
        EXPECT_FALSE(connected.handle);
        return connected.error.message;
    }

    Store store;
    QString path = store.folder() + '/' + containerFileName;
};

TEST_F(ContainerTest, ANameIsAtHomeInItsDatabaseAndReachesTheOthersByPrefix)
{
    const Handle company = connectNamed(store.folder(), "kv01").handle;
    EXPECT_EQ(company->database(), "VAVED01");
    EXPECT_FALSE(company->execute("select OID from REDIZUVA.dbo.ITEM").error);
    EXPECT_TRUE(company->execute("select OID from ITEM").error);
}

TEST_F(ContainerTest, WhatIsMissingIsRefusedAndNeverCreated)
{
    EXPECT_THAT(refusalOf("kv02"), HasText("[kv02]"));

    set("kv", "File", "outro.sqlite");
    EXPECT_NE(refusalOf("kv"), "");
    EXPECT_FALSE(QFile::exists(store.folder() + "/outro.sqlite"));

    QFile::remove(path);
    EXPECT_THAT(refusalOf("hv"), HasText(containerFileName));
}

TEST_F(ContainerTest, APasswordIsOnlyTakenFromAFileThatOthersCannotRead)
{
    set("remota", "Odbc", "Driver=SQLite3;PWD=segredo;Database=" + store.folder() + "/remota.db");
    EXPECT_TRUE(connectNamed(store.folder(), "remota").handle);

    QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadOther);
    EXPECT_THAT(refusalOf("remota"), testing::AllOf(HasText("senha"), testing::Not(HasText("segredo"))));
}

TEST_F(ContainerTest, ADataSourceIsTheDriverManagersUnlessTheContainerHasIt)
{
    EXPECT_EQ(connectDataSource(store.folder(), "fonte-ausente", "caixa", "segredo").error.sqlState, "IM002");
    EXPECT_EQ(connectDataSource(store.folder(), "kv", "caixa", "segredo").handle->database(), "VAVED");
}

TEST_F(ContainerTest, AStoreWaitsForTheDiskUnlessEachOfItsConnectionsSaysNot)
{
    EXPECT_FALSE(waitsForDisk(store.folder())) << "the tests' stores say Sync=N";
    set("remota", "Odbc", "DSN=loja");
    EXPECT_TRUE(waitsForDisk(store.folder())) << "a server keeps its own commits";
    set("remota", "Sync", "N");
    EXPECT_TRUE(waitsForDisk(store.folder()));

    QFile::remove(path);
    set("kv", "File", "VAVED.sqlite");
    EXPECT_TRUE(waitsForDisk(store.folder()));
    EXPECT_TRUE(waitsForDisk(store.folder() + "/sem-loja"));
}

} // namespace
} // namespace korvel::test
