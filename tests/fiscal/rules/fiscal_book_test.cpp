/*
 * Runs gercfops against a small store and checks the CFOSAIDCAD rows it makes for each CFOP from
 * an invoice's items, discount and freight. The fixture stores invoice 9001, whose header differs
 * by a cent from what its items add up to, so the chosen Balancing shows in the result. Tests
 * change the store, book through the fixture and read rows and header back as TaxTotals. The two
 * freight tests at the end call TributaFreteECF_NFSaida directly, which picks a slot or column for
 * freight on totals held in memory.
 */
#include "datalayer/sql/sql.h"
#include "fiscal/rules/fiscal_book.h"
#include "support/store/request_log.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

using Place = FreightBooking::Place;
using testing::ElementsAre;

constexpr int invoice = 9001;
constexpr Oid headOffice = 50011;

/// Goods of 600.00 under two CFOPs and three rates, less 10.00, plus 30.00 of freight at 18 %.
class FiscalBookTest : public StoreTest {
protected:
    FiscalBookTest()
    {
        // The header agrees with itself: BASEICM 226.66 is 98.33 under 5102 plus 128.33 under
        // 5405, and the three bases, VALSEMICM and OUTRICM add up to the 620 of VALCONTAB. Change
        // one figure and the sum test below no longer holds.
        store.run(
            "insert into NFSAIDACAD (NUMORD, NUMNOTA, SERIE, CODCLIE, TPO, CFO, VALCONTAB, DESCONTO, VALFRETE, "
            "ALQICM, BASEICM, VALICM, ALQICM2, BASEICM2, VALICM2, ALQICM3, BASEICM3, VALICM3, VALSEMICM, OUTRICM) "
            "values (9001, '000123', '1', 50102, '201', '5102', 620, 10, 30, "
            "18, 226.66, 40.80, 12, 196.68, 23.60, 7, 59, 4.13, 39.33, 98.33)");
        // The discount is spread by value, so an item keeps 590/600 of its price: 99.99 becomes
        // 98.32, 200.01 becomes 196.68 and 100 becomes 98.33. Item 00002 has a blank CFO and ends
        // up under 5102, the CFO of the header. Item 00004 is taxed on 60 % of its value, and the
        // other 39.33 goes to VALSEMICM.
        store.run("insert into ITNFSAICAD (NUMORD, ITEM, CFO, CT, CM, CF, QUANT, PRECO, ALIQICMS, BASEICMS) values "
                  "(9001, '00001', '5102', '000', ' ',  '0001', 3, 33.33,  18, 100), "
                  "(9001, '00002', ' ',    '000', ' ',  '0001', 1, 200.01, 12, 100), "
                  "(9001, '00003', '5405', '060', '02', '0003', 2, 50,     0,  0), "
                  "(9001, '00004', '5102', '020', '03', '0001', 1, 100,    7,  60), "
                  "(9001, '00005', '5405', '000', ' ',  '0001', 1, 100,    18, 100)");
    }

    // By default the 30.00 of freight is booked at 18 % in slot 0. It lands in the row of 5405,
    // whose base becomes 98.33 + 30 = 128.33.
    Decimal book(Balancing balancing = Balancing::RowsFollowHeader, FreightBooking freight = {Place::Slot, 0, 18})
    {
        return gercfops(ws, invoice, headOffice, {.freight = freight, .balancing = balancing});
    }

    /// In order of CFOP.
    std::vector<TaxTotals> totals(const QString& table = "CFOSAIDCAD")
    {
        std::vector<TaxTotals> result;
        // Header and book rows share the column names that taxTotalsOf reads, so the same query
        // also serves for NFSAIDACAD.
        const Cursor rows = store.rows("select * from " + table + " where NUMORD = 9001 order by CFO");
        for (const Row& row : rows)
            result.push_back(taxTotalsOf(row));
        return result;
    }

    Value ofRow(const QString& cfo, const QString& column)
    {
        return store.value({"select " + column + " from CFOSAIDCAD where NUMORD = 9001 and CFO = ?", cfo});
    }

    // The items give 98.32 at 18 % and 58.998 at 7 %; the header has a cent more, and whole cents.
    const TaxTotals goods{.icms = {{{98.33_d, 17.70_d, 18}, {196.68_d, 23.60_d, 12}, {59, 4.13_d, 7}}},
                          .valsemicm = 39.33_d};
    // 23.10 is 18 % of 128.33; the 98.33 is item 00003, which has no rate.
    const TaxTotals substituted{.icms = {{{128.33_d, 23.10_d, 18}}}, .outricm = 98.33_d};
};

