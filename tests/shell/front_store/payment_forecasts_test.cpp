/*
 * Checks how fAtualizarPrevCli() replaces the stored forecasts of an order with the payment lines
 * in the area tmpForPag. The fixture stores an old forecast for the order in two branches, lists
 * the known documents in another area and adds two payment lines. Each test adds or clears lines,
 * calls the function and compares the rows as text through forecasts(). The replacement is all or
 * nothing: on failure the old rows must still be there.
 */
#include "shell/front_store/payment_forecasts.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

using testing::ElementsAre;

constexpr int order = 7001;

class PaymentForecastsTest : public StoreTest {
protected:
    PaymentForecastsTest()
    {
        Cursor& documents = ws.areas.open(
            "documen", Cursor{{Column::text("documen", 30), Column::integer("tipo"), Column::integer("oid")}});
        // The same type as "Dinheiro" and listed before it, so a search by type alone would store
        // 1 instead of 50602.
        documents.append({{"documen", "Dinheiro vivo"}, {"tipo", oid_tipo_din}, {"oid", 1}});
        documents.append({{"documen", "Dinheiro"}, {"tipo", oid_tipo_din}, {"oid", 50602}});
        documents.append({{"documen", "Cartão"}, {"tipo", oid_tipo_car}, {"oid", 50301}});
        documents.append({{"documen", "Financeira"}, {"tipo", oid_tipo_fin}, {"oid", 50302}});

        // The same order number in two branches; the row of branch 02 must outlive the replacement
        // in 01.
        store.run(
            {"insert into PREVCLICAD (FILIAL, NUMPED, VALPREV) values ('01', ?, 99), ('02', ?, 77)", order, order});
        addLine("Dinheiro", 10.5_d, "Caixa 1");
        addLine("Cartão", 90, "conta movimento", 3);
    }

    void addLine(const QString& kind, Decimal value, const QString& till, int instalments = 0)
    {
        // The quote in "D'1" would end a string literal if the value were pasted into the SQL.
        // Without instalments ratioOrZero() gives 0 as the value of each; with 90 in 3 it gives
        // 30.
        lines.append({{"dtprev", Date{2025, 4, 9}},
                      {"valprev", value},
                      {"tpo", "201"},
                      {"tipodoc", kind},
                      {"numdoc", "D'1"},
                      {"compldoc", "via 2"},
                      {"contaporta", till},
                      {"numparc", instalments},
                      {"valparc", ratioOrZero(value, instalments)},
                      {"tipopar", "2"}});
    }

    std::vector<std::string> forecasts(const QString& branch = "01")
    {
        std::vector<std::string> result;
        for (const Row& row : store.rows({"select * from PREVCLICAD where FILIAL = ? and NUMPED = ?", branch, order})) {
            QStringList cells;
            for (const char* column : {"VALPREV", "TIPODOC", "OIDCLIENTE", "CONTAPORTA", "LOCALPORTA", "VALPARC"})
                cells << row.number(column).toString();
            // Trimming drops the blank that an empty TIPOPAR leaves at the end, as in "99 0 7 0 0
            // 0".
            result.push_back((cells << row.text("TIPOPAR")).join(' ').trimmed().toStdString());
        }
        return result;
    }

    // Opened before the constructor's body runs, which already adds lines to it. It is a reference
    // into the areas, where the function under test finds the same rows.
    Cursor& lines = ws.areas.open(
        "tmpForPag", Cursor{{Column::date("dtprev"), Column::number("valprev", 15, 2), Column::text("tpo", 30),
                             Column::text("tipodoc", 30), Column::text("numdoc", 11), Column::text("compldoc", 25),
                             Column::text("contaporta", 20), Column::number("numparc", 3),
                             Column::number("valparc", 15, 2), Column::text("tipopar", 1)}});
};

TEST_F(PaymentForecastsTest, TheLinesReplaceTheOrdersForecasts)
{
    // A line with no value is skipped before its document is looked up: this one has no document
    // in the list, yet the call succeeds and stores three rows for four lines.
    addLine("Sem valor", 0, "");
    addLine("Financeira", 200, "Caixa");

    EXPECT_TRUE(fAtualizarPrevCli(ws, order));
    // Cash stores its own document, 50602, and the 7 that the old rows also show as the customer.
    // Card and finance store a general type and put their document, 50301 or 50302, in the
    // customer's place. "Caixa" is not the till "Caixa 1", so both of its till columns fall back
    // to 7.
    EXPECT_THAT(forecasts(), ElementsAre("10.5 50602 7 50031 50031 0 2", "90 17763 50301 50035 50033 30 0",
                                         "200 17752 50302 7 7 0 2"));
    EXPECT_THAT(forecasts("02"), ElementsAre("77 0 7 0 0 0"));
    EXPECT_EQ(store.value({"select count(*) from PREVCLICAD where DTPREV = '20250409' and TPO = '201'"
                           " and NUMDOC = ? and COMPLDOC = 'via 2' and NUMPARC = 3",
                           "D'1"}),
              1);

    lines.clear();
    // No lines is a valid state and empties the order's forecasts.
    EXPECT_TRUE(fAtualizarPrevCli(ws, order));
    EXPECT_THAT(forecasts(), ElementsAre());
}

TEST_F(PaymentForecastsTest, AnyFailureLeavesTheOldForecasts)
{
    // Two look-ups, the delete and two inserts.
    for (int statement = 1; statement <= 5; ++statement) {
        // Each pass breaks one statement later. From the fourth on the delete has already
        // succeeded, so the old row can survive only if the delete is rolled back with the
        // inserts.
        wiretap.failNumber(statement);
        prompts.expect("");
        EXPECT_FALSE(fAtualizarPrevCli(ws, order)) << statement;
        EXPECT_THAT(forecasts(), ElementsAre("99 0 7 0 0 0")) << statement;
    }

    // Unlike the line without a value, one with a value and an unknown document fails the whole
    // update.
    addLine("Vale", 5, "");
    prompts.expect("Tipo de documento não encontrado: Vale");
    EXPECT_FALSE(fAtualizarPrevCli(ws, order));
    EXPECT_THAT(forecasts(), ElementsAre("99 0 7 0 0 0"));
}

} // namespace
} // namespace korvel::test
