/*
 * Checks that a detached program gets its argument unsplit and that a missing program is reported.
 */
#include "platform/system/station.h"
#include "support/printing.h"

#include <QTest>

namespace korvel {
namespace {

TEST(Station, StartsAProgramWithItsArgumentsUntouched)
{
    const QTemporaryDir folder;
    const QString argument = "a b; touch $HOME 'c'";
    ASSERT_TRUE(startDetached("touch", {argument}, folder.path()));
    // The file has the whole argument as its name only if no shell took it apart. The program is
    // not waited for, hence the polling.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(folder.filePath(argument)); }, 60'000));

    EXPECT_FALSE(startDetached(folder.filePath("missing"), {}, folder.path()));
}

} // namespace
} // namespace korvel
