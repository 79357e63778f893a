/*
 * Runs tables of typed text through the masks and the date reader. TextMask turns typed text into
 * its shown form, that into the stored one, and the stored one back. NumberMask answers two
 * questions: admits() tells whether a text may stand while it is still being typed, read() tells
 * what number it is, if any. completeYear() makes a date of a text whose year may be shortened.
 */
#include "framework/protocol/entry.h"
#include "support/printing.h"

namespace korvel {
namespace {

// With @R the literals of the mask stay out of the stored text: 01310-100 is stored as 01310100.
// Without it they are stored too, as in 123.456.789-09.
TEST(Entry, TextMaskPlacesItsLiteralsAndRefusesWhatDoesNotFit)
{
    const struct {
        const char *picture, *typed, *shown, *stored;
    } cases[]{
        {"@R 99999-999", "01310100", "01310-100", "01310100"},
        {"@R 99999-999", "01310-1", "01310-1", "013101"},
        {"@R 99999-999", "0131-100", "01311-00", "0131100"}, // a digit was deleted
        {"999.999.999-99", "12345678909", "123.456.789-09", "123.456.789-09"},
        {"(99) 9999", "113", "(11) 3", "(11) 3"},
        {"!99", "a12", "A12", "A12"},
        {"@!", "pão de açúcar", "PÃO DE AÇÚCAR", "PÃO DE AÇÚCAR"},
        {"99999", "12a", "refused", "refused"},
        {"99", "123", "refused", "refused"},
        {"AA", "S1", "refused", "refused"},
    };
    for (const auto& [picture, typed, shown, stored] : cases) {
        const TextMask mask{picture};
        EXPECT_EQ(mask.conform(typed).value_or("refused"), shown) << picture;
        // Where the typing is refused, the word "refused" itself goes through these two calls;
        // those pictures have no @R, so it comes back unchanged.
        EXPECT_EQ(mask.stored(shown), stored) << picture;
        EXPECT_EQ(mask.shown(stored), shown) << picture;
    }
}

TEST(Entry, AmountsAreReadTheBrazilianWay)
{
    // Each as it is typed: every shorter start of it is let through as well.
    const struct {
        const char *picture, *typed;
        std::optional<Decimal> number;
    } cases[]{
        {"999,999.99", "1234,5", 1234.5_d},
        {"999,999.99", "1.234,56", 1234.56_d},
        {"999,999.99", "14.99", 14.99_d},
        {"999,999.99", "-,5", -0.5_d},
        {"999,999.99", "", 0},
        // However many digits follow a lone point, it is the decimal mark.
        {"999,999.999", "1.5", 1.5_d},
        {"999,999.999", "1.50", 1.5_d},
        {"999,999.999", "1.05", 1.05_d},
        {"999,999.999", "1.500", 1.5_d},
        {"999,999.999", "1.250", 1.25_d},
        {"999,999.999", "0.500", 0.5_d},
        {"999.999", "1.250", 1.25_d},
        {"999.99 %", "12,50 %", 12.5_d},
        // Let through, for a comma may follow, but no number as it stands.
        {"999,999.99", "1.234", {}},
        {"9,999", "1.5", {}},
        {"999,999.99", "1,2,3", {}},
        {"999,999.99", "1e3", {}},
    };
    for (const auto& [picture, typed, number] : cases) {
        const NumberMask mask{picture};
        EXPECT_EQ(mask.read(typed), number) << typed;
        // 1234,5 is tried from the empty text up to its full length; a text that gives no number
        // is left out.
        for (int length = 0; number && length <= QString{typed}.size(); ++length)
            EXPECT_TRUE(mask.admits(QString{typed}.left(length))) << typed << " after " << length;
    }

    // The last key of each is refused as it is typed.
    const struct {
        const char *picture, *typed;
    } refused[]{
        {"999,999.999", "1.2345"}, {"999,999.999", "1,2345"}, {"999,999.99", "1,234"},
        {"999,999.99", "1.2345"},  {"999,999.99", "1234567"}, {"999.99", "1000"},
    };
    for (const auto& [picture, typed] : refused) {
        const NumberMask mask{picture};
        EXPECT_FALSE(mask.admits(typed)) << typed;
        // Shows that the last key alone is too much: 100 fits 999.99, while 1000 has a whole digit
        // more.
        EXPECT_TRUE(mask.admits(QString{typed}.chopped(1))) << typed;
    }
}

// A second point, or a comma after the point, leaves grouping as the one reading. The groups must
// then have three digits, so 12.34.567 is no number.
TEST(Entry, PointsGroupThousandsOnlyWhereTheyCannotBeTheDecimalMark)
{
    const struct {
        const char *picture, *shown;
        std::optional<Decimal> number;
    } cases[]{
        {"9,999,999", "1.234.567", 1234567},  {"999,999.999", "100.000,000", 100000},
        {"999,999.999", "1.234,5", 1234.5_d}, {"9,999,999", "12.34.567", {}},
        {"9,999,999", "1.2345.678", {}},      {"999,999.99", "1.23,45", {}},
    };
    for (const auto& [picture, shown, number] : cases)
        EXPECT_EQ(NumberMask{picture}.read(shown), number) << shown;
}

TEST(Entry, ShortYearsFollowTheToleranceAndFullOnesStay)
{
    EXPECT_EQ(completeYear("01/02/05", 10, 0), Date(2005, 2, 1));
    EXPECT_EQ(completeYear("01/02/5", 10, 0), Date(2005, 2, 1));
    EXPECT_EQ(completeYear("01/02/10", 10, 10), Date(2010, 2, 1));
    // Under the same two limits the year 10 gives 2010, but 11 falls back to 1911.
    EXPECT_EQ(completeYear("01/02/11", 10, 10), Date(1911, 2, 1));
    EXPECT_EQ(completeYear("01/02/205", 10, 0), Date(2005, 2, 1));
    EXPECT_EQ(completeYear("01/02/1940", 50, 50), Date(1940, 2, 1));
    // 00 has to become 2000 before the day is checked, since 1900 had no 29 February.
    EXPECT_EQ(completeYear("29/02/00", 10, 0), Date(2000, 2, 29));
    EXPECT_EQ(completeYear("30/02/05", 10, 10), Date{});
}

} // namespace
} // namespace korvel
