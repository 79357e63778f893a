#include "datalayer/format/amount_in_words.h"
#include "datalayer/format/check_digits.h"
#include "datalayer/format/formatting.h"
#include "datalayer/services/digest.h"
#include "platform/value/text.h"
#include "support/errors.h"
#include "support/printing.h"

namespace korvel::test {
namespace {

TEST(Formatting, CodesAreFilledWithZeros)
{
    EXPECT_EQ(StrZero(7, 3), "007");
    EXPECT_EQ(StrZero(12.5_d, 3), "013");
    EXPECT_EQ(StrZero(-5, 3), "0-5");
    EXPECT_EQ(StrZero(" 42 ", 5), "00042");
    EXPECT_EQ(StrZero("T12", 3), "T12");
    // A number that does not fit must not pass for a smaller one.
    EXPECT_EQ(StrZero(1000, 3), "***");
}

TEST(Formatting, AmountsRoundHalfAwayFromZero)
{
    EXPECT_EQ(TRUNCA(2.345_d, 2), 2.35_d);
    EXPECT_EQ(TRUNCA(2.344_d, 2), 2.34_d);
    EXPECT_EQ(TRUNCA(-2.345_d, 2), -2.35_d);
    EXPECT_EQ(TRUNCA(6.5_d, 0), 7);
}

TEST(Formatting, AmountsShowTheBrazilianMarks)
{
    EXPECT_EQ(PontVirg(1234.5_d, "9,999,999.99"), "    1.234,50");
    EXPECT_EQ(PontVirg(5, "9,999.99"), "    5,00");
    EXPECT_EQ(PontVirg(-1234.5_d, "99,999.99"), "-1.234,50");
    EXPECT_EQ(PontVirg(-234.5_d, "99,999.99"), "  -234,50");
    EXPECT_EQ(PontVirg(12.5_d, "999.99 %"), " 12,50 %");
    EXPECT_EQ(PontVirg(12345, "999,999"), " 12.345");
}

TEST(Formatting, HexadecimalGoesBothWays)
{
    for (const auto& [decimal, hexadecimal] : {std::pair{"0", "00"}, {"10", "0A"}, {"255", "FF"}, {"256", "100"}})
        EXPECT_EQ(DecToHex(decimal, Radix::ToHexadecimal), hexadecimal);
    for (const auto& [hexadecimal, decimal] : {std::pair{"0A", "010"}, {"1A2", "00000418"}, {"ff", "000"}})
        EXPECT_EQ(DecToHex(hexadecimal, Radix::ToDecimal), decimal);
}

TEST(Formatting, MonthsKeepTheirPrintedSpelling)
{
    EXPECT_EQ(NomeMes({2025, 3, 1}), "Marco");
    EXPECT_EQ(NomeMes({2025, 12, 31}), "dezembro");
    EXPECT_EQ(NomeMes({}), "");
}

TEST(Formatting, TheLastDayOfAMonthKnowsTheLeapYears)
{
    const std::pair<Date, Date> months[]{
        {{2004, 2, 15}, {2004, 2, 29}}, {{2100, 2, 10}, {2100, 2, 28}},   {{2000, 2, 3}, {2000, 2, 29}},
        {{2003, 4, 1}, {2003, 4, 30}},  {{2025, 12, 31}, {2025, 12, 31}}, {{}, {}},
    };
    for (const auto& [date, last] : months)
        EXPECT_EQ(fDataUltDiaMes(date), last) << date.toShortText().toStdString();
}

TEST(Formatting, ValuesAreStrippedAndFittedToARecordField)
{
    EXPECT_EQ(ExclMasc("111.444.777-35", ".-", '0', Justify::Right, 13), "0011144477735");
    EXPECT_EQ(ExclMasc("111.444.777-35", ".-", ' ', Justify::Left, 15), "11144477735    ");
    EXPECT_EQ(ExclMasc("123456", "", '0', Justify::Right, 4), "3456");
    EXPECT_EQ(ExclMasc("123456", "", '0', Justify::Left, 4), "1234");
    EXPECT_EQ(ExclMasc(14.985_d, ".", '0', Justify::Right, 7, 2), "0001499");
    EXPECT_EQ(ExclMasc(Date{2025, 3, 10}, "/", '0', Justify::Right, 6), "100325");
}

TEST(CheckDigits, TaxpayerNumbersFollowThePublishedRule)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"11.222.333/0001-81", "J", true}, {"11.222.333/0001-82", "J", false}, {"11.222.333/0001-71", "J", false},
        {"111.444.777-35", "F", true},     {"111.444.777-36", "F", false},     {"111.444.777-35", "J", false},
        {"123.456.789-09", " ", true},     {"000.000.000-00", "F", true},      {"  .   .   /    -  ", "J", true}};
    for (const auto& [number, personType, isValid] : cases)
        EXPECT_EQ(isValidCgcCpf(number, personType), isValid) << number << ' ' << personType;
}