TEST_F(FiscalBookTest, RowsAddUpToTheHeaderToTheCentAlsoOnASecondRun)
{
    // The leftover 5949 row of invoice 9001 has to vanish, since none of its items has that CFOP,
    // while the same CFOP of invoice 9002 has to stay.
    store.run("insert into CFOSAIDCAD (NUMORD, CFO, OUTRICM) values (9001, '5949', 1), (9002, '5949', 1)");
    for (int run = 0; run < 2; ++run) {
        // 1.67 equals the discount as a percentage of the goods, 10 / 600.
        EXPECT_EQ(book(), 1.67_d);
        EXPECT_THAT(totals(), ElementsAre(goods, substituted));
    }
    EXPECT_EQ(store.value("select sum(BASEICM + BASEICM2 + BASEICM3 + VALSEMICM + OUTRICM) from CFOSAIDCAD "
                          "where NUMORD = 9001"),
              620);
    EXPECT_EQ(ofRow("5405", "NUMNOTA"), "000123");
    EXPECT_EQ(ofRow("5405", "CODCLIE"), 50102);
    EXPECT_EQ(store.value("select count(*) from CFOSAIDCAD where NUMORD = 9002"), 1);
    // The booking leaves the tipoper area standing on the invoice's operation type.
    EXPECT_EQ(ws.areas["tipoper"].trimmed("TPO"), "201");
}

TEST_F(FiscalBookTest, ACorrectionRewritesTheHeaderOrKeepsIt)
{
    const std::vector<TaxTotals> header = totals("NFSAIDACAD");
    // Without balancing the row keeps the 98.32 of the items, and the header stays as stored.
    book(Balancing::None);
    EXPECT_EQ(ofRow("5102", "BASEICM"), 98.32_d);
    EXPECT_EQ(totals("NFSAIDACAD"), header);

    book(Balancing::HeaderFollowsRows);
    TaxTotals corrected = header.front();
    // 98.32 + 128.33 = 226.65 replaces 226.66. The tax stays at 40.80, because 18 % of 98.32 also
    // rounds to 17.70, and 58.998 still rounds to 59.
    corrected.icms[0].base = 226.65_d;
    EXPECT_THAT(totals("NFSAIDACAD"), ElementsAre(corrected));
}

TEST_F(FiscalBookTest, FreightThatWasBookedNowhereIsUntaxedWhileItIsPartOfTheInvoice)
{
    // A default FreightBooking names no slot, so the 30.00 goes untaxed into the row of 5405.
    book(Balancing::None, {});
    EXPECT_EQ(ofRow("5405", "VALSEMICM"), 30);

    // With this message the same freight moves to OUTRICM, on top of item 00003: 98.33 + 30.
    store.setParameter("MENSAGEM_TRIBUTARIA_ISENCAO_FRETE", "08,01", headOffice);
    book(Balancing::None, {});
    EXPECT_EQ(ofRow("5405", "OUTRICM"), 128.33_d);

    // Freight outside the invoice is left out even though a slot is given. The parameter stays set
    // below, where glECF brings the freight back in spite of it.
    store.setParameter("FRETEINCLUSONF", "N", headOffice);
    book(Balancing::None);
    EXPECT_EQ(ofRow("5405", "BASEICM"), 98.33_d);

    ws.ecf.glECF = true;
    book(Balancing::None);
    EXPECT_EQ(ofRow("5405", "BASEICM"), 128.33_d);
}

TEST_F(FiscalBookTest, APurchaseReturnKeepsTheIpiBookByClassification)
{
    // Freight is spread by value here, 30 × 100 / 600 = 5 for each item of 100. The two items of
    // 5405 differ in CF, so one falls to each of the columns checked.
    store.run("update NFSAIDACAD set TPO = '301' where NUMORD = 9001");
    book(Balancing::None);
    // 98.33 and a sixth of the freight each.
    EXPECT_EQ(ofRow("5405", "OUTRIPI"), 103.33_d);
    EXPECT_EQ(ofRow("5405", "VALSEMIPI"), 103.33_d);
}

TEST_F(FiscalBookTest, ACommitmentOrderHasItsOwnQuantitiesAndOrder)
{
    // Without discount and freight the expected totals are plain quantity times price.
    store.run("update NFSAIDACAD set DESCONTO = 0, VALFRETE = 0 where NUMORD = 9001");
    // ORDEM puts item 00002 first, so 12 % takes slot 0 with 4 × 50 = 200 and 18 % follows with 10
    // × 10 = 100. Rates still come from ITNFSAICAD, and its items without a row here add nothing.
    store.run("insert into ITNFSAIEMPENHO (NUMORD, ITEM, ORDEM, QUANTNF, PRECOUNITNF) values "
              "(9001, '00001', 2, 10, 10), (9001, '00002', 1, 4, 50)");
    gercfops(ws, invoice, headOffice, {.balancing = Balancing::None, .commitment = true});
    EXPECT_THAT(totals(), ElementsAre(TaxTotals{.icms = {{{200, 24, 12}, {100, 18, 18}}}}));
}

TEST_F(FiscalBookTest, WithoutItemsTheOldRowsAreBalancedAndWithoutAHeaderNothingIsWritten)
{
    // Leaves rows a cent off the header. The next booking finds no items, keeps these rows and
    // corrects them, 98.32 to 98.33.
    book(Balancing::None);
    store.run("delete from ITNFSAICAD where NUMORD = 9001");
    book();
    EXPECT_THAT(totals(), ElementsAre(goods, substituted));

    wiretap.sent.clear();
    EXPECT_EQ(gercfops(ws, 9002, headOffice), 0);
    EXPECT_THAT(wiretap.textsWith("CFOSAIDCAD"), testing::IsEmpty());
}

