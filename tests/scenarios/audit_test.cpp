#include "support/scenarios/scenario.h"

namespace korvel::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

struct Spoiling {
    const char* statement;
    const char* finding;
};

/// With one database, one transaction takes a spoiling back.
class AuditTest : public StoreTest {
protected:
    AuditTest() : StoreTest{Databases::Single} {}
};

// Invoice 001001 is the counter sale's; 001002 and 001003 are the budget's.
const Spoiling spoilings[] = {
    {"update CLASSIFICACAO set OID = RITEM where RITEM > 100000", "identifier used twice"},
    {"update CONTROLAOID set ULTIMO = 100000", "identifier never reserved"},
    {"insert into NFENTRACAD (NUMORD) select max(NUMORD) from VENDASSCAD", "order number used twice"},
    {"update NFSAIDACAD set NUMNOTA = '001001'", "invoice number used twice"},
    {"update NFSAIDACAD set NUMPED = 1002", "budget invoiced twice"},
    {"update ITNFSAICAD set PRECO = 15 where CODPRO = '00011'", "invoice 001001, total"},
    {"update NFSAIDACAD set OUTRICM = OUTRICM + 0.01 where NUMNOTA = '001002'", "invoice 001002, ICMS buckets"},
    {"update NFSAIDACAD set VALICM2 = VALICM2 - 0.01 where NUMNOTA = '001001'", "invoice 001001, VALICM2"},
    {"delete from CFOSAIDCAD where CFO = '5405'", "invoice 001003, fiscal book"},
    {"update NFSAIDACAD set FLAGEMIT = 0", "was not issued"},
    {"delete from COMPLNFFAT", "has no complement"},
    {"update VENDASSCAD set TOTVEN = TOTVEN + 0.01", ", invoices"},
    {"delete from LANCHECCXA where VALLANC = 20", "cash entries and titles"},
    {"update DOCDEORIGEM set VALORNAMOEDA1 = 999.99 where VALORNAMOEDA1 = 1000", "titles: 2999.97"},
    {"update ITEMFILEST set ESTESTRATE = ESTESTRATE + 0.001 where CODPRO = '00014'", "stock of 00014 01 real"},
    {"update PRODUTOCAD set QTFISCAL = QTFISCAL - 1 where CODPRO = '00030'", "stock of 00030 ** fiscal"},
    {"delete from NFSAIDACAD where NUMNOTA = '001003'", "printed invoice 001003 is not stored"},
    {"delete from ITNFSAICAD where CODPRO = '00022'", "an item that is not stored: 00022"},
    {"update NFSAIDACAD set VALCONTAB = 1 where NUMNOTA = '001001'", "a total that is not stored"},
};

TEST_F(AuditTest, PassesASoundStoreAndFindsEachSpoiling)
{
    const Audit audit{store};
    Cashier cashier{desk};
    sellSample(cashier, SaleKind::Counter);
    sellSample(cashier, SaleKind::Budget);
    ASSERT_EQ(audit.completeSales(), 2);

    for (const auto& [statement, finding] : spoilings) {
        ASSERT_THAT(audit.findings(), IsEmpty());
        store.run("begin transaction");
        store.run(statement);
        EXPECT_THAT(audit.findings(), Contains(HasSubstr(finding))) << statement;
        store.run("rollback transaction");
    }
}

} // namespace
} // namespace korvel::test
