/*
 * Checks how work areas open, select, reuse and close cursors under aliases that ignore case.
 * Areas keep their positions, and a closed one leaves an empty alias until another cursor fills
 * it.
 */
#include "platform/cursor/work_areas.h"
#include "support/errors.h"
#include "support/printing.h"

namespace korvel::test {
namespace {

Cursor holding(int number)
{
    return {{Column::integer("N")}, {number}};
}

TEST(WorkAreas, AReferenceFollowsItsAliasAndFreeAreasAreReused)
{
    WorkAreas areas;
    areas.open("first", holding(1));
    const Cursor& orders = areas.open("PediCliVen", holding(2));
    areas.open("third", holding(3));
    // Opening a known alias again replaces the content in the same area and selects it, so the
    // earlier reference now reads 4.
    areas.open("PEDICLIVEN", holding(4), "pediclicad");
    EXPECT_EQ(orders.integer("N"), 4);
    EXPECT_EQ(areas.selected(), &orders);
    EXPECT_EQ(areas.sourceOf("pedicliven"), "pediclicad");

    areas.close("FIRST");
    EXPECT_THAT(areas.aliases(), testing::ElementsAre("", "PEDICLIVEN", "third"));
    {
        // Opening selects the new area; leaving this scope selects the former one again.
        const KeepSelection keep{areas};
        areas.open("fourth", holding(5));
    }
    EXPECT_THAT(areas.aliases(), testing::ElementsAre("fourth", "PEDICLIVEN", "third"));
    EXPECT_EQ(areas.selected(), &orders);
}

TEST(WorkAreas, AClosedAliasIsNeitherSelectedNorRead)
{
    WorkAreas areas;
    areas.open("filiais", holding(1));
    areas.close("filiais");
    EXPECT_EQ(areas.selected(), nullptr);
    EXPECT_FALSE(areas.select("filiais"));

    CaughtErrors errors;
    EXPECT_TRUE(areas["filiais"].failed());
    EXPECT_THAT(errors.take(), testing::ElementsAre(ErrorCode::UnknownCursor));
}

} // namespace
} // namespace korvel::test
