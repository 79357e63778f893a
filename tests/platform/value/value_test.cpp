/*
 * Checks how a Value converts on reading and how compare() orders values, with CaughtErrors
 * telling a silent conversion from a reported mismatch.
 */
#include "platform/value/value.h"
#include "support/errors.h"
#include "support/printing.h"

namespace korvel::test {
namespace {

TEST(Value, NullReadsAsEmptyAndAMismatchIsAnError)
{
    CaughtErrors errors;
    EXPECT_EQ(Value{}.text(), "");
    EXPECT_EQ(Value{}.number(), 0);
    EXPECT_NE(Value{}, Value{Date{}});
    EXPECT_EQ(Value{true}.number(), 1);
    EXPECT_EQ(Value{DateTime({2025, 3, 10}, 14)}.date(), Date(2025, 3, 10));
    EXPECT_THAT(errors.take(), testing::IsEmpty());

    // Each of these three lines reports one mismatch and still returns a usable result, hence the
    // three errors taken below.
    EXPECT_EQ(Value{"12"}.number(), 0);
    EXPECT_EQ(Value{12}.text(), "");
    EXPECT_TRUE(compare("12", 12) != 0);
    EXPECT_EQ(errors.take(), std::vector(3, ErrorCode::TypeMismatch));
}

TEST(Value, SortsAsIndexesDo)
{
    const Date day{2025, 3, 10};
    // "Z" sorts before "a" by character code, and null sorts below even an empty text or a
    // negative number.
    const std::pair<Value, Value> ascending[]{
        {{}, ""}, {{}, -5}, {"Z", "a"}, {"AB  ", "AB C"}, {-2, -1.5_d}, {false, true}, {day, DateTime{day, 0, 0, 1}}};
    for (const auto& [lower, higher] : ascending)
        EXPECT_TRUE(compare(lower, higher) < 0 && compare(higher, lower) > 0) << lower.describe().toStdString();
    EXPECT_TRUE(compare("AB  ", "AB") == 0);
    EXPECT_TRUE(compare(day, DateTime{day}) == 0);
}

} // namespace
} // namespace korvel::test
