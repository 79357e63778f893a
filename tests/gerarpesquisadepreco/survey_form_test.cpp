/*
 * Drives the survey form against a test store and checks the rows it writes: one survey with four
 * compositions for each product that has none. Steps and expected prompts are queued first and
 * take effect when the form runs. The tests cover a full run, refusals, failing statements, events
 * served during a run and the end of the program in the middle of one.
 */
#include "gerarpesquisadepreco/survey_form.h"
#include "support/forms/form_driver.h"
#include "support/store/store_test.h"

#include <QThread>

namespace korvel::test {
namespace {

constexpr auto question = "Confirma processamento?";
constexpr auto success = "Pesquisa de preço criada com sucesso!";

class SurveyFormTest : public StoreTest {
protected:
    /// A date, Ok, and then Esc.
    void generate()
    {
        user.check([this] { form.txtDataValidade.focus(); }).type("300625").click("Ok").press(Qt::Key_Escape);
        form.run();
    }
    std::int64_t count(const QString& rows) { return store.value("select count(*) from " + rows).integer(); }

    const std::int64_t products = count("PRODUTOCAD");
    frmGerarPesquisaPreco form{ws};
    FormDriver user;
};

TEST_F(SurveyFormTest, WritesASurveyWithTheStandardCompositionsForEachProductThatHasNone)
{
    // With this window the typed year 25 is read as 2025, which the check of VALIDADE relies on.
    ws.program.yearWindow = 26;
    store.run("update PRODUTOCAD set CODFOR = 50201, PRECOCOMP = 9.875 where CODPRO = '00011'");
    store.run("update PRODUTOCAD set CODFOR = 50202, PRECOCOMP = null where CODPRO = '00012'");
    // Product 00013 already has a survey and must be passed over. The survey without a code must
    // hide no product, as a null inside a NOT IN list would by making the condition unknown.
    store.run("insert into PESQUISA (OID, CODIGOEXTERNO) values (90001, '00013'), (90002, null)");
    store.run("insert into TIPOPESQUISA (OID, VALOR) values (100000, 3)");

    prompts.expect(question, Answer::Yes);
    prompts.expect(success);
    user.click(form.ChkCustoUltComp);
    generate();

    Cursor surveys =
        store.rows("select * from PESQUISA where CODIGOEXTERNO in ('00011', '00012') order by CODIGOEXTERNO");
    EXPECT_EQ(surveys["RFORNECEDOR"], 50201);
    EXPECT_EQ(surveys["RFORMADEPAGAR"], 50502);
    EXPECT_EQ(surveys["VALORFORNECEDOR"], 9.875_d);
    EXPECT_EQ(surveys["QUANTIDADEMINIMA"], 1);
    EXPECT_EQ(surveys.dateTime("CRIADOEM"), (DateTime{Date{2025, 3, 10}, 14, 5, 9}));
    EXPECT_EQ(surveys.date("VALIDADE"), (Date{2025, 6, 30}));
    EXPECT_EQ(
        store.value({"select VALOR from COMPOSICAO where RPESQUISA = ? and RTIPOPESQUISA = 42001 and RCALCULO = 23045",
                     surveys["OID"]}),
        18);
    surveys.skip();
    EXPECT_EQ(surveys["RFORMADEPAGAR"], 50503); // the global one
    EXPECT_EQ(surveys["VALORFORNECEDOR"], 0);

    // The two surveys inserted above plus one for each product but 00013: 2 + (products - 1).
    EXPECT_EQ(count("PESQUISA"), products + 1);
    EXPECT_EQ(count("COMPOSICAO"), 4 * (products - 1));
    EXPECT_EQ(form.Olecontrol1.value(), products - 1);
    EXPECT_FALSE(form.cmdOk.isEnabled());
}

TEST_F(SurveyFormTest, WritesNothingWithoutADateAYesOrAProduct)
{
    prompts.expect("Data de validade é informação obrigatória!");
    prompts.expect(question, Answer::No);
    user.click("Ok").expectFocus(form.txtDataValidade);
    generate();
    EXPECT_EQ(count("PESQUISA"), 0);

    store.run("delete from PRODUTOCAD");
    prompts.expect(question, Answer::Yes);
    prompts.expect("Não existem produtos sem composição!");
    generate();
    EXPECT_TRUE(form.cmdOk.isEnabled());
}

TEST_F(SurveyFormTest, AFailureIsNoSuccessAndTheNextRunMakesUpForIt)
{
    const auto failAt = [&](const char* statement) {
        wiretap.fail(statement);
        prompts.expect(question, Answer::Yes);
        prompts.expect(statement);
        generate();
        EXPECT_TRUE(form.cmdOk.isEnabled());
    };
    failAt("TIPOPESQUISA_R");
    failAt("PRODUTOCAD");
    EXPECT_EQ(count("PESQUISA"), 0);
    // One statement fails, so one product is left out and the others are still written, each with
    // its four compositions. The next run adds just that product, which brings the counts to
    // products and 4 * products.
    failAt("PESQUISA (RFORNECEDOR");
    EXPECT_EQ(count("PESQUISA"), products - 1);
    EXPECT_EQ(count("COMPOSICAO"), 4 * (products - 1));

    prompts.expect(question, Answer::Yes);
    prompts.expect(success);
    generate();
    EXPECT_EQ(count("PESQUISA where VALORFORNECEDOR = 0"), products);
    EXPECT_EQ(count("COMPOSICAO"), 4 * products);
}

TEST_F(SurveyFormTest, ServesEventsDuringALongRunButCannotBeStartedAgain)
{
    int shownMeanwhile = 0;
    wiretap.before("into COMPOSICAO", [&] {
        // The zero timer fires only if the run serves events while it works. Pressing Ok and Alt+O
        // then must not ask again: just one question is expected.
        QTimer::singleShot(0, &form, [&] {
            shownMeanwhile = form.Olecontrol1.value();
            form.cmdOk.press();
            form.keyboard.push(Qt::ALT | Qt::Key_O);
        });
        QThread::msleep(150); // a slow server
    });
    // The failure leaves Ok enabled, so a key that had been kept would ask the question again.
    wiretap.fail("into COMPOSICAO");
    prompts.expect(question, Answer::Yes);
    prompts.expect("COMPOSICAO");
    generate();

    EXPECT_THAT(shownMeanwhile, testing::AllOf(testing::Ge(1), testing::Lt(products)));
    // The product whose composition failed keeps no survey either.
    EXPECT_EQ(count("PESQUISA"), products - 1);
}

TEST_F(SurveyFormTest, TheEndOfTheProgramStopsARunBetweenTwoProducts)
{
    // The end is raised while the first product's compositions are written, yet that product is
    // completed: 1 survey and 4 compositions. No Esc is queued, because the exception is what ends
    // the run.
    wiretap.before("into COMPOSICAO", [&] { guarded(ws, [] { throw EndProgram{1}; }); });
    prompts.expect(question, Answer::Yes);
    user.type("300625").click("Ok");
    EXPECT_THROW(form.run(), EndProgram);

    EXPECT_EQ(count("PESQUISA"), 1);
    EXPECT_EQ(count("COMPOSICAO"), 4);
}

} // namespace
} // namespace korvel::test
