/*
 * Plays a supervisor at the password dialog and checks what gets released, against the demo store.
 * A test first queues the messages it expects in prompts and the keystrokes in user, then calls
 * Zozezova or releasePendencies, which opens the dialog, consumes that script and answers with the
 * supervisor's code, or with an empty text when nothing is released. The last two tests pass by
 * the dialog and call decideRelease on a supervisor's row. The dialog keeps its row in the area
 * curSenh of the shared ws, so a second call in one test meets what the first left there.
 */
#include "shell/release/release.h"
#include "shell/release/release_rules.h"
#include "support/forms/form_driver.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

using enum ReleaseKind;

// In the demo store "super" (001) may release everything, "nada" (002) nothing, and "desc" (003) discounts.
class ReleaseTest : public StoreTest {
protected:
    FormDriver user;
};

TEST_F(ReleaseTest, AsksUntilAPasswordHasTheFlag)
{
    prompts.expect("Senha Inválida.");
    prompts.expect("Senha não possui autorização\rpara a operação desejada.");
    user.expectForm("Diálogo de Permissão").type("x'--\n").expectFocus("Senha");
    user.type("desc\n").expectFocus("Senha").expectText("Lúcia Ferraz Campos");
    // No Enter follows "super": its name must appear as soon as the word is typed, before Alt+O is
    // pressed.
    user.type("super").expectText("Helena Martins Couto").press(Qt::ALT | Qt::Key_O);

    EXPECT_EQ(Zozezova(ws, TPLIBEMIS), "001");
    EXPECT_EQ(ws.areas["curSenh"].trimmed("CODSEN"), "001");
    // The row stays open for the caller to read the code from, but the password in it has been
    // blanked.
    EXPECT_EQ(ws.areas["curSenh"].trimmed("SENHA"), "");
}

TEST_F(ReleaseTest, OnlyOkAfterTheLastPasswordWasGoodReleases)
{
    user.click("Ok");
    EXPECT_EQ(Zozezova(ws, TPLIBDESC), "") << "no password";

    user.type("desc\n").press(Qt::Key_Escape);
    EXPECT_EQ(Zozezova(ws, TPLIBDESC), "") << "cancelled";

    // Emptying the box checks nothing anew, so the last password checked, "desc", still counts.
    user.type("desc\n").press(Qt::Key_Up).press(Qt::Key_Delete).click("Ok");
    EXPECT_EQ(Zozezova(ws, TPLIBDESC), "003") << "emptied after it was accepted";

    prompts.expect("Senha Inválida.");
    // Here the last password checked is "zz", which cancels the earlier acceptance of "desc"; the
    // empty box then releases nothing.
    user.type("desc\n").press(Qt::Key_Up).type("zz\n").press(Qt::Key_Delete).click("Ok");
    EXPECT_EQ(Zozezova(ws, TPLIBDESC), "") << "emptied after a wrong one";
}

TEST_F(ReleaseTest, AFailedLookUpIsNotAnsweredByTheLastSupervisor)
{
    user.type("desc").click("Ok");
    ASSERT_EQ(Zozezova(ws, TPLIBDESC), "003");

    // curSenh still holds 003 from the call above. If the failed query left that row in place, Ok
    // would release in the name of a supervisor who typed nothing this time.
    wiretap.fail("SENHVENCAD");
    prompts.expect("SENHVENCAD");
    prompts.expect("Senha Inválida.");
    user.type("any").click("Ok").expectFocus("Senha").press(Qt::Key_Delete).click("Ok");
    EXPECT_EQ(Zozezova(ws, TPLIBDESC), "");
    EXPECT_FALSE(ws.areas.isOpen("curSenh"));
}

