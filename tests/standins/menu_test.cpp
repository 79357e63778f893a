#include "support/programs/running_program.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

TEST(MenuExecutable, ComesBackAfterAMissingProgramAndEndsWithItsSession)
{
    Store store;
    // A quote module that cannot be started, found before the real one: the error comes back to the menu.
    QFile broken{store.folder() + "/korvorca"};
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("#!/no/such/interpreter\n");
    broken.close();
    broken.setPermissions(broken.permissions() | QFileDevice::ExeOwner);
    RunningProgram menu{"korvel", store.folder()};
    menu.expectWindow("Senhas").type("\ndemo\n\n");
    menu.expectWindow("Menu").press("alt+o");
    menu.expectWindow(" Tabela de Ocorr.*").press("Return");
    menu.expectWindow("Korvel").press("s"); // "Voltar para o Menu?"
    menu.expectWindow("Menu").press("alt+s");
    ASSERT_EQ(menu.exitCode(), 0);

    EXPECT_EQ(store.value("select count(*) from SESSAODEUSO where SITUACAO = 3 and TERMINO is not null"), 1);
    EXPECT_EQ(store.value("select count(*) from SESSAOAPLICATIVO where TERMINO is null"), 0);
}

} // namespace
} // namespace korvel::test