TEST(CheckDigits, ProductCodesHaveTheirOwnRuleForSmallRemainders)
{
    // The remainders are 6, 0, 1, 3 and 3.
    for (const auto& [code, digit] :
         {std::pair{"12345", "5"}, {"00000", "1"}, {"00006", "0"}, {"10  ", "8"}, {" 10", "8"}})
        EXPECT_EQ(Dig(code), digit) << code;
}

TEST(AmountInWords, FollowsTheWordingOfThePrintedDocuments)
{
    const std::pair<Decimal, const char*> cases[] = {
        {0, ""},
        {1.01_d, "UM REAL E UM CENTAVO"},
        {0.05_d, "CINCO CENTAVOS"},
        {20.10_d, "VINTE REAIS E DEZ CENTAVOS"},
        {101, "CENTO E UM REAIS"},
        {115, "CENTO E QUINZE REAIS"},
        {1000, "UM MIL REAIS"},
        {1234, "UM MIL E DUZENTOS E TRINTA E QUATRO REAIS"},
        {100'100, "CEM MIL E CEM REAIS"},
        {1'000'001, "UM MILHAO, UM REAIS"},
        {2'500'000, "DOIS MILHOES, QUINHENTOS MIL REAIS"},
        {1000000.50_d, "UM MILHAO DE REAIS E CINQUENTA CENTAVOS"},
        {2'000'000'000, "DOIS BILHOES DE REAIS"},
        {1'003'000'000, "UM BILHAO, TRES MILHOES DE REAIS"},
        {1.2399_d, "UM REAL E VINTE E QUATRO CENTAVOS"},
        {1.239_d, "UM REAL E VINTE E TRES CENTAVOS"},
        {10.9995_d, "ONZE REAIS"},
    };
    for (const auto& [amount, words] : cases)
        EXPECT_EQ(amountInWords(amount), words);

    CaughtErrors errors;
    EXPECT_EQ(amountInWords(-1) + amountInWords(1'000'000'000'000), "");
    EXPECT_THAT(errors.take(), testing::SizeIs(2));
}

TEST(AmountInWords, IsCutAtBlanksIntoTheLinesOfTheForm)
{
    const auto narrow = Extenso(1234567.89_d, 40);
    EXPECT_EQ(narrow[0], "UM MILHAO, DUZENTOS E TRINTA E QUATRO ");
    EXPECT_EQ(narrow[1], "MIL E QUINHENTOS E SESSENTA E SETE REAIS ");
    EXPECT_EQ(narrow[2], padRight("E OITENTA E NOVE CENTAVOS", 41));
    EXPECT_EQ(narrow[3], blanks(41));
    EXPECT_EQ(narrow[4], blanks(254 - 38 - 3 * 41));

    const auto wide = Extenso(444444444444.44_d, 65);
    EXPECT_EQ(wide[0] + wide[1] + wide[2], padRight(amountInWords(444444444444.44_d), 254));
    EXPECT_EQ(wide[4], "");
}

TEST(Digest, MatchesWhatStoresHaveOnFile)
{
    EXPECT_EQ(fExecutarCriptografia("ADMINdemo", DigestKind::Password), "EYUDPYANYX");
    EXPECT_EQ(fExecutarCriptografia("REL", DigestKind::Marker), "AYOM");
    EXPECT_EQ(fExecutarCriptografia("", DigestKind::Password), "A");
    // "Ç" is byte 199: (5 * 199 + 199 + 11) * 7 = 8435, which leaves 11.
    EXPECT_EQ(fExecutarCriptografia("Ç", DigestKind::Password), "LL");
}

} // namespace
} // namespace korvel::test
