/*
 * Checks how a statement turns its arguments into SQL text, bound values and output positions, and
 * how LIKE wildcards are escaped. It needs no connection.
 */
#include "platform/sql/statement.h"
#include "support/printing.h"

namespace korvel::test {
namespace {

using testing::ElementsAre;

TEST(Statement, AListExpandsItsOwnPlaceholder)
{
    // None of these question marks is a placeholder. The line break ends the last comment, which
    // would otherwise swallow the where clause.
    const QString decoys = "select 'it''s ?', [a?] /* ? */ from T -- it's ?\n";
    const Statement search{decoys + "where A = ? and B in (?) and C in (?) and D in (?)", 1, ValueList{2, 3, 4},
                           ValueList{std::vector<int>{}}, ValueList{"x", "y"}};
    EXPECT_EQ(search.text(), decoys + "where A = ? and B in (?, ?, ?) and C in (?) and D in (?, ?)");
    // The empty list keeps one placeholder and binds a null to it, so the SQL stays valid and the
    // values after it keep their places.
    EXPECT_THAT(search.values(), ElementsAre(1, 2, 3, 4, Value{}, "x", "y"));
}

TEST(Statement, AddedTextKeepsItsValuesAndEmptyDatesGoAsNull)
{
    Statement call{"exec P ?, ?", Date{}, DateTime{}};
    call += {", ?, ? output", "", Output{0}};
    EXPECT_THAT(call.values(), ElementsAre(Value{}, Value{}, "", 0));
    // Positions count from zero over the whole statement, including the part that was there before
    // the addition.
    EXPECT_THAT(call.outputs(), ElementsAre(3));
}

TEST(Statement, EscapesEveryWildcard)
{
    EXPECT_EQ(escapeLike(R"(10%_[a]\)"), R"(10\%\_\[a]\\)");
}

} // namespace
} // namespace korvel::test
