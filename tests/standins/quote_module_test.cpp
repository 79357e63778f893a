/*
 * Runs the quote program from login to exit by keystrokes, then judges it by what it left in the
 * store and in the print jobs. One test takes a lot into assembly, confirms it and undoes both
 * steps; the others print the assembly list and lot labels, and log events. Each menu key must
 * wait for the main window to be back, so every screen is closed before the next is opened. The
 * results are read after the exit code has been checked.
 */
#include "support/programs/running_program.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

/// Every stock figure of the kit's products, a line for each row.
QStringList stockOfTheKit(Store& store)
{
    QStringList lines;
    // The fixed order by product lets two snapshots be compared line by line; a change in any of
    // these figures makes the lists differ.
    for (const Row& row :
         store.rows("select i.CODPRO, i.QUANT, i.ESTESTRATE, i.QTDERESERV, i.QTDAMONTAR, i.QTDEMONTAG, i.QTDEAFATURAR,"
                    " p.QTFISCAL, p.QTREAL from ITEMFILEST i join PRODUTOCAD p on p.CODPRO = i.CODPRO"
                    " where i.FILIAL = '01' and i.CODPRO between '00031' and '00037' order by i.CODPRO")) {
        QStringList values;
        for (const auto& [column, value] : row.values())
            values << value.describe();
        lines << values.join('|');
    }
    return lines;
}

TEST(QuoteModuleExecutable, TheDemoLotGoesThroughTheWholeAssemblyByKeys)
{
    Store store;
    // Taken before the program starts, as the state to which the two reversals must bring the
    // stock back.
    const QStringList before = stockOfTheKit(store);
    RunningProgram quotes{"korvorca", store.folder()};
    quotes.expectWindow("Senhas").type("\ndemo\n\n");

    // Into assembly: the lot's quotes come marked.
    quotes.expectWindow("Orçamentos - Montagem de Conjuntos").press("alt+e");
    quotes.expectWindow("Entrada para Montagem").type("101\t\t\t\t\t\n");
    // The first box is answered with yes, the second is the notice that follows and is closed with
    // Return.
    quotes.expectAnotherWindow("Orçamento").press("s"); // "Confirma montagem?"
    quotes.expectAnotherWindow("Orçamento").press("Return");
    quotes.expectWindow("Entrada para Montagem").press("Escape");

    // The confirmation: mark, choose the employee, leave "Reserva Produto Acabado" ticked.
    quotes.expectWindow("Orçamentos - Montagem de Conjuntos").press("alt+c");
    // The space at the end marks the quote, Down picks an employee, and the last tabs pass the
    // ticked box without changing it.
    quotes.expectWindow("Confimar Montagem").type("101\t\t\t\t ").press("Tab").press("Down").type("\t\t\n");
    quotes.expectAnotherWindow("Orçamento").press("Return");
    quotes.expectWindow("Confimar Montagem").press("Escape");

    // Undone in reverse order: first the confirmation, then the assembly itself. Both screens take
    // the same keys, with a space to mark the quote.
    for (const auto& [key, caption] :
         {std::pair{"alt+o", "Estornar Confirmação de Montagem"}, std::pair{"alt+m", "Estornar Montagem"}}) {
        quotes.expectWindow("Orçamentos - Montagem de Conjuntos").press(key);
        quotes.expectWindow(caption).type("101\t\t\t\t \t\n");
        quotes.expectAnotherWindow("Orçamento").press("Return");
        quotes.expectWindow(caption).press("Escape");
    }
    quotes.expectWindow("Orçamentos - Montagem de Conjuntos").press("alt+s");
    ASSERT_EQ(quotes.exitCode(), 0);

    // The notes carry the quote's number padded to six digits, 1005 as 001005. Sorting by NUMORD
    // makes the expected order of the series fixed.
    const auto series = [&store](const char* table) {
        QStringList found;
        for (const Row& note :
             store.rows({QString{"select SERIE from %1 where NUMNOTA = '001005' order by NUMORD"}.arg(table)}))
            found << note.trimmed("SERIE");
        return found;
    };
    // The notes outlast the reversals: two exit and two entry notes remain, although the quote's
    // stage and the stock are back where they began.
    EXPECT_EQ(series("NFSAIDACAD"), QStringList({"OM1", "Y01"}));
    EXPECT_EQ(series("NFENTRACAD"), QStringList({"OC1", "X01"}));
    EXPECT_EQ(store.value("select SITMON from PEDICLICAD where NUMPED = 1005"), "0");
    EXPECT_EQ(stockOfTheKit(store), before);
}

