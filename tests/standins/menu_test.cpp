#include "support/programs/running_program.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

TEST(MenuExecutable, ComesBackAfterAMissingProgramAndEndsWithItsSession)
{
    Store store;
    RunningProgram menu{"korvel", store.folder()};
    menu.expectWindow("Senhas").type("\ndemo\n\n");
    // No screen answers to this name here: the error comes back to the menu.
    menu.expectWindow("Menu").press("alt+p");
    menu.expectWindow(" Tabela de Ocorr.*").press("Return");
    menu.expectWindow("Korvel").press("s"); // "Voltar para o Menu?"
    menu.expectWindow("Menu").press("alt+s");
    ASSERT_EQ(menu.exitCode(), 0);

    EXPECT_EQ(store.value("select count(*) from SESSAODEUSO where SITUACAO = 3 and TERMINO is not null"), 1);
    EXPECT_EQ(store.value("select count(*) from SESSAOAPLICATIVO where TERMINO is null"), 0);
}

} // namespace
} // namespace korvel::test
