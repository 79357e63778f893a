/*
 * Runs the built program against a store, once through the password window and once with arguments
 * that take its place, and checks the rows left behind. The second survey with the same date must
 * leave the counts as they were, and both runs must close their sessions.
 */
#include "support/programs/running_program.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

constexpr auto executable = "gerarpesquisadepreco";
// The pattern allows the ç one or two places, its length in Latin-1 and in UTF-8.
constexpr auto form = "Gerar Pesquisa de Pre.{1,2}o";
constexpr auto box = "Ferramenta - Gerar Pesquisa de Pre.{1,2}o";

void generateAndLeave(RunningProgram& survey)
{
    survey.expectWindow(form).type("311230").press("alt+o");
    survey.expectWindow(box).press("s");
    // The closing message has the same title as the question, so it must be awaited as another
    // window.
    survey.expectAnotherWindow(box).press("Return");
    survey.expectWindow(form).press("alt+c");
    EXPECT_EQ(survey.exitCode(), 0);
}

TEST(SurveyExecutable, SurveysEveryProductOnceAndClosesItsSessions)
{
    Store store;
    const std::int64_t products = store.value("select count(*) from PRODUTOCAD").integer();
    const auto expectSurveys = [&] {
        EXPECT_EQ(store.value({"select count(*) from PESQUISA where VALIDADE = ?", Date{2030, 12, 31}}), products);
        EXPECT_EQ(store.value("select count(*) from COMPOSICAO"), 4 * products);
    };

    RunningProgram first{executable, store.folder()};
    first.expectWindow("Senhas").type("\nwrong\n\n");
    first.expectWindow(box).press("Return");
    first.expectWindow("Senhas").type("\ndemo\n\n");
    generateAndLeave(first);
    expectSurveys();

    RunningProgram second{executable, store.folder(), {"S", "demo"}};
    second.expectWindow(form);
    EXPECT_TRUE(second.commandLine().contains(executable));
    // The length is given because the text begins with a NUL, the separator of arguments, which
    // would end an ordinary C string at once.
    EXPECT_FALSE(second.commandLine().contains(QByteArrayView{"\0demo", 5}));
    generateAndLeave(second);
    expectSurveys();

    EXPECT_EQ(store.value("select count(*) from SESSAODEUSO where SITUACAO = 3 and TERMINO is not null"), 2);
    EXPECT_EQ(store.value("select count(*) from SESSAOAPLICATIVO where TERMINO is null"), 0);
    EXPECT_THAT(QDir{store.folder()}.entryList({"*.OCOR"}), testing::IsEmpty());
}

} // namespace
} // namespace korvel::test