TEST_F(ReleaseTest, ListsThePendenciesAndReleasesThoseThatThePasswordMay)
{
    CurSenha(ws).append({{"TModulo", "Estoque"}, {"TMensagem", "Produto 00011 sem saldo"}, {"tCor", 2}});
    CurSenha(ws).append({{"TModulo", "Desconto"}, {"TMensagem", "Desconto de 12% no item 2"}, {"tCor", 1}});
    prompts.expect("Senha não possui autorização para:\rLiberar pendência de Estoque");
    user.expectText("Produto 00011 sem saldo").check([&] {
        const Grid& grid = user.grid();
        EXPECT_FALSE(grid.selectionModel()->hasSelection());
        EXPECT_EQ(grid.colors(grid.cursor()->row(1), 0).text, Qt::blue);
        EXPECT_EQ(grid.colors(grid.cursor()->row(2), 0).text, Qt::red);
    });
    user.type("desc\n").type("\n");

    // "desc" may grant 4 and 3 but not 2, the stock pendency, which the message refuses. The rest
    // is released all the same, and the list is emptied for the next caller.
    const Release release = releasePendencies(ws, "432");
    EXPECT_EQ(release.supervisor, "003");
    EXPECT_EQ(release.cLiberado, "DG");
    EXPECT_EQ(CurSenha(ws).rowCount(), 0);
}

TEST_F(ReleaseTest, EachPendencyDigitHasItsFlagLetterAndRefusal)
{
    const auto decide = [&](const char* password, const char* digits) {
        return decideRelease(supervisorsWithPassword(ws, password), TPLIBFORM, digits);
    };
    // The letters come in the order of the digits 1 to 6, whatever order they are passed in: 1 is
    // F, 2 E, 3 D, 4 G, 5 H and 6 M.
    EXPECT_EQ(decide("super", "654321").letters, "FEDGHM");
    EXPECT_EQ(decide("super", "").letters, "F");
    EXPECT_FALSE(decide("super", "7").isReleased);
    EXPECT_EQ(decide("super", "7").refusal, "");
    EXPECT_EQ(decide("nada", "123456").refusal,
              "Senha não possui autorização para:\rLiberar pendência de Forma de Pagamento"
              "\rLiberar pendência de Estoque\rLiberar pendência de Desconto\rLiberar pendência de Desconto"
              "\rLiberar pendência de tipo de documento\rLiberar pendência de Markup Mínimo");

    // Only a capital S grants. Digits 2 and 6 now give E and M, while the small s in LIBDESC
    // leaves 3 and 4 refused.
    store.run("update SENHVENCAD set LIBQUANT = 'S', LIBMARKMIN = 'S', LIBDESC = 's' where CODSEN = '002'");
    EXPECT_EQ(decide("nada", "123456").letters, "EM");
}

TEST_F(ReleaseTest, EachKindHasAFlagOfItsOwn)
{
    const Cursor nobody = supervisorsWithPassword(ws, "nada");
    std::map<int, QString> flagOfKind;
    for (const Column& flag : nobody.columns()) {
        if (!flag.name.startsWith("LIB"))
            continue;
        // Each flag is set on a fresh copy of the row without rights, so whatever is released is
        // owed to that flag alone.
        Cursor supervisor = nobody;
        supervisor.set(flag.name, "S");
        std::vector<int> kinds;
        // The range runs past both ends of the kinds in use, so a flag that also released an
        // unknown number would be caught.
        for (int kind = -1; kind <= 40; ++kind)
            if (decideRelease(supervisor, ReleaseKind{kind}, {}).isReleased)
                kinds.push_back(kind);
        // Retroactive notes have a dialog of their own.
        ASSERT_EQ(kinds.size(), flag.name == "LIBNFRETRO" ? 0u : 1u) << flag.name.toStdString();
        for (const int kind : kinds)
            flagOfKind[kind] = flag.name;
    }
    // The map is keyed by kind: two flags for the same kind would overwrite each other and leave
    // fewer than 34 entries.
    EXPECT_EQ(flagOfKind.size(), 34u);
    EXPECT_EQ(flagOfKind[6], "LIBEMISNF");
    EXPECT_EQ(flagOfKind[19], "LIBECF");
}

} // namespace
} // namespace korvel::test
