/*
 * Checks how values are shown through a picture, first in a table of fixed cases and then with
 * random pictures. The shown text has to keep the picture's width, apart from the functions that
 * follow an @.
 */
#include "platform/value/picture.h"
#include "support/errors.h"
#include "support/printing.h"

#include <random>

namespace korvel::test {
namespace {

TEST(Picture, ShowsValuesInItsOwnWidth)
{
    // A number that does not fit becomes asterisks: 999.995 rounds to 1000.00, seven characters
    // for six places, and -100 needs a place for its sign. -0.5 fits 9.99 by giving up its leading
    // zero. With @R the other characters are inserted between those of the text; without it they
    // replace the one in their place, as the hyphen does in 01310 100.
    const struct {
        Value value;
        QString picture, shown;
    } cases[]{
        {1234.565_d, "999,999.99", "  1,234.57"},
        {0, "999,999.99", "      0.00"},
        {-123, "999,999.99", "   -123.00"},
        {-1234, "999,999.99", " -1,234.00"},
        {-0.001_d, "9.99", "0.00"},
        {-0.5_d, "9.99", "-.50"},
        {0.5_d, ".99", ".50"},
        {999.995_d, "999.99", "******"},
        {-100, "999", "***"},
        {12.5_d, "999.99 %", " 12.50 %"},
        {12.5_d, "999 %", " 13 %"},
        {1234.5_d, "999,999.", "  1,235."},
        {1234.5_d, "     99,999", "      1,235"},
        {12345678909, "@R 999.999.999-99", "123.456.789-09"},
        {0, "@Z 999.99", "      "},
        {1234.5_d, "@E 9,999.99", "1.234,50"},
        {2.50_d, "", "2.5"},
        {"01310100", "@R 99999-999", "01310-100"},
        {"0102", "@R 99.99.999", "01.02.   "},
        {"01310 100", "99999-999", "01310-100"},
        {"ação", "@!", "AÇÃO"},
        {"abcd", "!XX", "Abc"},
        {"ab12", "@R! XX-99", "AB-12"},
        {Date{2025, 3, 10}, "@D", "10/03/25"},
        {Date{}, "", "  /  /  "},
        {{}, "999", "   "},
    };
    for (const auto& [value, picture, shown] : cases)
        EXPECT_EQ(formatPicture(value, picture), shown) << picture.toStdString();
    // With a decimal comma the separators of a number change places, but the points in a text's
    // mask stay as they are.
    EXPECT_EQ(formatPicture(-1234567.8_d, "99,999,999.99", ','), "-1.234.567,80");
    EXPECT_EQ(formatPicture("12345678909", "@R 999.999.999-99", ','), "123.456.789-09");
}

TEST(Picture, RandomOnesKeepTheirWidthOrGiveAnError)
{
    // Nines, commas and points are repeated so that they are drawn more often.
    const QString alphabet = "9999,,..#X! -%@RZEQ";
    // The ß becomes two letters in upper case, which must not widen the result.
    const Value values[]{0, -0.5_d, 1234.567_d, -1E30_d, 1E-30_d, "", "straße 12"};
    std::mt19937 random{1};
    CaughtErrors errors;
    for (int n = 0; n < 20'000; ++n) {
        QString picture;
        for (auto size = 1 + random() % 12; size > 0; --size)
            picture += alphabet[random() % alphabet.size()];
        const QString shown = formatPicture(values[n % std::size(values)], picture);
        // A picture that starts with @ is left out, because its functions take no place in the
        // result.
        ASSERT_TRUE(picture.startsWith('@') || shown.size() == picture.size()) << picture.toStdString();
    }
    // Drops the errors of the random pictures, so that the last check sees only the two raised
    // next.
    errors.take();
    formatPicture(1, "@");
    formatPicture(1, "@Q 99");
    EXPECT_EQ(errors.take(), std::vector(2, ErrorCode::InvalidArgument));
}

} // namespace
} // namespace korvel::test
