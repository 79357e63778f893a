/*
 * Enters invoices and checks that TratarLimiteCotasVenda either adds the value to the seller's day
 * or strips the invoice of its salesperson, and that ExcluirCotaVenda takes the value back. Order
 * numbers run from 8001 in the order of the sell calls.
 */
#include "sales/quotas/sales_quotas.h"
#include "sales/services/services_test.h"

namespace korvel::test {
namespace {

/// On 10 March seller 00001 has 500.00 left: 8 February is the first day that counts.
class SalesQuotasTest : public SalesServiceTest {
protected:
    SalesQuotasTest()
    {
        store.run("delete from COTASDEVENDA");
        // Quotas of 2000 + 1000 less sales of 1000 + 1500 leave 500. The two rows of 9000 lie a
        // day outside the period at either end.
        store.run(
            "insert into COTASDEVENDA (CODVEND, DATAVENDA, COTA, VENDA) values ('00001', '20250207', 9000, 0),"
            " ('00001', '20250208', 2000, 1000), ('00001', '20250309', 1000, 1500), ('00001', '20250311', 9000, 0)");
    }

    /// Gives the salesperson that the invoice is left with.
    Value sell(Decimal value, const char* seller = "00001")
    {
        store.run({"insert into NFSAIDACAD (NUMORD, CODVEND, VALCONTAB, DTEMIS) values (?, ?, ?, '20250310')", ++numOrd,
                   seller, value});
        TratarLimiteCotasVenda(ws, numOrd);
        return store.value({"select CODVEND from NFSAIDACAD where NUMORD = ?", numOrd});
    }
    auto today() { return stored("select VENDA from COTASDEVENDA where DATAVENDA = '20250310'"); }

    int numOrd = 8000;
};

TEST_F(SalesQuotasTest, InvoiceBeyondTheQuotaLosesItsSalesperson)
{
    // One cent too much is refused, while 200 + 300 below fits exactly.
    EXPECT_EQ(sell(500.01_d), "");
    EXPECT_EQ(sell(9999, "00002"), "00002");
    EXPECT_THAT(today(), IsEmpty());

    EXPECT_EQ(sell(200), "00001");
    EXPECT_EQ(sell(300), "00001");
    EXPECT_THAT(today(), ElementsAre("500"));

    // Invoice 8001 was refused and never counted, so only the 200 of 8003 comes off.
    ExcluirCotaVenda(ws, 8001);
    ExcluirCotaVenda(ws, 8003);
    EXPECT_THAT(today(), ElementsAre("300"));
}

TEST_F(SalesQuotasTest, TwoDesksMayBeginTheSameDay)
{
    // The other desk's row arrives just before this one's insert, so 200 must be added to its 70.
    wiretap.before("insert into COTASDEVENDA", [&] {
        store.run("insert into COTASDEVENDA (CODVEND, DATAVENDA, VENDA) values ('00001', '20250310', 70)");
    });
    sell(200);
    EXPECT_THAT(today(), ElementsAre("270"));
}

TEST_F(SalesQuotasTest, StoreWithoutQuotasLimitsNothing)
{
    store.run("drop table COTASDEVENDA");
    EXPECT_EQ(sell(9999), "00001");
    ExcluirCotaVenda(ws, numOrd);
}

} // namespace
} // namespace korvel::test
