#include "fiscal/printing/print_options.h"
#include "support/programs/running_program.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

TEST(ExitSummaryExecutable, TheMenuOpensTheFilterAndTheScreenShowsTheReport)
{
    Store store;
    {
        Desk desk{store};
        OptionTable table{desk.ws, "FAT"};
        table.add("RESA", {.disp = "V"});
    }
    store.run({"insert into NFSAIDACAD (NUMORD, FILIAL, NUMNOTA, SERIE, DTEMIS, CODVEND, VALCONTAB) "
               "values (?, ?, ?, ?, ?, ?, ?)",
               7001, "01", "1001", "1", DateTime{Date{2025, 3, 1}}, "00003", Decimal{250}});

    const auto screenFiles = [&store] { return QDir{store.folder()}.entryList({"*.dbf"}, QDir::Files); };
    const QStringList before = screenFiles();

    RunningProgram menu{"korvel", store.folder()};
    menu.expectWindow("Senhas").type("\ndemo\n\n");
    menu.expectWindow("Menu").press("alt+u");
    menu.expectWindow("Filtro -> Resumo de Saídas").type("\t00009\t");
    menu.expectAnotherWindow("Korvel").press("Return"); // "Código de vendedor inválido"
    menu.expectWindow("Filtro -> Resumo de Saídas").type("00003\t").press("alt+i");
    menu.expectWindow("Relatório em Vídeo").press("Escape");
    menu.expectWindow("Menu").press("alt+s");
    ASSERT_EQ(menu.exitCode(), 0);
    EXPECT_EQ(screenFiles(), before);
}

TEST(ExitSummaryExecutable, ACustomerRowOpensTheChoiceOfCustomers)
{
    Store store;
    {
        Desk desk{store};
        OptionTable table{desk.ws, "FAT"};
        table.add("RESA", {.disp = "V"});
    }
    store.run({"insert into NFSAIDACAD (NUMORD, FILIAL, NUMNOTA, SERIE, DTEMIS, CODVEND, VALCONTAB, CODCLIE) "
               "values (?, ?, ?, ?, ?, ?, ?, ?)",
               7001, "01", "1001", "1", DateTime{Date{2025, 3, 1}}, "00003", Decimal{250}, 50101});

    RunningProgram menu{"korvel", store.folder()};
    menu.expectWindow("Senhas").type("\ndemo\n\n");
    menu.expectWindow("Menu").press("alt+u");
    // The keyboard confirms each box with Tab here.
    menu.expectWindow("Filtro -> Resumo de Saídas").type("\t00003\t\t\tS\t");
    menu.expectWindow("Seleção de Clientes").type("Maria\t").press("alt+o");
    menu.expectAnotherWindow("Korvel").press("Return"); // "1 item selecionado"
    menu.expectWindow("Filtro -> Resumo de Saídas").press("alt+i");
    menu.expectWindow("Relatório em Vídeo").press("Escape");
    menu.expectWindow("Menu").press("alt+s");
    EXPECT_EQ(menu.exitCode(), 0);
}

} // namespace
} // namespace korvel::test
