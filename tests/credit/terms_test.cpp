#include "credit/terms/calendar.h"
#include "credit/terms/instalments.h"
#include "credit_test.h"
#include "support/errors.h"

namespace korvel::test {
namespace {

using TermsTest = CreditTest;

constexpr Oid cash{50501}, thirtySixtyNinety{50502}, thirtyDays{50503}, withDownPayment{50504};

Date day(int dayOfMonth, int month)
{
    return {2025, month, dayOfMonth};
}

std::vector<std::string> plan(const std::vector<Instalment>& instalments)
{
    std::vector<std::string> result;
    for (const Instalment& each : instalments)
        result.push_back(
            QString{"%1|%2|%3"}.arg(cellText(each.due), cellText(each.value), cellText(each.type)).toStdString());
    return result;
}

TEST_F(TermsTest, EachRuleMovesTheDueDate)
{
    struct Case {
        const char* what;
        Date issued, due;
        Oid shift = 7, counting = 7;
        int days = 0;
        Oid weekend = 7, holiday = 7;
    };
    // 21 April, a Monday, is a national holiday; 15 August, a Friday, is the city's.
    const Case cases[] = {
        {"week from a Sunday", day(9, 3), day(16, 3), 1170},
        {"week from a Saturday", day(15, 3), day(16, 3), 1170},
        {"fortnight from the 14th", day(14, 3), day(15, 3), 1169},
        {"fortnight from the 15th", day(15, 3), day(1, 4), 1169},
        {"month's end stays", day(31, 3), day(31, 3), 1168},
        {"month's end, then days", day(10, 2), day(5, 3), 1168, 1164, 5},
        {"40 days as months", day(31, 1), day(10, 3), 7, 2313, 40},
        {"45 days as months", day(31, 1), day(16, 3), 7, 2313, 45},
        {"60 days as months", day(31, 3), day(31, 5), 7, 2313, 60},
        {"working days", day(17, 4), day(22, 4), 7, 2312, 2},
        {"no working days", day(19, 4), day(19, 4), 7, 2312, 0},
        {"Sunday to Friday", day(16, 3), day(14, 3), 7, 7, 0, 1176},
        {"Sunday to Saturday", day(16, 3), day(15, 3), 7, 7, 0, 1177},
        {"Saturday stays", day(15, 3), day(15, 3), 7, 7, 0, 1177, 1179},
        {"weekend, then the parent's holiday", day(19, 4), day(22, 4), 7, 7, 0, 1175, 1179},
        {"holiday back over the weekend", day(21, 4), day(18, 4), 7, 7, 0, 7, 1180},
        {"holiday forward over the weekend", day(15, 8), day(18, 8), 7, 7, 0, 7, 1179},
    };
    for (const Case& each : cases) {
        store.run({"update PARCELA set RDESLOCAMENTO = ?, RTIPODEDIAS = ?, DIAS = ? where RFORMADEPAGAR = ?",
                   each.shift, each.counting, each.days, thirtyDays});
        store.run({"update FORMADEPAGAR set RFIMDESEMANA = ?, RFERIADO = ? where OID = ?", each.weekend, each.holiday,
                   thirtyDays});
        EXPECT_EQ(fObterDatasPagamento(ws, thirtyDays, each.issued).at(0).due, each.due) << each.what;
    }
}

TEST_F(TermsTest, FirstInstalmentTakesTheRemainder)
{
    EXPECT_THAT(plan(fCriarParcelasPagamento(ws, thirtySixtyNinety, {}, 100)),
                ElementsAre("09/04/25|33.34|2311", "09/05/25|33.33|2311", "09/06/25|33.33|2311"));
    EXPECT_THAT(plan(fCriarParcelasPagamento(ws, withDownPayment, day(10, 3), 10.05_d)),
                ElementsAre("10/03/25|4.01|1160", "09/04/25|3.02|2311", "09/05/25|3.02|2311"));
    EXPECT_THAT(fCriarParcelasPagamento(ws, oid::none, {}, 100), IsEmpty());

    // Each counts from the day to which the one before was moved: 9 February is a Sunday.
    store.run({"update PARCELA set DIAS = 30, RDATABASE = 1173 where RFORMADEPAGAR = ?", thirtySixtyNinety});
    EXPECT_THAT(plan(fCriarParcelasPagamento(ws, thirtySixtyNinety, day(10, 1), 3)),
                ElementsAre("10/02/25|1|2311", "12/03/25|1|2311", "11/04/25|1|2311"));

    EXPECT_TRUE(fFormaDePagarAVista(ws, cash));
    EXPECT_FALSE(fFormaDePagarAVista(ws, withDownPayment));
    EXPECT_TRUE(fFormaDePagarTemEntrada(ws, withDownPayment));
    EXPECT_FALSE(fFormaDePagarTemEntrada(ws, cash));
}

TEST_F(TermsTest, BranchFollowsItsOwnCalendar)
{
    store.run("insert into CALENDARIO (OID, RSUPER) values (900, 901), (901, 902), (902, 901)");
    store.run(
        "insert into DIADIFERENTE (OID, RCALENDARIO, DATA) values (910, 900, '20250709'), (911, 902, '20250710')");
    store.setParameter("CALENDARIOCORRENTE", "900", campinasBranch);

    const std::vector<SpecialDay> days = fobterdiadiferente(ws, 900);
    ASSERT_EQ(days.size(), 2U);
    EXPECT_EQ(days[0].oid, 911);
    EXPECT_EQ(fAcertarData(ws, day(9, 7), campinasBranch), day(11, 7));
    EXPECT_EQ(fDiaUtilAnterior(ws, day(10, 7), campinasBranch), day(8, 7));
    EXPECT_EQ(fAcertarData(ws, day(9, 7), headOffice), day(9, 7));
    EXPECT_EQ(fAcertarData(ws, day(15, 8), headOffice), day(18, 8));
    EXPECT_EQ(fProximoDiaUtil(ws, day(15, 8)), day(16, 8));
    EXPECT_EQ(fProximoDiaUtil(ws, {}), day(10, 3));

    store.setParameter("CALENDARIOCORRENTE", "");
    EXPECT_EQ(fAcertarData(ws, day(15, 8), headOffice), day(15, 8));
}

TEST(WorkingTime, LeavesOutNightsAndTheDayOff)
{
    const DateTime monday{day(10, 3), 8};
    EXPECT_EQ(QuantoTempoSePassou(monday, DateTime{day(10, 3), 12, 7}, 8), "0 dia(s) 04:07 hora(s)");
    EXPECT_EQ(QuantoTempoSePassou(monday, DateTime{day(11, 3), 8}, 8), "1 dia(s) 00:00 hora(s)");
    EXPECT_EQ(QuantoTempoSePassou(monday, DateTime{day(12, 3), 12}, 7.5_d), "2 dia(s) 04:00 hora(s)");
    EXPECT_EQ(QuantoTempoSePassou(monday, DateTime{day(17, 3), 8}, 8, sunday), "6 dia(s) 00:00 hora(s)");
    EXPECT_EQ(QuantoTempoSePassou(DateTime{day(10, 3), 17}, DateTime{day(11, 3), 8}, 8), "0 dia(s) 00:00 hora(s)");

    CaughtErrors errors;
    QuantoTempoSePassou(monday, monday, 0);
    EXPECT_THAT(errors.take(), ElementsAre(ErrorCode::InvalidArgument));
}

TEST(ForecastDates, EachMovesOnceAlsoUnderItsOwnIndex)
{
    Cursor rows{Columns{Column::dateTime("DTPREV")}};
    for (const int dayOfMonth : {1, 5, 31})
        rows.append({{"DTPREV", DateTime{day(dayOfMonth, 3), 9}}});
    rows.addIndex("due", {"DTPREV"});
    rows.goTo(2);

    AtualizarNovasDataPrevisoes(day(1, 3), rows, "DTPREV", day(11, 3));
    EXPECT_THAT(lines(rows), ElementsAre("11/03/25", "15/03/25", "10/04/25"));
    EXPECT_EQ(rows.rowNumber(), 2);
}

} // namespace
} // namespace korvel::test