TEST(QuoteModuleExecutable, PrintsTheAssemblyListOfALotAndTheLabelsOfANotesLots)
{
    Store store;
    // Puts the quote straight into the assembly stage, so the list has something to print without
    // going through the entry screen.
    store.run("update PEDICLICAD set SITMON = '1' where NUMPED = 1005");
    RunningProgram quotes{"korvorca", store.folder()};
    quotes.expectWindow("Senhas").type("\ndemo\n\n");

    quotes.expectWindow("Orçamentos - Montagem de Conjuntos").press("alt+r");
    quotes.expectWindow("Relatório de Montagem").type("101").press("alt+i");
    quotes.expectAnotherWindow("Orçamento").press("n"); // no reprint
    quotes.expectWindow("Relatório de Montagem").press("Escape");

    // The lots that note 9001 brought in, through the print option's output choice.
    quotes.expectWindow("Orçamentos - Montagem de Conjuntos").press("alt+l");
    quotes.expectWindow("Etiquetas de Lotes").type("9001").press("alt+i");
    // The title is matched as a pattern, so whatever stands before these words does not matter.
    quotes.expectWindow(".*Impressão de Etiquetas").press("alt+i");
    quotes.expectWindow("Etiquetas de Lotes").press("Escape");
    quotes.expectWindow("Orçamentos - Montagem de Conjuntos").press("alt+s");
    ASSERT_EQ(quotes.exitCode(), 0);

    const QStringList jobs = store.printJobs("PRN");
    // Stops here on any other number of jobs, since both are read by index below: the list first,
    // then the labels.
    ASSERT_EQ(jobs.size(), 2);
    EXPECT_THAT(jobs[0], HasText("Relatório de Montagem de Conjuntos"));
    EXPECT_THAT(jobs[0], HasText("Orçamento: 1005"));
    EXPECT_TRUE(jobs[1].startsWith("N\nS2\nD5\nZT\n"));
    EXPECT_THAT(jobs[1], HasText("A117,180,3,a,1,1,N,\"00028000001\""));
    EXPECT_THAT(jobs[1], HasText("A048,219,3,a,1,1,N,\"PB2411A "));
    // The list was printed once and the reprint declined, so one copy is counted.
    EXPECT_EQ(store.value("select VIAMONT from PEDICLICAD where NUMPED = 1005"), 1);
}

TEST(QuoteModuleExecutable, LogsAnEventOfAQuoteAndOfACreditSale)
{
    Store store;
    RunningProgram quotes{"korvorca", store.folder()};
    quotes.expectWindow("Senhas").type("\ndemo\n\n");
    // The first text of each pair is typed at the tick box: empty leaves it alone and logs an ORC
    // event, a space ticks it and logs a CRE one.
    for (const auto& [ticks, text] : {std::pair{"", "Orçamento impresso"}, {" ", "Crediário aprovado"}}) {
        quotes.expectWindow("Orçamentos - Montagem de Conjuntos").press("alt+v");
        quotes.expectWindow("Evento do Orçamento").type(QString{"1001\n"} + ticks + "\t" + text).press("alt+r");
        quotes.press("Escape");
    }
    quotes.expectWindow("Orçamentos - Montagem de Conjuntos").press("alt+s");
    ASSERT_EQ(quotes.exitCode(), 0);

    QStringList logged;
    // Descending order puts ORC before CRE, the order in which the events were entered.
    for (const Row& row : store.rows("select TIPO, NUMPED, CODCLIE, DESCRICAO from LOGORCAMENTO order by TIPO desc"))
        logged << row.trimmed("TIPO") + "|" + QString::number(row.integer("NUMPED")) + "|" +
                      QString::number(row.integer("CODCLIE")) + "|" + row.trimmed("DESCRICAO");
    // The customer 50101 was never typed; the log has it from the quote.
    EXPECT_EQ(logged, QStringList({"ORC|1001|50101|Orçamento impresso", "CRE|1001|50101|Crediário aprovado"}));
}

} // namespace
} // namespace korvel::test
