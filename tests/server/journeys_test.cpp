#include "support/programs/running_program.h"
#include "support/store/row_lines.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

using Journey = std::function<void(RunningProgram& checkout)>;

struct CheckoutJourney {
    const char* name;
    Journey sell;
};

void PrintTo(const CheckoutJourney& journey, std::ostream* out)
{
    *out << journey.name;
}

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

const CheckoutJourney journeys[] = {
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

/// The invoices that the sale left in the store, and what it printed.
QString saleOn(Place place, const Journey& sell)
{
    Store store{Databases::Three, place, QDate::currentDate()};
    {
        RunningProgram checkout{"korvchec", store.folder()};
        workAShift(checkout, sell);
        EXPECT_EQ(checkout.exitCode(), 0);
    }
    EXPECT_EQ(store.value("select count(*) from VENDASSCAD where SITUACAO = '5'"), 1);
    EXPECT_THAT(QDir{store.folder()}.entryList({"*.OCOR"}), testing::IsEmpty());
    const Cursor invoices = store.rows("select NUMNOTA, SERIE, TPO, VALCONTAB, BASEICM, VALICM, VALFRETE, FLAGEMIT"
                                       " from NFSAIDACAD order by NUMORD");
    EXPECT_FALSE(invoices.isEmpty());
    QString recorded;
    for (const std::string& line : lines(invoices))
        recorded += QString::fromStdString(line) + '\n';
    return recorded + store.printed("CHK1") + store.printed("BOL1");
}

class ServerJourneyTest : public testing::TestWithParam<CheckoutJourney> {};

TEST_P(ServerJourneyTest, RecordsAndPrintsWhatTheEmbeddedStoreDoes)
{
    KORVEL_REQUIRE_TEST_SERVER();
    EXPECT_EQ(saleOn(Place::Server, GetParam().sell), saleOn(Place::Embedded, GetParam().sell));
}

INSTANTIATE_TEST_SUITE_P(Checkout, ServerJourneyTest, testing::ValuesIn(journeys),
                         [](const auto& each) { return each.param.name; });

TEST(ServerSurveyJourney, SurveysEveryProductOnce)
{
    KORVEL_REQUIRE_TEST_SERVER();
    Store store{Databases::Three, Place::Server};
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
    EXPECT_THAT(QDir{store.folder()}.entryList({"*.OCOR"}), testing::IsEmpty());
}

} // namespace
} // namespace korvel::test