TEST_F(FiscalBookTest, AFailureLeavesTheBookAsItWas)
{
    // Starts from balanced rows, because a booking that went through with HeaderFollowsRows would
    // leave 98.32 in the row and 226.65 in the header; either figure would betray a partial write.
    book();
    const std::vector<TaxTotals> header = totals("NFSAIDACAD");
    prompts.allow("");
    // Each text stops the booking at another stage: reading the items, inserting the rows,
    // updating the header.
    for (const char* failing : {"from ITNFSAICAD", "into CFOSAIDCAD", "update NFSAIDACAD"}) {
        wiretap.fail(failing);
        book(Balancing::HeaderFollowsRows);
        EXPECT_THAT(totals(), ElementsAre(goods, substituted)) << failing;
        EXPECT_EQ(totals("NFSAIDACAD"), header) << failing;
    }
}

/// A write that waited for the header's read and fails with it is no failure of what the book reads.
TEST_F(FiscalBookTest, AHeldWriteThatFailsWithTheHeadersReadLeavesTheBookToBeWritten)
{
    // The write below is queued against ws.nhEmpresa, so the log has to be put in its place first
    // to record it.
    const auto company = std::make_shared<RequestLog>(ws.nhEmpresa);
    company->passesForBatchServer = true;
    ws.nhEmpresa = company;
    const WritesWithNextExchange together{ws};
    const Statement mark{"update NFSAIDACAD set FLAGEMIT = 1 where NUMORD = ?", invoice};
    executeWithNextExchange(ws, ws.nhEmpresa, {&mark, 1});
    wiretap.fail("set FLAGEMIT");
    prompts.expect("Falha simulada.");

    book();
    // One failure is counted, for the held write, and yet the rows come out complete. The last
    // check shows that the write really led the first request.
    EXPECT_EQ(ws.failures, 1);
    EXPECT_THAT(totals(), ElementsAre(goods, substituted));
    EXPECT_TRUE(company->requests.front().front().contains("FLAGEMIT"));
}

TEST_F(FiscalBookTest, MoreItemsCostNoMoreStatements)
{
    const auto statements = [this] {
        wiretap.sent.clear();
        book();
        return wiretap.sent.size();
    };
    // An uncounted run comes first, so that costs which arise once stay out of the comparison.
    book();
    const std::size_t forFive = statements();
    // Doubles the five items to ten.
    store.run(
        "insert into ITNFSAICAD (NUMORD, ITEM, CFO, CT, CM, QUANT, PRECO, ALIQICMS, BASEICMS) "
        "select NUMORD, '00009', CFO, CT, CM, QUANT, PRECO, ALIQICMS, BASEICMS from ITNFSAICAD where NUMORD = 9001");
    EXPECT_EQ(statements(), forFive);
}

using FreightTest = StoreTest;

TEST_F(FreightTest, TaxedFreightJoinsItsRateOrTakesAnEmptySlot)
{
    // Freight adds to a slot's base and leaves its tax alone. 10 at 12 % finds slot 1 and turns 50
    // into 60; 20 at 7 % finds no such rate and takes slot 2, the first empty one.
    TaxTotals totals{.icms = {{{100, 0, 18}, {50, 0, 12}}}};
    EXPECT_EQ(TributaFreteECF_NFSaida(ws, totals, 10, 12, headOffice), (FreightBooking{Place::Slot, 1, 12}));
    EXPECT_EQ(TributaFreteECF_NFSaida(ws, totals, 20, 7, headOffice), (FreightBooking{Place::Slot, 2, 7}));
    EXPECT_EQ(totals, (TaxTotals{.icms = {{{100, 0, 18}, {60, 0, 12}, {20, 0, 7}}}}));

    // With five rates in use, 4 % has neither a match nor a free slot, so the answer is Nowhere
    // and the totals must stay untouched.
    totals.icms[3] = {1, 0, 25};
    totals.icms[4] = {1, 0, 30};
    const TaxTotals full = totals;
    EXPECT_EQ(TributaFreteECF_NFSaida(ws, totals, 10, 4, headOffice).place, Place::Nowhere);
    EXPECT_EQ(totals, full);
}

TEST_F(FreightTest, UntaxedFreightFollowsTheBranchsMessage)
{
    const std::pair<const char*, TaxTotals> cases[]{
        {"", {.valsemicm = 10}}, {"04", {.valsemicm = 10}}, {"ZZ", {.valsemicm = 10}}, {"02", {.outricm = 10}}};
    for (const auto& [message, expected] : cases) {
        store.setParameter("MENSAGEM_TRIBUTARIA_ISENCAO_FRETE", message, headOffice);
        // Fresh totals for each message, so that an amount from one case can't add to the next.
        TaxTotals totals;
        TributaFreteECF_NFSaida(ws, totals, 10, 0, headOffice);
        EXPECT_EQ(totals, expected) << message;
    }
}

} // namespace
} // namespace korvel::test
