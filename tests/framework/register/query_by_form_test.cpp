/*
 * Checks the SQL that a form's controls turn into: the condition a filled control adds to a
 * search, the statements of the search itself, and the columns a save writes. Nothing here runs
 * against a database; controls are built in memory, and texts and parameter values are compared.
 */
#include "framework/register/query_by_form.h"
#include "support/printing.h"

namespace korvel::test {
namespace {

FilledControl control(const char* column, const Value& value, const char* comparison = "", Oid reference = oid::none)
{
    return {{.sqlcoluna = column, .sqloperador = comparison, .oid = reference}, value, value};
}

TEST(QueryByFormTest, EachKindOfValueHasItsCondition)
{
    // A value with a time is searched to the end of its day, even with >=: from 12:00:00 to
    // 23:59:59. Oracle gets date values, the other side gets text with the month first.
    const DateTime noon{{2025, 3, 10}, 12};
    // Text is trimmed and matched by its beginning unless the operator is ==. A reference wins
    // over both text and operator: "Sul" with < and 42 becomes T1.C = 42.
    const struct {
        FilledControl control;
        bool isOracle;
        const char* text;
        std::vector<Value> values;
    } cases[] = {
        {control("C", " d'água ", "="), false, "T1.C like ?", {"d'água%"}},
        {control("C", "d'água"), true, "UPPER(T1.C) like ?", {"D'ÁGUA%"}},
        {control("C", "0012"), true, "T1.C like ?", {"0012%"}},
        {control("C", "Sul", "=="), false, "T1.C = ?", {"Sul"}},
        {control("C", "Sul", "like"), true, "T1.C like ?", {"Sul%"}},
        {control("C", "Sul", "<", 42), false, "T1.C = ?", {42}},
        {control("C", true), false, "T1.C = ?", {true}},
        {control("C", noon.date(), ">="), false, "T1.C >= ?", {noon.date()}},
        {control("C", noon, ">="), false, "T1.C Between ? and ?", {"03/10/2025 12:00:00", "03/10/2025 23:59:59"}},
        {control("C", noon), true, "T1.C Between ? and ?", {noon, DateTime{noon.date(), 23, 59, 59}}},
        {control("C", false), false, "", {}},
        {control("", "Sul"), false, "", {}},
    };
    for (const auto& each : cases) {
        // A control without a column, or with an unticked value, has no condition and stands here
        // as an empty statement.
        const Statement condition = conditionOf(each.control, each.isOracle).value_or(Statement{});
        EXPECT_EQ(condition.text(), each.text);
        EXPECT_EQ(condition.values(), each.values) << each.text;
    }
}

TEST(QueryByFormTest, OraclesCapComesBeforeTheFormsOwnCondition)
{
    // The condition contains an or, so it needs the parentheses; without them T1.B = 2 would
    // escape the cap.
    const Search search{.table = "ITEM", .always = {"T1.A = ? or T1.B = 2", 1}};
    EXPECT_EQ(search.select("T1.NOME", true).text(),
              "Select T1.* from ITEM T1 Where ROWNUM <= 1000 AND (T1.A = ? or T1.B = 2) Order by T1.NOME");
    EXPECT_EQ(search.count().values(), std::vector<Value>{1});
}

TEST(QueryByFormTest, OnlyVisibleBoundControlsOfTheTableAreSaved)
{
    std::vector controls{control("KEY", "  "),   control("BLANK", 0),     control("LINK", "Sul", "", 42),
                         control("HIDDEN", "x"), control("Z.OTHER", "x"), control("UNBOUND", "x")};
    controls[0].SQLChaveUpdate = true;
    controls[3].isVisible = false;
    controls[4].lCampoDeOutraTabela = true;
    controls[5].source.reset();

    const auto saved = [&](Saving saving) {
        QStringList items;
        for (const ColumnValue& item : savedValues(controls, saving))
            items << item.column + '=' + item.value.describe();
        return items.join(' ');
    };
    // A blank amount is left out of a new record but written on a change, where it may replace an
    // older value. A blank key is written in both cases.
    EXPECT_EQ(saved(Saving::NewRecord), R"(KEY="" LINK=42)");
    EXPECT_EQ(saved(Saving::Changes), R"(KEY="" BLANK=0 LINK=42)");
}

} // namespace
} // namespace korvel::test
