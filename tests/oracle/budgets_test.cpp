#include "support/checkout/cashier.h"
#include "support/store/row_lines.h"

namespace korvel::test {
namespace {

/// A free budget's situations are blanks, which an Oracle server keeps in a CHAR but not always where the CHAR meets a
/// text. The desk takes such a budget there as anywhere, and still loses it to whoever got in after its checks.
TEST(OracleBudgets, BlankSituationsAreTakenUnlessSomebodyGotInFirst)
{
    KORVEL_REQUIRE_ORACLE_SERVER();
    Store store{Databases::Three, Place::Oracle};
    Desk desk{store};
    Cashier cashier{desk};
    struct Case {
        const char* situation;
        const char* meanwhile; ///< what another program changes between the checks and the mark
        const char* after;     ///< "SITVEN|SITMANUT"
    };
    const Case cases[] = {
        {"SITMANUT = ' '", nullptr, "1|8"},
        {"SITMANUT = null", nullptr, "1|8"},
        {"SITVEN = 'E'", nullptr, "E|8"},
        {"SITMANUT = ' '", "SITMANUT = '6'", "1|6"},
        {"SITMANUT = null", "SITMANUT = '7'", "1|7"},
        {"SITMANUT = ' '", "SITVEN = 'E'", "E|"},
    };
    for (const auto& [situation, meanwhile, after] : cases) {
        SCOPED_TRACE(std::string{situation} + " / " + (meanwhile ? meanwhile : "-"));
        store.run("update PEDICLICAD set SITVEN = '1', SITMANUT = ' ' where NUMPED = 1001");
        store.run(QString{"update PEDICLICAD set "} + situation + " where NUMPED = 1001");
        if (meanwhile) {
            desk.wiretap.before("update PEDICLICAD", [&] {
                store.run(QString{"update PEDICLICAD set "} + meanwhile + " where NUMPED = 1001");
            });
            desk.prompts.expect("Orçamento sendo faturado no Caixa.");
        }

        EXPECT_EQ(cashier.sellBudget(1001).taking, meanwhile ? Taking::Refused : Taking::Taken);
        EXPECT_EQ(lines(store.rows("select SITVEN, SITMANUT from PEDICLICAD where NUMPED = 1001")).at(0), after);
    }
}

/// A note's number is stored padded to its column and its series is not, and both are compared with what was typed.
TEST(OracleBudgets, ManualNoteNumberMustBeFreeInItsSeries)
{
    KORVEL_REQUIRE_ORACLE_SERVER();
    Store store{Databases::Three, Place::Oracle};
    Desk desk{store};
    Cashier cashier{desk};
    const Date day{2025, 3, 8};
    EXPECT_TRUE(cashier.sellBudget(1001, ManualNote{"123", "", day}).confirm().isComplete());

    // The empty series is the branch's, "1".
    for (const char* series : {"1", ""}) {
        desk.prompts.expect("Já existe  nota fiscal cadastrada com\reste número.");
        EXPECT_EQ(cashier.sellBudget(1003, ManualNote{"000123", series, day}).taking, Taking::NoteNumberInUse);
    }
    EXPECT_EQ(cashier.sellBudget(1003, ManualNote{"123", "D", day}).taking, Taking::Taken);
}

} // namespace
} // namespace korvel::test
