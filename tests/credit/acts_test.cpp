/*
 * Checks that a new financial act is numbered one above the highest number in the store, whoever
 * wrote that one. The fixture reads the number back from the act's name, and foreignAct writes
 * acts that carry a number in their name only.
 */
#include "credit/credit_test.h"
#include "credit/titles/acts.h"
#include "datalayer/connection_container.h"
#include "platform/embedded/inspection.h"

namespace korvel::test {
namespace {

class ActNumbersTest : public CreditTest {
protected:
    QString numberOfNewAct() { return itemName(ws, insertFinancialAct(ws, oid::actSettlement, ws.program.mDataProc)); }

    /// As another program of the suite writes it.
    void foreignAct(Oid act, const char* number)
    {
        store.run({"insert into ITEM (OID, CID, NOME) values (?, 149, ?)", act, number});
        store.run({"insert into ATOFINANCEIRO (OID) values (?)", act});
    }
};

TEST_F(ActNumbersTest, FollowTheHighestWhoeverWroteIt)
{
    EXPECT_EQ(numberOfNewAct(), "1");
    foreignAct(99001, "100");
    foreignAct(99002, "99");
    foreignAct(99003, " ");
    // As text "99" would beat "100", so the numbers are compared by value; the blank name counts
    // for nothing.
    EXPECT_EQ(numberOfNewAct(), "101");

    Desk other{store};
    // The other desk gets in just before this desk's key statement and takes 102, which leaves 103
    // here.
    wiretap.before("CHAVEUNICA", [&] { insertFinancialAct(other.ws, oid::actSettlement, ws.program.mDataProc); });
    EXPECT_EQ(numberOfNewAct(), "103");
}

TEST_F(ActNumbersTest, NeedNoNumberColumn)
{
    store.run("drop table ATOFINANCEIRO");
    store.run(
        "create table REDIZUVA.dbo.ATOFINANCEIRO (OID int, RTIPO int, RESTORNO int, RDOCDEVOLUCAO int, DATA datetime)");
    foreignAct(99001, "9");
    EXPECT_EQ(numberOfNewAct(), "10");
    EXPECT_EQ(numberOfNewAct(), "11");
}

TEST_F(ActNumbersTest, AreFoundWithoutReadingTheActs)
{
    numberOfNewAct();
    const Handle server = connectNamed(ws.folder, "hv").handle;
    int planned = 0;
    for (const Statement& statement : wiretap.sent) {
        if (!statement.text().contains("NUMERO") || statement.text().startsWith("insert", Qt::CaseInsensitive))
            continue;
        EXPECT_THAT(
            embedded::queryPlan(*server, statement).toStdString(),
            testing::AllOf(testing::HasSubstr("ATOFINANCEIRO_NUMERO"), testing::Not(testing::HasSubstr("SCAN"))));
        ++planned;
    }
    // Guards against a loop that skipped everything and so checked no plan.
    EXPECT_EQ(planned, 2);
}

} // namespace
} // namespace korvel::test
