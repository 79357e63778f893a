/*
 * Measures how long it takes to find a customer by CPF and bills by number among 100,000 rows of
 * each kind. The rows are written straight into SQLite with recursive queries, while the searches
 * go through the desk's own connection. Before any timing, one known customer must be found and
 * the plan of each kind of search must use the expected index. The loop then times one document
 * and one pair of bill numbers per iteration and reports the medians.
 */
#include "datalayer/connection_container.h"
#include "lookups/persons/person_queries.h"
#include "noteentry/payment/bills.h"
#include "platform/embedded/inspection.h"
#include "platform/embedded/storage/sqlite.h"
#include "support/figures.h"

namespace korvel::bench {
namespace {

constexpr int customers = 100'000, receivables = 100'000, payables = 100'000;
/// Far above the identifiers of the demo and of what its desks hand out.
constexpr std::int64_t firstOid = 20'000'000;

/// Rows numbered from 1 to `count` for an insert: "insert into T (...) " + numbered(count) + " select ... from n".
QString numbered(int count)
{
    // The first row does not depend on the limit, so a count below 1 still gives one row.
    return QString{"with recursive n(i) as (select 1 union all select i + 1 from n where i < %1)"}.arg(count);
}

/// The CPF of a customer of the list, in its mask.
QString documentOf(int customer)
{
    // Must give the same text as the printf that fills ADITIVO.SVALOR, or the searches find
    // nothing: customer 4321 is "900.004.321-00".
    return QString{"900.%1.%2-00"}.arg(customer / 1000, 3, 10, QChar('0')).arg(customer % 1000, 3, 10, QChar('0'));
}

/// Customers with a CPF each, and receivables and payables numbered "000001/1", "000001/2"... as bills are.
void addCustomersAndBills(embedded::Sqlite& store)
{
    store.run("begin");
    // Gives SQL text, not a number: oid(3) is "23000000 + i". Each block has room for a million
    // rows, so counts must stay below that to keep the blocks apart.
    const auto oid = [](std::int64_t block) { return QString::number(firstOid + block * 1'000'000) + " + i"; };
    store.run("insert into ITEM (OID, CID, CODIGO, NOME, EXCLUIDO) " + numbered(customers) + " select " + oid(0) +
              ", 45, printf('9%05d', i), 'Cliente ' || i, 0 from n");
    store.run("insert into PESSOA (OID, RAZAOSOCIAL) " + numbered(customers) + " select " + oid(0) + ", '' from n");
    store.run("insert into PESSOAFISICA (OID) " + numbered(customers) + " select " + oid(0) + " from n");
    store.run("insert into CLASSIFICACAO (OID, RITEM, RCATEGORIA) " + numbered(customers) + " select " + oid(1) + ", " +
              oid(0) + ", 2121 from n");
    store.run("insert into ADITIVO (OID, RITEM, RDEFINICAO, SVALOR) " + numbered(customers) + " select " + oid(2) +
              ", " + oid(0) + ", 9044, printf('900.%03d.%03d-00', i / 1000, i % 1000) from n");
    for (const auto& [table, cid, count, block] :
         {std::tuple{"CONTAARECEBER", 153, receivables, 3}, {"CONTAAPAGAR", 143, payables, 4}}) {
        // Four bills share a number: rows 49380 to 49383 are "012345/0" to "012345/3". With
        // 100,000 rows the numbers reach 25000, so "012345" exists in both tables.
        store.run(QString{"insert into ITEM (OID, CID, CODIGO, NOME, EXCLUIDO) "} + numbered(count) + " select " +
                  oid(block) + ", " + QString::number(cid) + ", printf('%06d/%d', i / 4, i % 4), '', 0 from n");
        store.run("insert into DOCDEORIGEM (OID) " + numbered(count) + " select " + oid(block) + " from n");
        store.run(QString{"insert into "} + table + " (OID, RDOCDEORIGEM) " + numbered(count) + " select " +
                  oid(block) + ", " + oid(5) + " from n");
    }
    store.run("commit");
}

void documentAndBillSearches(benchmark::State& state)
{
    test::Store store;
    test::Desk desk{store};
    Workstation& ws = desk.ws;
    const Handle server = connectNamed(store.folder(), "hv", store.clock).handle;
    addCustomersAndBills(embedded::sqliteOf(*server));
    // Read through the desk, which shows that the rows committed on the other connection are
    // visible to it. Customer i has the OID firstOid + i.
    if (query(ws, ws.nhHv, customersWithDocument(documentOf(4321))).integer("RITEM") != firstOid + 4321)
        return state.SkipWithError("The customers were not stored.");

    // Each search starts from an index and reads no table whole; otherwise the figures would mean nothing.
    const std::pair<Statement, const char*> searches[]{
        {customersWithDocument(documentOf(4321)), "ADITIVO_SVALOR"},
        {billsNumbered(ws, Bills::Receivable, "012345", oid::none), "ITEM_CODIGO"},
        {billsNumbered(ws, Bills::Payable, "012345", oid::none), "ITEM_CODIGO"},
    };
    for (const auto& [statement, index] : searches) {
        const QString plan = embedded::queryPlan(*server, statement);
        // SCAN is SQLite's word for going through a whole table or index, SEARCH for looking up
        // part of one.
        if (!plan.contains(index) || plan.contains("SCAN"))
            return state.SkipWithError(qPrintable("Not searched through " + QString{index} + ":\n" + plan));
    }

    std::vector<double> documents, bills;
    int customer = 1;
    for (auto _ : state) {
        // Jumps about the list in the same order on each run and stays within 1 to 100,000: 1
        // leads to 7920, then to 18481. The product is at most 791,900,000, which fits an int.
        customer = customer * 7919 % customers + 1;
        documents.push_back(secondsOf([&] { query(ws, ws.nhHv, customersWithDocument(documentOf(customer))); }));
        // The number shared by the bills around that row: 7920 / 4 gives "001980".
        const QString number = QString{"%1"}.arg(customer / 4, 6, 10, QChar('0'));
        // One sample covers both searches, the receivables by the bare number and the payables by
        // a number with its suffix.
        bills.push_back(secondsOf([&] {
            query(ws, ws.nhHv, billsNumbered(ws, Bills::Receivable, number, oid::none));
            query(ws, ws.nhHv, billsNumbered(ws, Bills::Payable, number + "/1", oid::none));
        }));
    }
    state.counters["customer_by_document_ms"] = median(documents) * 1000;
    state.counters["bill_numbers_ms"] = median(bills) * 1000;
}
BENCHMARK(documentAndBillSearches)->Iterations(200);

} // namespace
} // namespace korvel::bench
