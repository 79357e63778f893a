#include "datalayer/connection_container.h"
#include "lookups/persons/person_queries.h"
#include "platform/embedded/inspection.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

using PersonQueriesTest = StoreTest;
using testing::HasSubstr;
using testing::Not;

TEST_F(PersonQueriesTest, SearchesStartFromAnIndexAndReadNoTableWhole)
{
    const Handle server = connectNamed(store.folder(), "hv", store.clock).handle;
    const auto customers = [&](const CustomerFilter& filter) { return findCustomers(ws, filter, {true, true}); };
    const std::pair<Statement, const char*> cases[]{
        {customers({.name = "Mar"}), "ITEM_NOME"},
        {customers({.name = "Mar", .state = "MG"}), "ITEM_NOME"},
        {customers({.document = "318.472"}), "ADITIVO_SVALOR"},
        {customers({.alias = "Dona"}), "ADITIVO_SVALOR"},
        {customers({.code = "000001"}), "ITEM_CODIGO"},
        {customersWithDocument("318.472.956-73"), "ADITIVO_SVALOR"},
        {suppliersByName(ws, "Ti"), "CLASSIFICACAO_RCATEGORIA"},
        {suppliersByDocument(ws, "28."), "CLASSIFICACAO_RCATEGORIA"},
    };
    for (const auto& [statement, index] : cases) {
        const std::string plan = embedded::queryPlan(*server, statement).toStdString();
        EXPECT_THAT(plan, HasSubstr(index));
        EXPECT_THAT(plan, Not(HasSubstr("SCAN")));
    }
}

TEST_F(PersonQueriesTest, OnOracleNamesAreComparedInCapitalsAndSubQueriesCountRows)
{
    ws.server.sServidor = "ORACLE";
    wiretap.recordOnly();
    query(ws, ws.nhHv, findCustomers(ws, {.name = "João"}, {true, true}));

    const Statement& sent = wiretap.sent.back();
    EXPECT_EQ(sent.values().back(), "JOÃO%");
    EXPECT_THAT(sent.text().toStdString(), HasSubstr("WHERE UPPER(C.NOME) LIKE ? ESCAPE '\\' ORDER BY UPPER(C.NOME)"));
    EXPECT_THAT(sent.text().toStdString(), HasSubstr("SUBSTR(RTRIM(E.RUA)  || ' ' ||  RTRIM(E.NUMERO), 1, 254)"));
    EXPECT_EQ(sent.text().count("ROWNUM <= 1"), 5);
}

} // namespace
} // namespace korvel::test
