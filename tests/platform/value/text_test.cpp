/*
 * Checks the text helpers one group at a time: padding and trimming, comparisons, number reading
 * and printing, and conversion to and from Windows-1252. The tests share no state.
 */
#include "platform/value/text.h"
#include "support/printing.h"

namespace korvel::test {
namespace {

TEST(Text, WidthsCountCharacters)
{
    // "Preço" has five characters, so two blanks fill the seven; counting UTF-8 bytes, where ç
    // takes two, would add one.
    EXPECT_EQ(padRight("Preço", 7), "Preço  ");
    EXPECT_EQ(padRight("Preço", 4), "Preç");
    EXPECT_EQ(padLeft("42", 5, '0'), "00042");
    EXPECT_EQ(padLeft("12345", 3), "123");
    EXPECT_EQ(padRight("x", -1) + blanks(-1), "");
    EXPECT_EQ(trimLeft("  a b ") + trimRight(" c  ") + trimLeft("  "), "a b  c");
}

TEST(Text, TheComparisonsDiffer)
{
    EXPECT_TRUE(sameText(u"SIM  ", "SIM"));
    EXPECT_FALSE(sameText(u"SIM", "S"));
    EXPECT_FALSE(sameText(u" SIM", "SIM"));
    EXPECT_TRUE(beginsWith(u"SIM", "S"));
    EXPECT_TRUE(beginsWith(QString{}, ""));
    EXPECT_FALSE(beginsWith(u"SIM", "s"));
}

TEST(Text, NumbersAreReadLenientlyAndShownInTheirWidth)
{
    const std::pair<QString, Decimal> cases[]{{"  12.5 kg", 12.5_d},
                                              {"-.5", -0.5_d},
                                              {"7.", 7},
                                              {"12E3", 12},
                                              {"1,5", 1},
                                              {"1 2", 1},
                                              {"kg", 0},
                                              {"-", 0},
                                              {"", 0}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(leadingNumber(text), number) << text.toStdString();
    EXPECT_EQ(leadingNumber(u"1,5", ','), 1.5_d);
    EXPECT_EQ(leadingInteger(u"-0042.9"), -42);

    // -1.005 rounds away from zero to five characters, padded to seven. 99.996 becomes 100.00, six
    // characters in a width of five, so asterisks replace it instead of cut digits.
    EXPECT_EQ(numberText(-1.005_d, 7, 2, ','), "  -1,01");
    EXPECT_EQ(numberText(99.996_d, 5, 2), "*****");
}

TEST(Text, Windows1252KeepsEveryByte)
{
    EXPECT_EQ(toWindows1252(u"ç€—Ÿ\x1B中😀"), "\xE7\x80\x97\x9F\x1B??");
    QByteArray bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    // Bytes that Windows-1252 assigns to no character, such as 0x81, must survive the round trip
    // too.
    EXPECT_EQ(toWindows1252(fromWindows1252(bytes)), bytes);
}

} // namespace
} // namespace korvel::test
