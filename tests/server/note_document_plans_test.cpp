#include "datalayer/connection_container.h"
#include "lookups/persons/person_queries.h"
#include "noteentry/payment/bills.h"
#include "server/server_test.h"

namespace korvel::test {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Customers, and receivables and payables each: the five digits of the numbers 1 to 100,000.
constexpr int rows = 100'000;
/// Far above the identifiers of the demo.
constexpr std::int64_t firstOid = 20'000'000;

void run(Connection& server, const Statement& statement)
{
    const SqlResult result = server.execute(statement);
    ASSERT_FALSE(result.error) << result.error->message.toStdString() << "\nin: " << statement.text().toStdString();
}

/// Customers with a CPF each, and as many receivables and payables numbered "000001/1", "000001/2"... as bills are.
void addCustomersAndBills(Connection& server)
{
    run(server, {"create table #n (i int not null primary key)"});
    run(server, {"create table #digit (d int not null)"});
    run(server, {"insert into #digit (d) values (0), (1), (2), (3), (4), (5), (6), (7), (8), (9)"});
    run(server, {"insert into #n (i) select a.d + 10 * b.d + 100 * c.d + 1000 * e.d + 10000 * f.d + 1 "
                 "from #digit a cross join #digit b cross join #digit c cross join #digit e cross join #digit f"});
    const auto oid = [](int block) { return QString::number(firstOid + block * 1'000'000) + " + i"; };
    const QString six = "right('00000' + cast(%1 as varchar(6)), %2)";
    run(server, {"insert into ITEM (OID, CID, CODIGO, NOME, EXCLUIDO) select " + oid(0) + ", 45, '9' + " +
                 six.arg("i").arg(5) + ", 'Cliente ' + cast(i as varchar(6)), 0 from #n"});
    run(server, {"insert into PESSOA (OID, RAZAOSOCIAL) select " + oid(0) + ", '' from #n"});
    run(server, {"insert into PESSOAFISICA (OID) select " + oid(0) + " from #n"});
    run(server,
        {"insert into CLASSIFICACAO (OID, RITEM, RCATEGORIA) select " + oid(1) + ", " + oid(0) + ", 2121 from #n"});
    run(server,
        {"insert into ADITIVO (OID, RITEM, RDEFINICAO, SVALOR) select " + oid(2) + ", " + oid(0) + ", 9044, '900.' + " +
         six.arg("i / 1000").arg(3) + " + '.' + " + six.arg("i % 1000").arg(3) + " + '-00' from #n"});
    for (const auto& [table, cid, block] : {std::tuple{"CONTAARECEBER", 153, 3}, {"CONTAAPAGAR", 143, 4}}) {
        run(server,
            {"insert into ITEM (OID, CID, CODIGO, NOME, EXCLUIDO) select " + oid(block) + ", " + QString::number(cid) +
             ", " + six.arg("i / 4").arg(6) + " + '/' + cast(i % 4 as varchar(1)), '', 0 from #n"});
        run(server, {"insert into DOCDEORIGEM (OID) select " + oid(block) + " from #n"});
        run(server, {QString{"insert into "} + table + " (OID, RDOCDEORIGEM) select " + oid(block) + ", " + oid(5) +
                     " from #n"});
    }
}

/// The plan that the server would follow, one step a line. The test server explains a statement instead of running
/// it under a setting of its own; it takes the usual SHOWPLAN settings and shows nothing under them.
std::string planOf(Connection& server, const Statement& statement)
{
    run(server, {"exec sp_babelfish_configure 'explain_summary', 'off'"});
    run(server, {"set babelfish_showplan_all on"});
    const SqlResult result = server.execute(statement);
    run(server, {"set babelfish_showplan_all off"});
    EXPECT_FALSE(result.error) << result.error->message.toStdString();
    QStringList steps;
    for (const Row& step : result.rows.value_or(Cursor{}))
        steps << step[step.columns()[0].name].text().trimmed();
    return steps.join('\n').toStdString();
}

TEST(NoteDocumentPlans, ADocumentAndAPayablesNumberAreSoughtThroughTheirIndexesAmongManyOnTheServer)
{
    KORVEL_REQUIRE_TEST_SERVER();
    Store store{Databases::Three, Place::Server};
    Desk desk{store};
    Workstation& ws = desk.ws;
    const Handle server = connectNamed(store.folder(), "hv", store.clock).handle;
    addCustomersAndBills(*server);
    ASSERT_EQ(store.value({"select count(*) from ITEM where OID > ?", firstOid}), 3 * rows);
    ASSERT_EQ(query(ws, ws.nhHv, customersWithDocument("900.004.321-00")).integer("RITEM"), firstOid + 4321);
    ASSERT_EQ(query(ws, ws.nhHv, billsNumbered(ws, Bills::Payable, "001080/1", oid::none)).rowCount(), 1);

    // A receivable's number is sought as a prefix, which this server compares without regard to case: no index
    // serves that there, so only the searches of a whole value are asked of its plans.
    const std::pair<Statement, const char*> searches[]{
        {customersWithDocument("900.004.321-00"), "aditivo_svalor"},
        {billsNumbered(ws, Bills::Payable, "012345/1", oid::none), "item_codigo"},
    };
    for (const auto& [statement, index] : searches) {
        const std::string plan = planOf(*server, statement);
        EXPECT_THAT(plan, HasSubstr(index)) << statement.text().toStdString();
        for (const char* whole : {"Seq Scan on item", "Seq Scan on aditivo"})
            EXPECT_THAT(plan, Not(HasSubstr(whole))) << statement.text().toStdString();
    }
}

} // namespace
} // namespace korvel::test
