/*
 * Compares what each checkout journey gives on an Oracle server with the same journey on the
 * embedded store, and runs the product survey on Oracle.
 */
#include "support/journeys/journeys.h"

namespace korvel::test {
namespace {

class OracleJourneyTest : public testing::TestWithParam<CheckoutJourney> {};

/// What is printed covers the invoices to the byte.
TEST_P(OracleJourneyTest, RecordsAndPrintsWhatTheEmbeddedStoreDoes)
{
    KORVEL_REQUIRE_ORACLE_SERVER();
    EXPECT_EQ(saleOn(Place::Oracle, GetParam().sell), saleOn(Place::Embedded, GetParam().sell));
}

// GoogleTest needs these names unique, with only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Checkout, OracleJourneyTest, testing::ValuesIn(checkoutJourneys),
                         [](const auto& each) { return each.param.name; });

TEST(OracleSurveyJourney, SurveysEveryProductOnce)
{
    KORVEL_REQUIRE_ORACLE_SERVER();
    surveyEveryProduct(Place::Oracle);
}

} // namespace
} // namespace korvel::test
