/*
 * Runs the shared scenario for exit note numbers with the embedded place.
 */
#include "support/scenarios/shared_numbers.h"

namespace korvel::test {
namespace {

TEST(SharedNoteNumbers, TheExitNoteScreenAndTheCheckoutKeepEachOthersNumbers)
{
    shareTheExitNoteNumbers(Place::Embedded);
}

} // namespace
} // namespace korvel::test
