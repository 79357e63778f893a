/*
 * Checks two helpers of note entry against the state of a workspace. VerificaPeriodoValidoLiF
 * compares a month or a day with the company's open period and returns whether it passes, warning
 * through the scripted prompts where it has something to say. TrocaCasasDecimais settles how many
 * decimals computed values carry and leaves the number in ws.masks.computedDecimals. Both read
 * their settings from ws, so each test sets these before it calls.
 */
#include "lookups/assets/asset_definitions.h"
#include "noteentry/books_period.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

class BooksPeriodTest : public StoreTest {
protected:
    // The period is March 2024, and both the module flag and the two bounds are needed: with the
    // flag off or the end missing, the check lets values through.
    BooksPeriodTest()
    {
        ws.modules.temlif = true;
        ws.company.gdInicioPeriodoValidoLiF = Date{2024, 3, 1};
        ws.company.gdTerminoPeriodoValidoLiF = Date{2024, 3, 31};
    }
};

TEST_F(BooksPeriodTest, OnlyADayOrAMonthOfTheOpenPeriodPasses)
{
    // An empty warning means that no prompt is announced, so one that appears all the same fails
    // the test.
    struct Case {
        Value value;
        bool required;
        PeriodRefusal refusal;
        bool passes;
        const char* warning = "";
    };
    const QString before = " anterior ao período para Lançamento nos Livros Fiscais.";
    const QString after = " posterior ao período para Lançamento nos Livros Fiscais.";
    // Text is read as a two-digit month and a four-digit year, hence "32024" is malformed. A time
    // of day does not push the last day out of the period. An empty date fails only where a value
    // is required, and does so silently, as does a plain number.
    const std::vector<Case> cases{
        {"032024", false, PeriodRefusal::None, true},
        {"022024", false, PeriodRefusal::Cancellation, false, "Cancelamento não permitido.\rMês/Ano"},
        {"042024", false, PeriodRefusal::None, false, "Mês/Ano posterior"},
        {"122023", false, PeriodRefusal::None, false, "Mês/Ano anterior"},
        {"132024", false, PeriodRefusal::None, false, "Mês inválido."},
        {"32024", false, PeriodRefusal::None, false, "Mês/Ano inválido."},
        {Date{2024, 3, 1}, false, PeriodRefusal::None, true},
        {Date{2024, 3, 31}, true, PeriodRefusal::None, true},
        {DateTime{QDateTime{{2024, 3, 31}, {23, 59}}}, false, PeriodRefusal::None, true},
        {Date{2024, 4, 1}, false, PeriodRefusal::Alteration, false, "Alteração não permitida.\rData posterior"},
        {Date{2024, 2, 29}, false, PeriodRefusal::Exclusion, false, "Exclusão não permitida.\rData anterior"},
        {Date{}, true, PeriodRefusal::None, false},
        {Date{}, false, PeriodRefusal::None, true},
        {20240301, false, PeriodRefusal::None, false},
    };
    for (const Case& test : cases) {
        if (*test.warning)
            prompts.expect(test.warning);
        EXPECT_EQ(VerificaPeriodoValidoLiF(ws, test.value, test.required, test.refusal), test.passes)
            << test.value.text().toStdString();
    }
    // Seven cases carry a warning. The first two shown belong to "022024" and "042024", one month
    // before and one after the period.
    EXPECT_EQ(prompts.shown.size(), 7u);
    EXPECT_TRUE(prompts.shown[0].text.endsWith(before));
    EXPECT_TRUE(prompts.shown[1].text.endsWith(after));
    EXPECT_EQ(periodRefusalOf("c"), PeriodRefusal::Cancellation);
    EXPECT_EQ(periodRefusalOf("X"), PeriodRefusal::None);
}

TEST_F(BooksPeriodTest, WithoutIntegratedBooksOrBoundsAnyValuePasses)
{
    // One missing bound is enough to switch the check off, so even month 13 passes.
    ws.company.gdTerminoPeriodoValidoLiF = {};
    EXPECT_TRUE(VerificaPeriodoValidoLiF(ws, "132024"));
    ws.company.gdTerminoPeriodoValidoLiF = Date{2024, 3, 31};
    ws.modules.temlif = false;
    EXPECT_TRUE(VerificaPeriodoValidoLiF(ws, Date{2020, 1, 1}, true));
}

TEST_F(BooksPeriodTest, ComputedValuesCarryTheDecimalsGivenOrThoseOfTheCurrencies)
{
    TrocaCasasDecimais(ws, 0);
    EXPECT_EQ(ws.masks.computedDecimals, 0);
    ws.masks.mndecprunit = 3;
    ws.masks.mNDecPrUnie = 2;
    TrocaCasasDecimais(ws);
    EXPECT_EQ(ws.masks.computedDecimals, 4);
    // The -1 is not taken as a number of decimals: the result is the 4 of the call without
    // arguments.
    TrocaCasasDecimais(ws, -1, true); // no fixed-asset settings: as without the flag
    EXPECT_EQ(ws.masks.computedDecimals, 4);

    ws.masks.currencies = {{.mNDecMas = 2}, {.mNDecMas = 4}, {.mNDecMas = 6}};
    tdefinicoesatf& definitions = DefinicoesAtF(ws).emplace(ws);
    // With two currencies in use, the masks 1 and 2, counted from one, offer 2 and 4 decimals and
    // the larger wins. The third currency's 6 lies beyond the count and is ignored.
    definitions.nNMoedaAtF = 2;
    definitions.currencies[0].nIndMascMoedaAtF = 1;
    definitions.currencies[1].nIndMascMoedaAtF = 2;
    definitions.currencies[2].nIndMascMoedaAtF = 3;
    TrocaCasasDecimais(ws, {}, true);
    EXPECT_EQ(ws.masks.computedDecimals, 4);
}

} // namespace
} // namespace korvel::test
