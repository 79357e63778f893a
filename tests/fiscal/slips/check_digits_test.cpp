/*
 * Checks the digits that guard a slip's own number, its typed line and its barcode, and the
 * barcode of a utility bill. A right number must pass; then withDigitChanged spoils one position
 * after another, and the loops state where the check has to notice it. A number of the wrong
 * length must fail as well.
 */
#include "fiscal/slips/check_digits.h"
#include "support/printing.h"

namespace korvel::test {
namespace {

// A 9 becomes 0, so the result is still a digit and differs from the old one.
QString withDigitChanged(QString digits, int index)
{
    digits[index] = QChar{'0' + (digits[index].digitValue() + 1) % 10};
    return digits;
}

TEST(BankCheckDigits, TheSlipsOwnNumber)
{
    const std::pair<const char*, char> cases[]{
        {"0000000000001", '9'}, // 2
        {"0000000000006", 'P'}, // 12
        {"0000000000014", '0'}, // 3 + 8
        {"0000001100000", '2'}, // 2 + 7: the weights start again
        {"00000000001", 'P'},   // 21 + 2, with "03" in front
        {"00000000000x1", '9'},
    };
    for (const auto& [number, digit] : cases) {
        EXPECT_EQ(fCalcularDigitoNossoNumero(number), QChar{digit}) << number;
        EXPECT_TRUE(fCalcularDigitoNossoNumero(number, QChar{digit}.toLower())) << number;
        EXPECT_FALSE(fCalcularDigitoNossoNumero(number, 'X')) << number;
    }
    // Eleven or thirteen characters are taken, twelve are not.
    EXPECT_EQ(fCalcularDigitoNossoNumero("000000000001"), std::nullopt);
    EXPECT_FALSE(fCalcularDigitoNossoNumero("000000000001", '9'));
}

TEST(BankCheckDigits, ATypingErrorInAnyOfTheThreeFieldsShows)
{
    const QString line = "99990123485678900000900000001024710460000100000";
    EXPECT_TRUE(fCalcularDV10_Cobranca(line));
    EXPECT_FALSE(fCalcularDV10_Cobranca(line.chopped(1)));
    // Three fields of 10, 11 and 11 digits end at index 31. The first, 999901234, sums to 52 with
    // the weights 2 and 1, which makes its digit 8. Later digits belong to none of the fields.
    for (int index = 0; index < line.size(); ++index)
        EXPECT_EQ(fCalcularDV10_Cobranca(withDigitChanged(line, index)), index >= 32) << index;
}

TEST(BankCheckDigits, TheSlipsBarcode)
{
    // Without the fifth digit the weighted sum is 477, which leaves 4 when divided by 11, and 11 -
    // 4 gives that digit, 7.
    const QString barcode = "99997104600001000000123456789000000000000102";
    EXPECT_TRUE(fCalcularDV11_Cobranca(barcode));
    EXPECT_FALSE(fCalcularDV11_Cobranca(barcode + "0"));
    for (int index = 0; index < barcode.size(); ++index)
        EXPECT_FALSE(fCalcularDV11_Cobranca(withDigitChanged(barcode, index))) << index;

    // The remainders 1 and 0 both give the digit 1.
    EXPECT_TRUE(fCalcularDV11_Cobranca("99991104600001000000123456789000000000000106"));
    EXPECT_TRUE(fCalcularDV11_Cobranca("99991104600001000000123456789000000000000114"));
    EXPECT_FALSE(fCalcularDV11_Cobranca("99990104600001000000123456789000000000000106"));
}

TEST(BankCheckDigits, AUtilityBillsBarcode)
{
    // The fourth digit is the check digit: the sums 77 and 80 lack 3 and 0 to a full ten.
    for (const QString barcode :
         {"82630000001234500992025031000000000000123000", "82600000001234500992025031000000000000123006"}) {
        EXPECT_TRUE(fCalcularDV10_GeralArrecadacao(barcode));
        EXPECT_FALSE(fCalcularDV10_GeralArrecadacao(barcode.chopped(1)));
        for (int index = 0; index < barcode.size(); ++index)
            EXPECT_FALSE(fCalcularDV10_GeralArrecadacao(withDigitChanged(barcode, index))) << index;
    }
}

} // namespace
} // namespace korvel::test
