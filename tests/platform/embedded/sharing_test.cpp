/*
 * Checks what happens when several processes, connections or database names meet on the same
 * files. Work that must compete runs in forked children through inProcesses, and the parent then
 * reads the totals they left. The other tests use shop and office side by side, or connect with
 * changed options to see how files are mapped, missing or refused.
 */
#include "platform/embedded/server_test.h"

#include <QFile>
#include <sys/wait.h>
#include <unistd.h>

namespace korvel {
namespace {

class ServerSharing : public ServerTest {
protected:
    /// Runs the work in several processes at once, each with its own connection, and expects all to succeed.
    void inProcesses(int count, const QString& home, const std::function<bool(Connection&)>& work)
    {
        // An open SQLite file must not be carried into a child.
        shop.reset();
        office.reset();
        std::vector<pid_t> children;
        for (int i = 0; i < count; ++i) {
            children.push_back(fork());
            if (children.back() == 0) {
                // The child connects only after the fork, and leaves by _exit so that no
                // destructor of the fixture runs in it; the temporary folder still belongs to the
                // parent.
                const Handle own = connect(home);
                _exit(own && work(*own) ? 0 : 1);
            }
        }
        for (const pid_t child : children) {
            // Zero means a normal exit with code 0, so a child that returned false, was killed or
            // could not be waited for fails the test.
            int status = -1;
            waitpid(child, &status, 0);
            EXPECT_EQ(status, 0);
        }
        // Only shop is opened again. The office handle stays empty, and a helper given it would
        // fall back to shop.
        shop = connect(home);
    }
};

TEST_F(ServerSharing, ProcessesReserveBlocksThatNeverOverlap)
{
    run("create table BLOCO (ULTIMO int primary key)");
    inProcesses(4, "SHOP", [](Connection& own) {
        for (int i = 0; i < 100; ++i) {
            if (own.execute("declare @n int; exec OFFICE.dbo.ATUALOID @n output; insert into BLOCO values (@n)").error)
                return false;
        }
        return true;
    });
    // Four processes take 100 numbers each, from 500 + 10 to 500 + 400 * 10; the primary key would
    // refuse a number handed out twice.
    EXPECT_EQ(rows("select count(*), min(ULTIMO), max(ULTIMO) from BLOCO"), "400|510|4500");
}

TEST_F(ServerSharing, TransactionsThatReadAndThenWriteLoseNoUpdate)
{
    inProcesses(4, "SHOP", [](Connection& own) {
        for (int i = 0; i < 50; ++i) {
            if (own.begin())
                return false;
            // The new stock is computed here, not in the update, so another process writing
            // between the read and the write would have its change overwritten.
            const Decimal stock = own.execute("select QUANT from PRODUTO where CODPRO = '00030'").rows->number("QUANT");
            if (own.execute({"update PRODUTO set QUANT = ? where CODPRO = '00030'", stock + 1}).error || own.commit())
                return false;
        }
        return true;
    });
    // The stock starts at 10 and gains 4 * 50.
    EXPECT_EQ(rows("select QUANT from PRODUTO where CODPRO = '00030'"), "210");
}

TEST_F(ServerSharing, ATransactionHoldsOnlyItsOwnDatabaseAndBlocksNoReader)
{
    run("select * from OFFICE.dbo.ITEM");
    ASSERT_FALSE(shop->begin());
    run("delete from VENDA where CODCLIE in (select OID from OFFICE.dbo.ITEM)");
    // The refused insert undoes only itself: the delete before it still holds within the
    // transaction.
    EXPECT_EQ(refusal("insert into PRODUTO (CODPRO, DESCR) values ('20', '')"), SqlError::duplicateKey);
    EXPECT_EQ(rows("select count(*) from VENDA"), "0");

    // The other connection still sees the four sales, as the delete is not committed, and it can
    // write to OFFICE meanwhile.
    EXPECT_EQ(rows("select count(*) from SHOP.dbo.VENDA", office), "4");
    EXPECT_EQ(rows("declare @oid int exec ATUALOID @oid output select @oid", office), "510");
    ASSERT_FALSE(shop->rollback());
    // The rollback brings the sales back but leaves 510, which the other connection had written.
    EXPECT_EQ(rows("select count(*), (select ULTIMO from OFFICE.dbo.CONTROLAOID) from VENDA"), "4|510");
    // With no transaction open, commit reports an error.
    EXPECT_TRUE(shop->commit());
}

TEST_F(ServerSharing, SeveralNamesMayShareOneFile)
{
    EmbeddedOptions single = options("SHOP");
    // Both names now lead to the shop file, so a table made under one is found under the other.
    single.files["OFFICE"] = single.files["SHOP"];
    const Handle both = connectEmbedded(single).handle;
    both->begin();
    run("create table OFFICE.dbo.NOTA (N int); insert into SHOP.dbo.NOTA values (1)", both);
    both->commit();
    EXPECT_EQ(rows("select N from NOTA"), "1");
}

TEST_F(ServerSharing, AMissingOrForeignFileIsAnErrorAndStaysAsItWas)
{
    EmbeddedOptions broken = options("OFFICE");
    QFile file{broken.files["OFFICE"] = folder.filePath("other.db")};
    EXPECT_EQ(connectEmbedded(broken).error.nativeNumber, 4060);
    // With SHOP as home the connection itself succeeds; the missing file is reported once a
    // statement names OFFICE.
    broken.home = "SHOP";
    EXPECT_EQ(refusal("select * from OFFICE.dbo.ITEM", connectEmbedded(broken).handle), 4060);
    EXPECT_FALSE(file.exists());

    broken.home = "OFFICE";
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    // The file exists but is still empty, which is refused as well.
    EXPECT_EQ(connectEmbedded(broken).error.nativeNumber, 824);
    file.write(QByteArray{5000, 'x'});
    // Permission to create must not let a connection overwrite a file with other content.
    broken.create = true;
    EXPECT_EQ(connectEmbedded(broken).error.nativeNumber, 824);
    EXPECT_EQ(file.size(), 5000);
}

} // namespace
} // namespace korvel
