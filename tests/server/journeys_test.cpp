/*
 * Runs the checkout, note and survey journeys with their stores on the test server; only the
 * checkout ones are compared here with an embedded run.
 */
#include "support/journeys/journeys.h"

namespace korvel::test {
namespace {

class ServerJourneyTest : public testing::TestWithParam<CheckoutJourney> {};

TEST_P(ServerJourneyTest, RecordsAndPrintsWhatTheEmbeddedStoreDoes)
{
    KORVEL_REQUIRE_TEST_SERVER();
    // No expected result is kept: a change that alters both places alike still passes.
    EXPECT_EQ(saleOn(Place::Server, GetParam().sell), saleOn(Place::Embedded, GetParam().sell));
}

INSTANTIATE_TEST_SUITE_P(Checkout, ServerJourneyTest, testing::ValuesIn(checkoutJourneys),
                         [](const auto& each) { return each.param.name; });

TEST(ServerNoteJourney, AnEntryNoteReceivesAnOrderWithItsPayableAndIsTakenBackWhole)
{
    KORVEL_REQUIRE_TEST_SERVER();
    receiveTheHammers(Place::Server);
}

TEST(ServerSurveyJourney, SurveysEveryProductOnce)
{
    KORVEL_REQUIRE_TEST_SERVER();
    surveyEveryProduct(Place::Server);
}

} // namespace
} // namespace korvel::test
