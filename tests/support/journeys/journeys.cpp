/*
 * Drives the built programs by keyboard through a cashier's shift, a price survey and an entry
 * note, then checks what they left in the store. A journey is just the sale inside a shift, so one
 * login and closing serves all of them on whichever kind of store the caller names. Every run
 * makes a new store and starts its program in that store's folder. A failed step turns the later
 * ones into no-ops, so the first failure reported is the one to read.
 */
#include "support/journeys/journeys.h"

#include "support/store/row_lines.h"

#include <QElapsedTimer>
#include <QThread>

namespace korvel::test {
namespace {

/// From the login to the end of the day, with one sale in between.
void workAShift(RunningProgram& checkout, const Journey& sell)
{
    checkout.expectWindow("Senhas").type("CAIXA\ndemo\n\n");
    checkout.expectWindow("Caixa").type("\n");
    sell(checkout);
    checkout.expectWindow("Nova venda").press("F12");
}

/// The summary's confirmation, and No to printing each invoice again, typed before the questions show.
void confirmBudget(RunningProgram& checkout, const QString& budget, int invoices)
{
    // The captions are search patterns: the ç may count as one character or as the two bytes of
    // its UTF-8 form, and .{1,2} accepts both.
    const QString screen = "Or.{1,2}amento " + budget + ": ";
    checkout.expectWindow(screen + "mercadorias").press("F2");
    checkout.expectWindow(screen + "documentos").press("F2");
    // One Enter for each invoice: 2 types two of them, and 0 types an empty text.
    checkout.expectWindow(screen + "resumo").press("F2").type(QString{invoices, QChar{'\n'}});
}

/// The occurrence log of the day tells what went wrong.
void expectNoOccurrences(const Store& store)
{
    for (const QFileInfo& log : QDir{store.folder()}.entryInfoList({"*.OCOR"})) {
        QFile file{log.filePath()};
        // A log that opens is itself the failure, and its text, decoded from Windows-1252, becomes
        // the message.
        EXPECT_FALSE(file.open(QFile::ReadOnly)) << fromWindows1252(file.readAll()).toStdString();
    }
}

} // namespace

void PrintTo(const CheckoutJourney& journey, std::ostream* out)
{
    *out << journey.name;
}

// The extern declaration in the header gives this const list external linkage; without it the list
// would be private to this source.
const std::vector<CheckoutJourney> checkoutJourneys{
    {"CounterSale",
     [](RunningProgram& checkout) {
         checkout.expectWindow("Nova venda").press("F5");
         checkout.expectWindow("Venda de balc.*").type("11\n2\n12\n3\n").press("F2");
         checkout.expectWindow("Pagamento").type("100\n\n\n");
     }},
    {"BudgetSale",
     [](RunningProgram& checkout) {
         checkout.expectWindow("Nova venda").press("F6");
         checkout.expectWindow("Venda de or.{1,2}amento").type("1002").press("F2");
         confirmBudget(checkout, "1002", 2);
     }},
    {"ManualNote",
     [](RunningProgram& checkout) {
         checkout.expectWindow("Nova venda").press("F7");
         checkout.expectWindow("Check-Out de Nota Manual").type("1001\n123\n").press("alt+o");
         // A note written by hand is not printed.
         confirmBudget(checkout, "1001", 0);
     }},
};

QString saleOn(Place place, const Journey& sell)
{
    Store store{Databases::Three, place, QDate::currentDate()};
    {
        // The block destroys the program and its display before the store is read, even when a
        // step has failed and the program still runs.
        RunningProgram checkout{"korvchec", store.folder()};
        workAShift(checkout, sell);
        EXPECT_EQ(checkout.exitCode(), 0);
    }
    EXPECT_EQ(store.value("select count(*) from VENDASSCAD where SITUACAO = '5'"), 1);
    expectNoOccurrences(store);
    const Cursor invoices = store.rows("select NUMNOTA, SERIE, TPO, VALCONTAB, BASEICM, VALICM, VALFRETE, FLAGEMIT"
                                       " from NFSAIDACAD order by NUMORD");
    // Without this, a shift that recorded no invoice would just return a text with no invoice
    // lines.
    EXPECT_FALSE(invoices.isEmpty());
    QString recorded;
    // Each row becomes one line with its columns joined by "|". NUMORD fixes the order of the
    // rows, so that texts from different stores can be compared.
    for (const std::string& line : lines(invoices))
        recorded += QString::fromStdString(line) + '\n';
    return recorded + store.printed("CHK1") + store.printed("BOL1");
}

void surveyEveryProduct(Place place)
{
    Store store{Databases::Three, place};
    {
        RunningProgram survey{"gerarpesquisadepreco", store.folder()};
        survey.expectWindow("Senhas").type("\ndemo\n\n");
        // Day, month and two-digit year: 311230 must come back below as a VALIDADE of 2030-12-31.
        survey.expectWindow("Gerar Pesquisa de Pre.{1,2}o").type("311230").press("alt+o");
        survey.expectWindow("Ferramenta - Gerar Pesquisa de Pre.{1,2}o").press("s");
        // The second box has the same caption as the first, so a plain expectWindow could pick the
        // first again while it is still closing.
        survey.expectAnotherWindow("Ferramenta - Gerar Pesquisa de Pre.{1,2}o").press("Return");
        survey.expectWindow("Gerar Pesquisa de Pre.{1,2}o").press("alt+c");
        EXPECT_EQ(survey.exitCode(), 0);
    }
    const Value products = store.value("select count(*) from PRODUTOCAD");
    EXPECT_EQ(store.value({"select count(*) from PESQUISA where VALIDADE = ?", Date{2030, 12, 31}}), products);
    // Four rows for each product, so 10 products would need 40.
    EXPECT_EQ(store.value("select count(*) from COMPOSICAO"), 4 * products.integer());
    EXPECT_EQ(store.value("select count(*) from SESSAOAPLICATIVO where TERMINO is null"), 0);
    expectNoOccurrences(store);
}

namespace {

/// Waits up to ten seconds for the program to have written or removed what the count counts.
bool waitForCount(Store& store, const char* count, std::int64_t expected)
{
    // Asks every 100 ms. After the time limit the count is read once more, and that last reading
    // decides the result.
    QElapsedTimer waited;
    waited.start();
    while (store.value(count).integer() != expected && waited.elapsed() < 10000)
        QThread::msleep(100);
    return store.value(count).integer() == expected;
}

} // namespace

void receiveTheHammers(Place place)
{
    Store store{Databases::Three, place};
    const auto received = [&store] {
        return store.value("select QUANTREC from ITEMFORCAD where NUMPED = 501").number();
    };
    const auto stock = [&store] {
        return store.value("select QUANT from ITEMFILEST where CODPRO = '00040' and FILIAL = '01'").number();
    };
    // Taken before the program starts, so that the checks measure the change and not the seeded
    // quantity.
    const Decimal before = stock();
    RunningProgram menu{"korvel", store.folder()};
    menu.expectWindow("Senhas").type("\ndemo\n\n");
    menu.expectWindow("Menu").press("alt+e");
    // From the branch over the header to the order, the note's number, and past the service order to the item.
    menu.expectWindow("Nota Fiscal de Entrada")
        .type("01\n\n\n\t\n\n\n\n\n\n\n")
        .press("ctrl+a")
        .type("501\n779\n\t\t\t\t40\nUN\n12\n35\n")
        .press("F5")
        .press("F6");
    // A key press returns once it is sent, not once the program has acted on it, so the plain
    // reads below must wait for this row.
    EXPECT_TRUE(waitForCount(store, "select count(*) from CONTAAPAGAR", 1));
    menu.expectAnotherWindow("Vantrel - .*").press("Return"); // "Nota gravada."
    const Cursor note = store.rows("select VALCONTAB, CONDPAG, ATUALIZ from NFENTRACAD");
    // 420 is the 12 units typed above times their price of 35.
    EXPECT_EQ(lines(note), std::vector<std::string>{"420|50503|1"});
    EXPECT_EQ(received(), 12);
    EXPECT_EQ(stock(), before + 12);

    menu.expectWindow("Nota Fiscal de Entrada").press("F7");
    // The program is still running here, so the removal has to be polled for as well.
    EXPECT_TRUE(waitForCount(store, "select count(*) from NFENTRACAD", 0));
    // Taking back commits the company's books before the back office's, where the payable is.
    EXPECT_TRUE(waitForCount(store, "select count(*) from CONTAAPAGAR", 0));
    EXPECT_EQ(received(), 0);
    EXPECT_EQ(stock(), before);
    menu.press("Escape").expectAnotherWindow("Vantrel - .*").press("s"); // "Abandonar a nota digitada?"
    menu.expectWindow("Menu").press("alt+s");
    EXPECT_EQ(menu.exitCode(), 0);
    expectNoOccurrences(store);
}

} // namespace korvel::test
