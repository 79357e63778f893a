/*
 * Checks the tax book figures with plain values and no store. bookRowsOf() turns items and invoice
 * terms into one row per CFO, and figuresOf() writes a row's nonzero columns as text, so one
 * string also proves that no other column was filled. ChecaVal() then settles rows against given
 * totals.
 */
#include "fiscal/rules/book_arithmetic.h"
#include "support/printing.h"

namespace korvel::test {
namespace {

using Place = FreightBooking::Place;

BookItem taxed(Decimal price, Decimal rate, const QString& cfo = "5102")
{
    return {.cfo = cfo, .ct = "000", .quant = 1, .preco = price, .aliqicms = rate};
}

/// The columns that are not zero: "BASEICM=100 VALICM=18 ALQICM=18".
QString figuresOf(const TaxTotals& totals)
{
    QStringList figures;
    for (const auto& [column, value] : columnValuesOf(totals))
        if (!value.isEmpty())
            figures << column + "=" + value.number().toString();
    return figures.join(' ');
}

QString onlyRow(const std::vector<BookItem>& items, const BookTerms& terms = {})
{
    // A wrong count does not stop the test here, so at() is used: it throws on an empty result
    // where [] would be undefined.
    const BookRows rows = bookRowsOf(items, terms);
    EXPECT_EQ(rows.size(), 1u);
    return figuresOf(rows.at(0).totals);
}

TEST(BookArithmetic, RatesTakeTheSlotsInItemOrderAndTheSixthJoinsTheFifth)
{
    // Rates are matched after rounding: 17.996 and 18.004 both give 18.00 and share a slot, which
    // keeps the first rate, and 200 at 17.996 % is 35.99. The sixth rate, 30, joins the slot of 4,
    // where 200 at 4 % is 8.
    EXPECT_EQ(onlyRow({taxed(100, 17.996_d), taxed(100, 12), taxed(100, 18.004_d), taxed(100, 7), taxed(100, 25),
                       taxed(100, 4), taxed(100, 30)}),
              "BASEICM=200 VALICM=35.99 ALQICM=17.996 BASEICM2=100 VALICM2=12 ALQICM2=12 BASEICM3=100 VALICM3=7 "
              "ALQICM3=7 BASEICM4=100 VALICM4=25 ALQICM4=25 BASEICM5=200 VALICM5=8 ALQICM5=4");
}

TEST(BookArithmetic, TheTaxIsThatOfTheSummedBase)
{
    // Each item alone would bear 0.02.
    EXPECT_EQ(onlyRow({taxed(0.13_d, 18), taxed(0.13_d, 18)}), "BASEICM=0.26 VALICM=0.05 ALQICM=18");
}

TEST(BookArithmetic, AReducedBaseKeepsFourDecimalsOutsideTheFirstSlot)
{
    BookItem at18 = taxed(10.01_d, 18), at12 = taxed(10.01_d, 12);
    // The first slot rounds its base to 6.12 and taxes that, giving 1.10; the second keeps 6.1171,
    // giving 0.73. The exempt part is rounded for each item, so 3.89 twice is 7.78, where the
    // unrounded sum would give 7.79.
    at18.baseicms = at12.baseicms = 61.11_d; // 6.117111, and 3.89 exempt
    EXPECT_EQ(onlyRow({at18, at12}),
              "BASEICM=6.12 VALICM=1.1 ALQICM=18 BASEICM2=6.1171 VALICM2=0.73 ALQICM2=12 VALSEMICM=7.78");
}

TEST(BookArithmetic, SituationMessageAndReceiverSayWhereAnItemGoes)
{
    // The last two digits of the situation count, blanks aside: 040 and 141 go to the same column,
    // as do 050 and "51 ". An exempt receiver matters to 000 just when the rate is zero.
    const struct {
        const char* ct;
        const char* usage;
        int rate;
        bool exemptReceiver;
        const char* figures;
    } cases[]{
        {"040", "I", 0, false, "VALSEMICM=100"},
        {"141", "", 0, false, "VALSEMICM=100"},
        {"050", "P", 0, false, "VALTRIBDIF=100"},
        {"51 ", "D", 0, false, "VALTRIBDIF=100"},
        {"060", "A", 0, false, "OUTRICM=100"},
        {"090", "I", 18, false, "OUTRICM=100"},
        {"040", "I", 18, false, "BASEICM=100 VALICM=18 ALQICM=18 VALSEMICM=100"},
        {"000", "", 0, false, ""},
        {"000", "", 0, true, "VALSEMICM=100"},
        {"040", "I", 0, true, "VALSEMICM=100"}, // once only
        {"090", "O", 0, true, "OUTRICM=100"},
        {"000", "", 18, true, "BASEICM=100 VALICM=18 ALQICM=18"},
    };
    for (const auto& [ct, usage, rate, exemptReceiver, figures] : cases) {
        BookItem item = taxed(100, rate);
        item.ct = ct;
        item.usage = usage;
        EXPECT_EQ(onlyRow({item}, {.exemptReceiver = exemptReceiver}), figures) << ct << " at " << rate;
    }
}

TEST(BookArithmetic, IpiEntersTheIcmsBaseAsTheHeaderAndTheCompanySay)
{
    // 2 x 100 less 2 x 10: the IPI of 10 % is on the 200, the ICMS of 18 % on the 180.
    const BookItem item{
        .cfo = "5102", .ct = "000", .quant = 2, .preco = 100, .descunit = 10, .aliqicms = 18, .aliqipi = 10};
    // With icmsipi S the IPI of 20 lifts the base from 180 to 200, and peripi 50 halves it to 10.
    // In the IPI book freight and insurance raise the IPI base to 250, and 10 % of that, 25,
    // enters the ICMS base. icmsubst has no effect without hasSubstitution.
    const std::pair<BookTerms, const char*> cases[]{
        {{}, "BASEICM=180 VALICM=32.4 ALQICM=18 VALIPI=20"},
        {{.icmsipi = "S"}, "BASEICM=200 VALICM=36 ALQICM=18 VALIPI=20"},
        {{.peripi = 50, .icmsipi = "S"}, "BASEICM=190 VALICM=34.2 ALQICM=18 VALIPI=10"},
        {{.valfrete = 30, .valseguro = 20, .icmsipi = "S", .keepsIpiBook = true},
         "BASEICM=205 VALICM=36.9 ALQICM=18 BASEIPI=250 VALIPI=20"},
        {{.valfrete = 50, .icmsipi = "N", .keepsIpiBook = true},
         "BASEICM=180 VALICM=32.4 ALQICM=18 OUTRICM=25 BASEIPI=250 VALIPI=20"},
        {{.icmsipi = "S", .icmsubst = "N", .hasSubstitution = true}, "BASEICM=182 VALICM=32.76 ALQICM=18 VALIPI=20"},
        {{.icmsipi = "N", .icmsubst = "S", .hasSubstitution = true}, "BASEICM=200 VALICM=36 ALQICM=18 VALIPI=20"},
        {{.icmsipi = "N", .icmsubst = "S"}, "BASEICM=180 VALICM=32.4 ALQICM=18 VALIPI=20"},
    };
    for (const auto& [terms, figures] : cases)
        EXPECT_EQ(onlyRow({item}, terms), figures);
}

TEST(BookArithmetic, ItemsWithoutIpiShareTheFreightInTheIpiBook)
{
    BookItem other = taxed(100, 0), byClassification = taxed(100, 0);
    other.ct = "090";
    byClassification.ipiAsOther = true;
    // The freight of 40 is shared by value over 400: 10, 10 and 20. The first two items give 110
    // each to OUTRIPI and the third gives 220 to VALSEMIPI.
    EXPECT_EQ(onlyRow({other, byClassification, taxed(200, 0)}, {.valfrete = 40, .keepsIpiBook = true}),
              "OUTRICM=100 VALSEMIPI=220 OUTRIPI=220");
}

// The discount of 1 on goods of 6 leaves 5/6. Cutting that fraction short before multiplying would
// give slightly less than 0.025 and round down to 0.02.
TEST(BookArithmetic, ADiscountShareThatEndsInHalfACentRoundsUp)
{
    // 0.03 x 5/6 is exactly 0.025, although 5/6 has no end.
    EXPECT_EQ(bookRowsOf({taxed(0.03_d, 18), taxed(5.97_d, 18, "5405")}, {.desconto = 1})[0].totals.icms[0].base,
              0.03_d);
}

TEST(BookArithmetic, FreeGoodsDivideByNothing)
{
    // The goods are worth 0, so no share of discount or freight can be worked out by value. The
    // freight of 10 still reaches its exempt column.
    EXPECT_EQ(
        onlyRow({taxed(0, 18)}, {.desconto = 5, .valfrete = 10, .keepsIpiBook = true, .freight = {Place::Exempt}}),
        "VALSEMICM=10");
}

TEST(BookArithmetic, TheFreightGoesWithTheLastItem)
{
    // Slot 1 counts from 0, so the freight fills BASEICM2, and 12 % of 20 is 2.4.
    const BookRows rows =
        bookRowsOf({taxed(100, 18), taxed(50, 18, "5405")}, {.valfrete = 20, .freight = {Place::Slot, 1, 12}});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(figuresOf(rows[0].totals), "BASEICM=100 VALICM=18 ALQICM=18");
    EXPECT_EQ(figuresOf(rows[1].totals), "BASEICM=50 VALICM=9 ALQICM=18 BASEICM2=20 VALICM2=2.4 ALQICM2=12");
}

TEST(BookArithmetic, DifferencesLandOnTheFirstRowThatHasTheTotal)
{
    BookRows rows{{"5102", {.icms = {{{100, 18, 18}}}}},
                  {"5405", {.icms = {{{50, 9, 18}, {10, 1.2_d, 12}}}, .valsemicm = 5}},
                  {"5949", {.icms = {{{}, {20, 2.4_d, 12}}}, .valsemicm = 7}}};
    // The first bases sum to 150, so the missing 0.02 goes to row one. The second slot sums to 30
    // against 29.99, and row two, the first to use it, loses 0.01. No row has OUTRICM, so its 9 is
    // placed nowhere.
    ChecaVal(rows, {.icms = {{{150.02_d, 27.01_d, 18}, {29.99_d, 3.6_d, 12}}}, .valsemicm = 12.03_d, .outricm = 9});

    EXPECT_EQ(figuresOf(rows[0].totals), "BASEICM=100.02 VALICM=18.01 ALQICM=18");
    EXPECT_EQ(figuresOf(rows[1].totals),
              "BASEICM=50 VALICM=9 ALQICM=18 BASEICM2=9.99 VALICM2=1.2 ALQICM2=12 VALSEMICM=5.03");
    EXPECT_EQ(figuresOf(rows[2].totals), "BASEICM2=20 VALICM2=2.4 ALQICM2=12 VALSEMICM=7");
}

TEST(BookArithmetic, Percentages)
{
    // A zero whole is never divided by: it gives 0 for a zero part and a fixed ceiling otherwise.
    EXPECT_EQ(perc(5, 50), 10);
    EXPECT_EQ(perc(0, 0), 0);
    EXPECT_EQ(perc(5, 0), 9999999999.99_d);
}

} // namespace
} // namespace korvel::test
