/*
 * Checks the tax situation codes that codtri gives for exits and codtrientr for entries, and the
 * digit for the origin of goods. The code follows from the percentage of the value that is taxed,
 * the legal message and whether tax substitution applies. For entries, typed substitution figures
 * and the type of entry can change the result. The older three-digit scheme goes by IPI instead of
 * the message.
 */
#include "fiscal/rules/tax_situation.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

using TaxSituationTest = StoreTest;

// The demo store's legal messages.
constexpr auto exempt = "01", chargedBefore = "02", deferred = "04", notTaxed = "05", other = "08", suspended = "09";

TEST_F(TaxSituationTest, BaseMessageAndSubstitutionDecideTheCode)
{
    // A base of 100 is full, between 0 and 100 reduced, and 0 leaves the choice to the message.
    // Substitution turns 00 into 10 or 60, 20 into 70 and 40 into 30.
    const struct {
        const char* message;
        Decimal base;
        bool substitution;
        const char* exit;
        const char* entry;
    } cases[]{
        {"", 100, false, "00", "00"},
        {"", 100, true, "10", "60"},
        {exempt, 100, false, "00", "00"},
        {deferred, 100, false, "51", "00"},
        {chargedBefore, 100, false, "60", "00"},
        {exempt, 61.11_d, false, "20", "20"},
        {"", 61.11_d, true, "70", "70"},
        {exempt, 0, true, "30", "30"},
        {exempt, 0, false, "40", "40"},
        {notTaxed, 0, false, "41", "41"},
        {suspended, 0, false, "50", "50"},
        {other, 0, false, "90", "90"},
        {"ZZ", 0, false, "00", "00"},
        {exempt, 101, true, "40", "40"},
        {deferred, -1, true, "51", "51"},
    };
    // The last two cases lie outside 0 to 100. There substitution no longer counts and the message
    // alone decides, so exempt at 101 gives 40 and deferred at -1 gives 51.
    for (const auto& [message, base, substitution, exit, entry] : cases) {
        SCOPED_TRACE(testing::Message{} << message << " at " << base.toString().toStdString());
        EXPECT_EQ(codtri(ws, {.mcm = message, .mbaseicms = base, .substtrib = substitution}), exit);
        EXPECT_EQ(codtrientr(ws, {.mcm = message, .mbasicms = base, .msubsttrib = substitution}), entry);
    }
}

TEST_F(TaxSituationTest, AnItemsOwnSubstitutionNeedsAContributorAndAPercentage)
{
    // No base is given, so the codes are those of a base of 0: 30 with substitution, 40 without.
    EXPECT_EQ(codtri(ws, {.mcm = exempt, .substitution = {true, true, 35}}), "30");
    // Each of the three lacks one part, the percentage or one of the flags, and that is enough to
    // drop the substitution.
    for (const ItemSubstitution partial : {ItemSubstitution{true, true, 0}, {true, false, 35}, {false, true, 35}})
        EXPECT_EQ(codtri(ws, {.mcm = exempt, .substitution = partial}), "40");

    // For an entry the type matters as well: the same item gives 60 with type 3 and 00 with type
    // 1.
    EXPECT_EQ(codtrientr(ws, {.mbasicms = 100, .TipoEntra = "3", .substitution = {true, true, 35}}), "60");
    EXPECT_EQ(codtrientr(ws, {.mbasicms = 100, .TipoEntra = "1", .substitution = {true, true, 35}}), "00");
}

TEST_F(TaxSituationTest, TypedSubstitutionAndReturnsOverrideAnEntrysCode)
{
    store.run("insert into TABMENSCAD (CM, USOMENS) values ('20', 'S')");

    // A typed substitution value together with its percentage gives 10, the percentage alone 60.
    EXPECT_EQ(codtrientr(ws, {.mbasicms = 100, .mvalsubst = 5, .mpercsubs = 30}), "10");
    EXPECT_EQ(codtrientr(ws, {.mbasicms = 100, .mpercsubs = 30}), "60");
    // Message 20, stored above with USOMENS S, together with entry type 3 turns the 60 of the
    // percentage into 10. Without type and percentage the message leaves the code at 00.
    EXPECT_EQ(codtrientr(ws, {.mcm = "20", .mbasicms = 100, .TipoEntra = "3", .mpercsubs = 30}), "10");
    EXPECT_EQ(codtrientr(ws, {.mcm = "20", .mbasicms = 100}), "00");
}

TEST_F(TaxSituationTest, TheOlderSchemeGoesByIpiAndBase)
{
    const auto codes = [&](bool assessesIpi, Decimal ipiRate) {
        QStringList byBase;
        // One code for each base: full, reduced, none and beyond 100. The last gives 000 in all
        // three groups.
        for (const int base : {100, 60, 0, 120})
            byBase << codtri(ws, {.mnovalegis = false,
                                  .mcm = exempt,
                                  .mbaseicms = base,
                                  .substtrib = true,
                                  .mapuraipi = assessesIpi,
                                  .mpercipi = ipiRate});
        return byBase.join(' ');
    };
    // Message and substitution stay the same throughout, so the groups differ by IPI alone: not
    // assessed, assessed with a rate, and assessed at a rate of 0.
    EXPECT_EQ(codes(false, 10), "010 020 030 000");
    EXPECT_EQ(codes(true, 10), "040 050 060 000");
    EXPECT_EQ(codes(true, 0), "070 080 090 000");
}

TEST(OriginDigit, TellsImportedFromForeignGoodsBoughtHere)
{
    EXPECT_EQ(originDigit("I") + originDigit("H") + originDigit("G") + originDigit("N") + originDigit(" "), "12200");
}

} // namespace
} // namespace korvel::test
