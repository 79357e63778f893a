#include "support/journeys/journeys.h"

namespace korvel::test {
namespace {

/// The Oracle-compatible server of the tests drops the padding of a CHAR where it meets a text, as in `char(n) ||
/// text`, so a blank CHAR under NVL is no blank there, while Oracle keeps it one. Taking a budget marks it only while
/// its situation is the blank it was read with, so on such a server no budget can be taken.
bool losesThePaddingOfChar(Store& store)
{
    return store.value("select count(*) from DUAL where NVL(CAST(' ' AS CHAR(1)), 'x') = ' '") == 0;
}

class OracleJourneyTest : public testing::TestWithParam<CheckoutJourney> {};

/// What is printed covers the invoices to the byte.
TEST_P(OracleJourneyTest, RecordsAndPrintsWhatTheEmbeddedStoreDoes)
{
    KORVEL_REQUIRE_ORACLE_SERVER();
    if (Store probe{Databases::Single, Place::Oracle}; GetParam().takesABudget && losesThePaddingOfChar(probe))
        GTEST_SKIP() << "This server drops the padding of a CHAR under NVL, which taking a budget relies on";
    EXPECT_EQ(saleOn(Place::Oracle, GetParam().sell), saleOn(Place::Embedded, GetParam().sell));
}

INSTANTIATE_TEST_SUITE_P(Checkout, OracleJourneyTest, testing::ValuesIn(checkoutJourneys),
                         [](const auto& each) { return each.param.name; });

TEST(OracleSurveyJourney, SurveysEveryProductOnce)
{
    KORVEL_REQUIRE_ORACLE_SERVER();
    surveyEveryProduct(Place::Oracle);
}

} // namespace
} // namespace korvel::test
