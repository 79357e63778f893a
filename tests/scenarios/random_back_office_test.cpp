#include "support/scenarios/back_office.h"
#include "support/scenarios/scenario.h"

namespace korvel::test {
namespace {

constexpr int operations = 300;

/// The parameter is the seed, which decides the whole run.
class RandomBackOfficeTest : public testing::TestWithParam<int> {};

TEST_P(RandomBackOfficeTest, PassesTheAudit)
{
    SCOPED_TRACE(testing::Message{} << "seed " << GetParam());
    Store store;
    prepareBackOffice(store);
    const Audit audit{store, backOfficeProducts()};
    runBackOffice(store, GetParam(), operations,
                  [&](int done) { EXPECT_THAT(audit.findings(), IsEmpty()) << "after " << done << " operations"; });
    EXPECT_THAT(audit.findings(), IsEmpty());

    // The run went through the cycle at both branches, wrote and deleted notes, and posted notes on their screens.
    EXPECT_EQ(store.value("select count(distinct FILIAL) from NFENTRACAD where SERIE like 'X%'").integer(), 2);
    EXPECT_GT(store.value("select count(*) from NFENTRACAD where NUMNOTA between '005001' and '005999'").integer() +
                  store.value("select count(*) from NFSAIDACAD where NUMNOTA between '006001' and '006999'").integer(),
              0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomBackOfficeTest, testing::Range(1, 1 + sweepSize(1, 8)));

} // namespace
} // namespace korvel::test
