/*
 * Starts the korvel program on a store of its own, works it by keystrokes from login to exit, and
 * then asks the store which state the new city belongs to.
 */
#include "support/programs/running_program.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

TEST(LookupHostExecutable, RegistersACityThatAStateLacksByKeys)
{
    Store store;
    RunningProgram menu{"korvel", store.folder()};
    menu.expectWindow("Senhas").type("\ndemo\n\n");
    menu.expectWindow("Menu").press("alt+b");
    menu.expectWindow("Buscas de Cadastro").type("202\t5102\t").press("alt+l").type("mg\tUberaba\t");
    menu.expectAnotherWindow("Korvel").press("s");
    menu.expectWindow("Cadastro de Cidades").type("\t34\tsp\t").press("alt+o");
    menu.expectAnotherWindow("Korvel").press("Return");
    menu.expectWindow("Buscas de Cadastro").press("Escape");
    menu.expectWindow("Menu").press("alt+s");
    ASSERT_EQ(menu.exitCode(), 0);

    // The search was for mg and the registration form was given sp, so SP proves the typed state
    // won.
    EXPECT_EQ(store
                  .value("select p.SIGLA from CIDADE_R c join PROVINCIA p on p.OID = c.RPROVINCIA"
                         " where c.NOME = 'Uberaba'")
                  .text(),
              "SP");
}

} // namespace
} // namespace korvel::test
