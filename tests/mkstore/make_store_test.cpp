/*
 * Runs the store generator, both as the program bin/mkstore and as the function makeStore, into a
 * temporary folder, and checks what it leaves there. Refusals and failed writes are judged by exit
 * code or exception and by the folder's content. Successful runs are opened through Store and
 * compared by totals that must agree from table to table. The bulk case repeats the same checks
 * for a store in one database file and for one split over three.
 */
#include "datalayer/services/identifiers.h"
#include "mkstore/make_store.h"
#include "support/paths.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

class MakeStoreTest : public testing::Test {
protected:
    // Hidden entries are listed too, so a leftover whose name begins with a dot cannot go
    // unnoticed.
    QStringList content() const
    {
        return QDir{folder.path()}.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
};

TEST_F(MakeStoreTest, RefusesAFolderThatHoldsAnythingAndABadCount)
{
    for (const char* count : {"muitos", "-1", "330001"})
        EXPECT_EQ(QProcess::execute(buildPath("bin/mkstore"), {folder.filePath("loja"), "--products", count}), 1);

    // A hidden entry alone makes the folder count as occupied, and the refusal must leave it
    // untouched.
    QDir{folder.path()}.mkdir(".oculta");
    EXPECT_THROW(makeStore(folder.path()), RuntimeError);
    EXPECT_EQ(content(), QStringList{".oculta"});
}

TEST_F(MakeStoreTest, AFullDiskLeavesNothingHalfMade)
{
    // The first target exists already, the second would have to be created; after the failure
    // neither files nor the new folder may remain.
    for (const QString& target : {folder.path(), folder.filePath("loja")}) {
        // Ignoring XFSZ, which exec passes on, turns a write beyond the size limit into an
        // ordinary error instead of the death of the process. With sh -c the two further arguments
        // arrive as $0 and $1.
        const QString smallFilesOnly = R"(trap '' XFSZ; ulimit -f 100; exec "$0" "$1")";
        EXPECT_EQ(QProcess::execute("sh", {"-c", smallFilesOnly, buildPath("bin/mkstore"), target}), 1);
        EXPECT_EQ(content(), QStringList{});
    }
}

TEST_F(MakeStoreTest, TheBudgetsTakeTheirDueDatesAlongToAnotherDay)
{
    makeStore(folder.path(), {.sync = false, .budgetDay = {2031, 1, 1}});
    Store store{folder.path()};
    EXPECT_EQ(store.value("select min(DTPEDIDO) from PEDICLICAD").date(), Date(2031, 1, 1));
    // "30/60/90 dias"
    std::vector<Date> due;
    for (const Row& slip : store.rows("select DTPREV from PREVCLICAD where NUMPED = 1002 order by DTPREV"))
        due.push_back(slip.date("DTPREV"));
    // Counted from 1 January 2031, 30 days give 31 January, 60 give 2 March and 90 give 1 April.
    EXPECT_THAT(due, testing::ElementsAre(Date(2031, 1, 31), Date(2031, 3, 2), Date(2031, 4, 1)));
}

class BulkStoreTest : public MakeStoreTest, public testing::WithParamInterface<bool> {};

TEST_P(BulkStoreTest, TheHistoryAddsUpAndTradeGoesOnBehindIt)
{
    makeStore(folder.path(), {.products = 25, .invoices = 11, .movements = 7, .single = GetParam(), .sync = false});
    EXPECT_EQ(content().filter(".sqlite").size(), GetParam() ? 1 : 3);
    Store store{folder.path()};
    const auto number = [&](const QString& select) { return store.value(select).number(); };

    // The 25 products take the codes 10000 to 10024 and have two stock rows each.
    EXPECT_EQ(number("select count(*) from ITEMFILEST where CODPRO between '10000' and '10024'"), 50);
    EXPECT_EQ(number("select count(*) from VENDASSCAD where SITUACAO = '5'"), 11);
    // The first sale: one 00011 at 14.99 and one 00012 at 10.00.
    EXPECT_EQ(number("select VALICM from NFSAIDACAD where NUMNOTA = '001001'"), 4.50_d);

    // The sum over the invoice items is the yardstick: invoice totals, tax bases, and cash entries
    // plus receivables must each come to the same amount.
    const Decimal sold = number("select sum(QUANT * PRECO) from ITNFSAICAD");
    EXPECT_EQ(number("select sum(VALCONTAB) from NFSAIDACAD"), sold);
    EXPECT_EQ(number("select sum(BASEICM) from CFOSAIDCAD"), sold);
    EXPECT_EQ(number("select sum(VALLANC) from LANCHECCXA") +
                  number("select sum(t.VALORNAMOEDA1) from CONTAARECEBER_R t join ACAOFINANCEIRA a on a.RCONTA = t.OID "
                         "join ATOFINANCEIRO_R act on act.OID = a.RATOFINANCEIRO where t.OID > 100000"),
              sold);

    EXPECT_EQ(number("select max(NUMERO) from MOVIMENTOGERENCIAL_R where NOME = '7'"), 7);
    EXPECT_EQ(number("select sum(VALOR) from FATOGERENCIAL f join FILTRODERATEIO r on r.RFATOGERENCIAL = f.OID"),
              number("select sum(VALOR) from MOVIMENTOGERENCIAL"));

    // The ordinary services must carry on behind the generated rows: a new OID lies above those in
    // ITEM and the next order number follows the highest.
    Desk desk{store};
    EXPECT_GT(fObterNovoOID(desk.ws), number("select max(OID) from ITEM"));
    EXPECT_EQ(fObterNovoNumOrd(desk.ws), number("select max(NUMORD) from NFSAIDACAD") + 1);
    // Eleven invoices counted from 001001 end at 001011, so this key is taken and must be refused.
    EXPECT_FALSE(fAlterarChaveUnica(desk.ws, 1, KeyKind::NumNfSai, "01" + padRight("001011", 13) + "1"));
}

INSTANTIATE_TEST_SUITE_P(InOneDatabase, BulkStoreTest, testing::Bool());

} // namespace
} // namespace korvel::test
