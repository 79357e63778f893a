/*
 * Runs the program korvel as a process of its own and works the summary of exit invoices through
 * its windows with keystrokes. The store is filled first: a RESA row in the FAT options says where
 * the report goes, and inserted invoices give it something to list. Then the program starts on the
 * store's folder, gets past the Senhas window, opens the filter from the menu and is closed again
 * with alt+s. What it did is judged afterwards from its exit code and, where that matters, from
 * the files in the folder.
 */
#include "fiscal/printing/print_options.h"
#include "support/programs/running_program.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

TEST(ExitSummaryExecutable, TheMenuOpensTheFilterAndTheScreenShowsTheReport)
{
    // The inner block destroys the option table and its desk before the program starts, so the
    // test holds neither of them while the program works on the folder.
    Store store;
    {
        Desk desk{store};
        OptionTable table{desk.ws, "FAT"};
        table.add("RESA", {.disp = "V"});
    }
    store.run({"insert into NFSAIDACAD (NUMORD, FILIAL, NUMNOTA, SERIE, DTEMIS, CODVEND, VALCONTAB) "
               "values (?, ?, ?, ?, ?, ?, ?)",
               7001, "01", "1001", "1", DateTime{Date{2025, 3, 1}}, "00003", Decimal{250}});

    // Lists the folder anew at each call. The first list is taken after the options are stored and
    // before the program starts, so a .dbf file made by the setup counts on both sides, while one
    // left behind by the viewer would show.
    const auto screenFiles = [&store] { return QDir{store.folder()}.entryList({"*.dbf"}, QDir::Files); };
    const QStringList before = screenFiles();

    RunningProgram menu{"korvel", store.folder()};
    menu.expectWindow("Senhas").type("\ndemo\n\n");
    menu.expectWindow("Menu").press("alt+u");
    // The first Tab leaves the branch blank. Seller 00009 is refused as the second Tab leaves its
    // box, and the focus stays there, which is why the next text begins with 00003 and no Tab.
    menu.expectWindow("Filtro -> Resumo de Saídas").type("\t00009\t");
    menu.expectAnotherWindow("Korvel").press("Return"); // "Código de vendedor inválido"
    menu.expectWindow("Filtro -> Resumo de Saídas").type("00003\t").press("alt+i");
    menu.expectWindow("Relatório em Vídeo").press("Escape");
    menu.expectWindow("Menu").press("alt+s");
    // A failed run ends the test here, since the comparison of files needs a program that has
    // closed down normally.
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

TEST(ExitSummaryExecutable, ACategoryRowChoosesCustomersByTheTreeOfTheirCategories)
{
    Store store;
    {
        Desk desk{store};
        OptionTable table{desk.ws, "FAT"};
        // The output goes to a file because its rows can still be read once the program has ended.
        table.add("RESA", {.disp = "A", .arqsaida = "resumo.txt"});
    }
    // Builders, with small ones below them, and retailers; each invoice's customer is in one of them or in none.
    const std::tuple<Oid, Oid, const char*> categories[] = {
        {990001, 2121, "Construtoras"}, {990002, 990001, "Pequeno porte"}, {990003, 2121, "Varejo"}};
    // A category is an ITEM row and a CATEGORIA row under the same OID, and RSUPER names its
    // parent: 990002 hangs below 990001, which hangs below 2121 beside 990003.
    for (const auto& [category, parent, name] : categories) {
        store.run({"insert into ITEM (OID, CID, NOME) values (?, 1, ?)", category, name});
        store.run({"insert into CATEGORIA (OID, RSUPER) values (?, ?)", category, parent});
    }
    const std::tuple<int, Oid, Oid> invoices[] = {
        {2001, 50101, 990003}, {2002, 50102, 990002}, {2003, 50103, 990001}, {2004, 50104, 7}};
    for (const auto& [number, customer, category] : invoices) {
        store.run({"insert into NFSAIDACAD (NUMORD, FILIAL, NUMNOTA, SERIE, DTEMIS, CODVEND, VALCONTAB, CODCLIE) "
                   "values (?, ?, ?, ?, ?, ?, ?, ?)",
                   number, "01", QString::number(number), "1", DateTime{Date{2025, 3, 1}}, "00003", Decimal{10},
                   customer});
        // The OID of the link is derived from the invoice number, 2001 giving 992001, which keeps
        // it clear of the categories at 990001 to 990003.
        store.run({"insert into CLASSIFICACAO (OID, RITEM, RCATEGORIA) values (?, ?, ?)", number + 990000, customer,
                   category});
    }

    RunningProgram menu{"korvel", store.folder()};
    menu.expectWindow("Senhas").type("\ndemo\n\n");
    menu.expectWindow("Menu").press("alt+u");
    // Past the seller, the dates, the customers, the value, the fiscal code and the operation type.
    menu.expectWindow("Filtro -> Resumo de Saídas").type("\t00003\t\t\t\t\t\t\tS\t");
    // Retailers by name, which leaves the other box off until the name box has the focus again; then the one
    // category below the builders.
    menu.expectWindow("Seleção de Categorias de Clientes")
        .type("Varejo\t")
        .press("shift+Tab")
        .press("Tab")
        .type("constru\t")
        .press("alt+o");
    menu.expectAnotherWindow("Korvel").press("Return"); // "2 itens selecionados"
    menu.expectWindow("Filtro -> Resumo de Saídas").press("alt+i");
    menu.expectAnotherWindow("Korvel").press("Return"); // "Resumo de Saídas gravado no arquivo resumo.txt: ..."
    menu.expectWindow("Menu").press("alt+s");
    ASSERT_EQ(menu.exitCode(), 0);

    QFile report{QDir{store.folder()}.filePath("resumo.txt")};
    ASSERT_TRUE(report.open(QFile::ReadOnly));
    const QByteArray text = report.readAll();
    EXPECT_TRUE(text.contains("2001") && text.contains("2002")) << text.toStdString();
    // The customer of 2003 is in the builders' category itself and that of 2004 in category 7.
    // Choosing the category below the builders must not bring in its parent's customers.
    EXPECT_FALSE(text.contains("2003") || text.contains("2004"));
}

} // namespace
} // namespace korvel::test
