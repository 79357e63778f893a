#include "platform/value/text.h"
#include "search/ui/filter_lookups.h"
#include "support/forms/form_driver.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

/// The server takes an empty text for NULL, so the deposits that have a code must be told apart otherwise.
TEST(OracleFilterLookups, TheDepositsThatHaveACodeAreListed)
{
    KORVEL_REQUIRE_ORACLE_SERVER();
    Store store{Databases::Three, Place::Oracle};
    Desk desk{store};
    Filter filter;
    filter.rows = {{.pCampo = "DEPOSITO", .pNomCampo = "Depósito", .pValor = blanks(3)}};
    FormDriver user;
    user.expectForm("DepFech").press(Qt::Key_Return);
    EXPECT_TRUE(runFilterLookup({desk.ws, filter, 1, "deposito"}));
    EXPECT_EQ(filter.row(1).pValor.text().trimmed(), "DA");
}

} // namespace
} // namespace korvel::test
