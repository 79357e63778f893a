#include "support/journeys/journeys.h"

#include "support/store/row_lines.h"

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
    const QString screen = "Or.{1,2}amento " + budget + ": ";
    checkout.expectWindow(screen + "mercadorias").press("F2");
    checkout.expectWindow(screen + "documentos").press("F2");
    checkout.expectWindow(screen + "resumo").press("F2").type(QString{invoices, QChar{'\n'}});
}

/// The occurrence log of the day tells what went wrong.
void expectNoOccurrences(const Store& store)
{
    for (const QFileInfo& log : QDir{store.folder()}.entryInfoList({"*.OCOR"})) {
        QFile file{log.filePath()};
        EXPECT_FALSE(file.open(QFile::ReadOnly)) << fromWindows1252(file.readAll()).toStdString();
    }
}

} // namespace

void PrintTo(const CheckoutJourney& journey, std::ostream* out)
{
    *out << journey.name;
}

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
        RunningProgram checkout{"korvchec", store.folder()};
        workAShift(checkout, sell);
        EXPECT_EQ(checkout.exitCode(), 0);
    }
    EXPECT_EQ(store.value("select count(*) from VENDASSCAD where SITUACAO = '5'"), 1);
    expectNoOccurrences(store);
    const Cursor invoices = store.rows("select NUMNOTA, SERIE, TPO, VALCONTAB, BASEICM, VALICM, VALFRETE, FLAGEMIT"
                                       " from NFSAIDACAD order by NUMORD");
    EXPECT_FALSE(invoices.isEmpty());
    QString recorded;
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
        survey.expectWindow("Gerar Pesquisa de Pre.{1,2}o").type("311230").press("alt+o");
        survey.expectWindow("Ferramenta - Gerar Pesquisa de Pre.{1,2}o").press("s");
        survey.expectAnotherWindow("Ferramenta - Gerar Pesquisa de Pre.{1,2}o").press("Return");
        survey.expectWindow("Gerar Pesquisa de Pre.{1,2}o").press("alt+c");
        EXPECT_EQ(survey.exitCode(), 0);
    }
    const Value products = store.value("select count(*) from PRODUTOCAD");
    EXPECT_EQ(store.value({"select count(*) from PESQUISA where VALIDADE = ?", Date{2030, 12, 31}}), products);
    EXPECT_EQ(store.value("select count(*) from COMPOSICAO"), 4 * products.integer());
    EXPECT_EQ(store.value("select count(*) from SESSAOAPLICATIVO where TERMINO is null"), 0);
    expectNoOccurrences(store);
}

} // namespace korvel::test
