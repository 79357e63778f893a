#include "support/scenarios/shared_numbers.h"

namespace korvel::test {
namespace {

/// Where a text keeps its trailing blanks, as the registry's keys do on Oracle.
TEST(OracleSharedNoteNumbers, TheExitNoteScreenAndTheCheckoutKeepEachOthersNumbers)
{
    KORVEL_REQUIRE_ORACLE_SERVER();
    shareTheExitNoteNumbers(Place::Oracle);
}

} // namespace
} // namespace korvel::test
