/*
 * Checks how dates are parsed, counted and shown, and how the empty date passes through each
 * operation without becoming a real one.
 */
#include "platform/value/date.h"
#include "support/printing.h"

namespace korvel::test {
namespace {

TEST(Date, ReadsTypedDatesThroughTheYearWindow)
{
    // With a window of 50, the years 00 to 49 fall in 2000 and 50 to 99 in 1900. A time after the
    // date is ignored, but a ninth digit or a day that does not exist gives the empty date.
    const std::pair<QString, Date> cases[]{
        {"10/03/25", {2025, 3, 10}},
        {"1.3.49", {2049, 3, 1}},
        {"01-03-50", {1950, 3, 1}},
        {"29022024", {2024, 2, 29}},
        {" 10/03/2025 14:05:09", {2025, 3, 10}},
        {"29/02/25", {}},
        {"10/13/25", {}},
        {"10/03/20255", {}},
        {"10/03/  ", {}},
        {"  /  /  ", {}},
    };
    for (const auto& [text, date] : cases)
        EXPECT_EQ(Date::parse(text, 50), date) << text.toStdString();
}

TEST(Date, CountsDaysAndMonths)
{
    const Date day{2024, 1, 31};
    // February has no 31st, so the day is cut to the month's last.
    EXPECT_EQ(day.addMonths(1).toLongText(), "29/02/2024");
    EXPECT_EQ((day + 30).toShortText(), "01/03/24");
    EXPECT_EQ((day - 31).toDigits(), "20231231");
    EXPECT_EQ(Date(2025, 1, 31) - day, 366);
    // Weekdays count from Sunday as 1 to Saturday as 7.
    EXPECT_EQ(Date(2025, 3, 9).weekday(), 1);
    EXPECT_EQ(Date(2025, 3, 15).weekday(), 7);
}

TEST(Date, TheEmptyDateStaysEmptyAndSortsFirst)
{
    const Date empty;
    EXPECT_TRUE((empty + 5).isEmpty());
    EXPECT_TRUE(empty.addMonths(1).isEmpty());
    EXPECT_TRUE(DateTime(empty, 10).addSeconds(90'000).isEmpty());
    // A time without a date is dropped, so both are the same empty value.
    EXPECT_EQ(DateTime(empty, 10), DateTime{});
    // A difference with the empty date is zero, not a count from some first day.
    EXPECT_EQ(Date(2025, 3, 10) - empty, 0);
    EXPECT_EQ(empty.year(), 0);
    EXPECT_LT(empty, Date(1, 1, 1));
    EXPECT_EQ(empty.toShortText(), "  /  /  ");
}

TEST(DateTime, SecondsCarryAcrossMidnightBothWays)
{
    const DateTime late{{2024, 12, 31}, 23, 59, 58};
    const DateTime early{{2025, 1, 1}, QTime{0, 0, 3}};
    EXPECT_EQ(late.addSeconds(5), early);
    EXPECT_EQ(early.addSeconds(-5), late);
    EXPECT_EQ(late - early, -5);
    EXPECT_EQ(late.timeText(), "23:59:58");
}

} // namespace
} // namespace korvel::test
