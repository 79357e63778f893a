/*
 * Checks two kinds of forecast: what an open order will bring or cost in the cash flow, and what a
 * card company will pay out for a day's sales. The order tests write a forecast from the planned
 * payments, then adjust, remove or rebuild it, with the order's payments holding the link to their
 * forecast rows. The card test passes a cursor of sales groups and reads the dated payments that
 * come back.
 */
#include "credit/forecasts/card_forecast.h"
#include "credit/forecasts/cash_flow.h"
#include "credit_test.h"

namespace korvel::test {
namespace {

/// Maria's order 9001 is planned in three payments of 100, and nothing of it is delivered yet.
class CashFlowTest : public CreditTest {
protected:
    CashFlowTest()
    {
        store.run({"insert into PEDICLICAD (FILIAL, NUMPED, TPO, CODCLIE) values ('01', 9001, '202', ?)", maria});
        store.run("insert into ITEMCLICAD (FILIAL, NUMPED, QUANT) values ('01', 9001, 3)");
        store.run("insert into PREVCLICAD (FILIAL, NUMPED, DTPREV, VALPREV) values"
                  " ('01', 9001, '20250409', 100), ('01', 9001, '20250509', 100), ('01', 9001, '20250609', 100)");
    }

    void write() { InserePrevFluxo(ws, "01", 9001, OrderKind::Customer); }
    void adjust(ForecastChange change, Decimal value)
    {
        AcertaPrevFluxo(ws, "01", 9001, OrderKind::Customer, value, change);
    }
    // In order of OID the rows follow the planned payments, so the last value is that of the last
    // payment.
    auto values() { return stored("select VALOR from PREVISAOFLUXO order by OID"); }
    auto links() { return stored("select distinct OIDPREVFLUXO from PREVCLICAD where NUMPED = 9001"); }
};

TEST_F(CashFlowTest, ForecastIsWrittenAdjustedRemovedAndRebuilt)
{
    write();
    EXPECT_THAT(stored("select i.CID, i.NOME, f.DATA, f.RFILIAL, f.RTITULO1, f.RTITULO2 from PREVISAOFLUXO f"
                       " join ITEM i on i.OID = f.OID order by f.OID"),
                ElementsAre("219|Pedido: 9001 1/3 - 10/03/25 - Maria da Conceição Souza|09/04/25|50011|40105|7",
                            "219|Pedido: 9001 2/3 - 10/03/25 - Maria da Conceição Souza|09/05/25|50011|40105|7",
                            "219|Pedido: 9001 3/3 - 10/03/25 - Maria da Conceição Souza|09/06/25|50011|40105|7"));

    // 300 - 100 = 200 is spread in proportion and rounded to 66.67, and the last row takes the
    // remainder, 66.66.
    adjust(ForecastChange::TakeOff, 100);
    EXPECT_THAT(values(), ElementsAre("66.67", "66.67", "66.66"));
    // The present values are scaled, not the planned ones: 66.67 * 400 / 200 = 133.34 twice, which
    // leaves 133.32 for the last.
    adjust(ForecastChange::AddBack, 200);
    EXPECT_THAT(values(), ElementsAre("133.34", "133.34", "133.32"));

    // All 3 pieces are delivered now, so the next adjustment removes the forecast whatever its
    // value. The payments then hold 7 as their link, while those that had no forecast hold 0.
    store.run("update ITEMCLICAD set QUANTENT = 3 where NUMPED = 9001");
    adjust(ForecastChange::TakeOff, 1);
    EXPECT_THAT(values(), IsEmpty());
    EXPECT_THAT(links(), ElementsAre("7"));
    EXPECT_THAT(stored("select OID from ITEM where CID = 219"), IsEmpty());

    // With no forecast left there is nothing to scale. It is written anew from the planned
    // payments, and the value of 1 plays no part.
    adjust(ForecastChange::AddBack, 1);
    EXPECT_THAT(values(), ElementsAre("100", "100", "100"));
}

TEST_F(CashFlowTest, NothingToSpreadChangesNothing)
{
    write();
    adjust(ForecastChange::TakeOff, 300);
    // The rows add up to 0 by now, which gives no proportion to spread by, so they must stay as
    // they are.
    adjust(ForecastChange::TakeOff, 10);
    EXPECT_THAT(values(), ElementsAre("0", "0", "0"));
}

TEST_F(CashFlowTest, OperationTypeWithoutHeadingsGetsNoForecast)
{
    store.run("update PEDICLICAD set TPO = '201' where NUMPED = 9001");
    write();
    EXPECT_THAT(values(), IsEmpty());
    EXPECT_THAT(links(), ElementsAre("0"));
}

TEST_F(CashFlowTest, FailureLeavesTheForecastWithinReach)
{
    write();
    prompts.allow("");
    // If the quantities cannot be read, the order must not pass for delivered, and the forecast
    // stays untouched.
    wiretap.fail("from ITEMCLICAD");
    adjust(ForecastChange::TakeOff, 30);
    EXPECT_THAT(values(), ElementsAre("100", "100", "100"));

    // One row cannot be removed and remains. Its payment has to keep the link, or the second call
    // would not find it.
    wiretap.fail("insert into EXCLUIDO");
    deletaprevfluxo(ws, "01", 9001, OrderKind::Customer);
    EXPECT_THAT(values(), ElementsAre("100"));
    deletaprevfluxo(ws, "01", 9001, OrderKind::Customer);
    EXPECT_THAT(values(), IsEmpty());
}

TEST_F(CashFlowTest, SupplierOrderUsesItsOwnTables)
{
    store.run("insert into PEDIFORCAD (FILIAL, NUMPED, TPO, CODFOR) values ('02', 9001, '101', 50201)");
    // With 2 of 5 received the order is still open, so 28 comes off the 70 and leaves 42.
    store.run("insert into ITEMFORCAD (FILIAL, NUMPED, QUANT, QUANTREC) values ('02', 9001, 5, 2)");
    store.run("insert into PREVFORCAD (FILIAL, NUMPED, DTPREV, VALPREV) values ('02', 9001, '20250401', 70)");

    InserePrevFluxo(ws, "02", 9001, OrderKind::Supplier);
    AcertaPrevFluxo(ws, "02", 9001, OrderKind::Supplier, 28, ForecastChange::TakeOff);
    EXPECT_THAT(
        stored("select i.NOME, f.VALOR, f.RFILIAL, f.RTITULO1 from PREVISAOFLUXO f join ITEM i on i.OID = f.OID"),
        ElementsAre("Pedido: 9001 1/1 - 10/03/25 - Cimentos Pedra Alta|42|50012|40106"));
    deletaprevfluxo(ws, "02", 9001, OrderKind::Supplier);
    EXPECT_THAT(values(), IsEmpty());
}

// The demo's card keeps 2 % of single payments and 3 % of instalments, and pays every 30 days, on working days.
TEST_F(CreditTest, CardForecastGivesEachGroupItsOwnRemainders)
{
    constexpr Oid card{50301};
    // Sets a fee of 0.50 per ticket on top of the percentage: 500 in 12 tickets costs 10 + 6 = 16
    // and pays 484.
    store.run({"update ADITIVO set NVALOR = 0.5 where RITEM = ? and RDEFINICAO = 19752", card});
    Cursor sales{Columns{Column::text("PARCELA", 10), Column::number("VALORREAL", 15, 2), Column::integer("TICKETS")}};
    const auto group = [&](const char* instalments, Decimal value, int tickets) {
        sales.append({{"PARCELA", instalments}, {"VALORREAL", value}, {"TICKETS", tickets}});
    };
    // The first two characters give the number of instalments, so 031 means 3. The Total row
    // yields no payments.
    group("01x", 500, 12);
    group("Total", 1600, 13);
    group(" 3 vezes", 1000, 0);
    group("031", 100, 1);

    // The sales are of a Saturday.
    const Date reference{2025, 3, 22};
    // Here the first payment takes the remainder, for the net value and the fee apart: 3.50 is
    // split into 1.16, 1.17 and 1.17. Thirty days from 22 March is 21 April, a holiday, so the
    // payment moves to the 22nd.
    EXPECT_THAT(lines(GerarParcelasAdminist(ws, card, headOffice, reference, sales)),
                ElementsAre("1 Parcela|0||0|0||1", "|30|22/04/25|484|16|CAR-22/03/25-1/1|0", "3 Parcelas|0||0|0||1",
                            "|30|22/04/25|323.34|10|CAR-22/03/25-1/3|0", "|60|21/05/25|323.33|10|CAR-22/03/25-2/3|0",
                            "|90|20/06/25|323.33|10|CAR-22/03/25-3/3|0", "3 Parcelas|0||0|0||1",
                            "|30|22/04/25|32.16|1.16|CAR-22/03/25-1/3|0", "|60|21/05/25|32.17|1.17|CAR-22/03/25-2/3|0",
                            "|90|20/06/25|32.17|1.17|CAR-22/03/25-3/3|0"));

    // With this set, the days are counted from the next working day, Monday 24 March, so the first
    // payment falls on 23 April.
    store.run({"update ADITIVO set SVALOR = 's' where RITEM = ? and RDEFINICAO = 19754", card});
    sales.clear();
    group("36", 3600, 1);
    GerarParcelasAdminist(ws, card, headOffice, reference, sales);
    const std::vector<std::string> dates = lines(ws.areas["curPrevisao"], "prazo vencimento");
    // One heading row and 36 payments.
    ASSERT_EQ(dates.size(), 37U);
    EXPECT_EQ(dates[1], "30|23/04/25");
    EXPECT_EQ(dates[36], "1080|08/03/28");
}

} // namespace
} // namespace korvel::test
