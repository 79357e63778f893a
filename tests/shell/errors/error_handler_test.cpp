/*
 * Provokes faults and checks how RotErro() answers them: by going on, by asking for a retry, or by
 * throwing Unwind with the call level to return to. Some tests run a whole program with a form
 * that divides by zero; the others put Frame objects on the stack and call the handler directly.
 * Those frames supply the program and procedure names that the handler reports, and they count
 * only while they are in scope. Further evidence comes from the prompts, the occurrence log, the
 * failure counter and the printed output.
 */
#include "datalayer/printers.h"
#include "shell/access/sessions.h"
#include "shell/back_office_test.h"
#include "shell/errors/error_handler.h"

namespace korvel::test {
namespace {

using testing::Not;

constexpr auto backToTheMenu = "Voltar para o Menu?";

class ErrorHandlerTest : public BackOfficeTest {
protected:
    /// A form whose OK divides by zero.
    void runFaultyForm()
    {
        tformmov form{ws, "Rateio", "frmRateio"};
        arrange(form, form.buttons());
        form.nomeprogramador = "Joana";
        // The assignment is completed only if the handler goes on, and the quotient is then 0.
        // When the handler unwinds, share is not touched.
        form.Tbuttonok1.onClick = [this] { share = Decimal{10} / 0; };
        form.run();
    }
    Recovery handle(ErrorCode code) { return RotErro(ws, {code, "Falha"}); }
    /// 0 when the handler returns.
    int levelAfter(ErrorCode code)
    {
        // Catches nothing but Unwind, so another kind of exception still fails the test.
        try {
            handle(code);
            return 0;
        } catch (const Unwind& unwind) {
            return unwind.level;
        }
    }

    // Empty until the faulty assignment has been completed, which tells a fault that was passed
    // over from one that was unwound.
    std::optional<Decimal> share;
};

TEST_F(ErrorHandlerTest, AFaultIsShownAndLoggedAndNoGoesOn)
{
    prompts.expect("Função.....:   FRMRATEIO\rMensagem...:   ");
    prompts.expect(backToTheMenu, Answer::No);
    // After the answer No the form is still there and usable, so it has to be closed with Escape.
    user.click("OK").expectForm("Rateio").press(Qt::Key_Escape);

    EXPECT_EQ(run([&] { runFaultyForm(); }), 0);
    EXPECT_EQ(share, 0);
    EXPECT_EQ(ws.failures, 1);
    EXPECT_THAT(prompts.shown.at(0).title, HasText(" Tabela de Ocorrência"));
    // The log numbers the call levels from the main program, 01, and lists the innermost first. It
    // also names variables and open areas.
    for (const char* text : {"Nº da ocorrência: 1307", "03 - PROCEDURE FRMRATEIO", "02 - KVINIC", "01 - FERRAMENTA",
                             "m_sUsuario", "tipoper"})
        EXPECT_THAT(occurrences(), HasText(text));
    // "demo" is the password that run() logs in with, and it must not reach the log.
    EXPECT_THAT(occurrences(), Not(HasText("demo")));
}

TEST_F(ErrorHandlerTest, TheBoxNamesTheProgramThatWasRunningAndTheProcedureInIt)
{
    using enum CallLevel::Kind;
    // The last Program level gives the program, without its folder and in capitals, and a
    // Procedure after it gives the procedure. With no Program level, as in the third case, the
    // outermost level stands in for it. A null procedure means that the box has no such line.
    const struct {
        std::vector<std::pair<QString, CallLevel::Kind>> levels;
        const char* program;
        const char* procedure;
    } cases[] = {
        {{{"korvel", Program}, {"korvelii\\KorwSaid", Program}}, "KORWSAID", nullptr},
        {{{"korvel", Program}, {"kvinic", Program}, {"fCalcular", Procedure}}, "KVINIC", "FCALCULAR"},
        {{{"ckocheck", Procedure}, {"GravNota", Procedure}}, "CKOCHECK", "GRAVNOTA"},
    };
    for (const auto& [levels, program, procedure] : cases) {
        // A deque builds the frames in place and does not move them as it grows. They go at the
        // end of the pass, so the next case starts with no levels of this one.
        std::deque<Frame> frames;
        for (const auto& [name, kind] : levels)
            frames.emplace_back(ws, name, kind);
        prompts.expect(QString{"Programa...:   %1     Linha: "}.arg(program));
        prompts.expect(backToTheMenu, Answer::No);
        EXPECT_EQ(handle(ErrorCode::Unexpected), Recovery::GoOn);

        // The question about the menu is the last prompt, so the box is the one before it.
        const QString box = prompts.shown.at(prompts.shown.size() - 2).text;
        if (procedure) {
            EXPECT_THAT(box, HasText(QString{"\rFunção.....:   "} + procedure + '\r'));
        } else {
            EXPECT_THAT(box, Not(HasText("Função")));
        }
        EXPECT_THAT(box, Not(HasText(".CPP")));
    }
}

TEST_F(ErrorHandlerTest, YesClosesTheFormsAndTheSession)
{
    prompts.expect("Programa...:   ");
    prompts.expect(backToTheMenu, Answer::Yes);
    user.click("OK");

    // Yes abandons the form in the middle of its click: the program ends with 1 and closes its
    // session, and the assignment never happens.
    EXPECT_EQ(run([&] { runFaultyForm(); }), 1);
    EXPECT_EQ(share, std::nullopt);
    EXPECT_EQ(sessions(sessionEnded), 1);
}

TEST_F(ErrorHandlerTest, TheHotKeysWorkOverAModalForm)
{
    // The keys are pressed while the form runs its own modal loop, so they have to be caught above
    // it.
    user.press(Qt::CTRL | Qt::Key_F10).press(Qt::CTRL | Qt::Key_F11).press(Qt::CTRL | Qt::Key_F12);
    user.expectForm("Identificação do Processo:").expectText("Joana").check([&] {
        EXPECT_THAT(user.field("Nome do Prog.Form:").value().text(), HasText("error_handler_test.cpp"));
        // The chain runs from the main program inwards and ends with the identification form
        // itself.
        EXPECT_THAT(user.field("Chamadas anteriores:").value().text().toStdString(),
                    testing::MatchesRegex("FERRAMENTA .*KVINIC .*FRMRATEIO .*KORWIDEN [^ ]* ?[^ ]*"));
    });
    // Return closes the identification, after which the form beneath must still react.
    user.press(Qt::Key_Return).expectForm("Rateio").press(Qt::Key_Escape);

    EXPECT_EQ(run([&] { runFaultyForm(); }), 0);
    EXPECT_THAT(occurrences(),
                HasText("LOG disparado pelo usuário\r\nPROGRAMAS CHAMADOS\r\n     03 - PROCEDURE FRMRATEIO"));
}

TEST_F(ErrorHandlerTest, AFaultInAPrintAbortsItAndReturnsToTheOuterCheckoutLoopUnasked)
{
    // The levels are 1, 2 and 3. Both loops bear the same name, and the handler must unwind to the
    // outer one, level 2, not to the nearest.
    const Frame main{ws, "ckoinici"}, outer{ws, "ckocheck"}, inner{ws, "ckocheck"};
    ws.areas.open("itens", Cursor{{Column::integer("N")}}, "ITEMCLICAD");
    // The open job is what the handler has to abort. The line already printed stays on the paper,
    // followed by the notice of the abort.
    PrintJob job{ws};
    job.printer().printLine("NOTA FISCAL");

    prompts.expect("Impressão abortada com erro!");
    // The box gives the table behind the selected area, ITEMCLICAD, not its alias "itens".
    prompts.expect("Nº da ocorrência:   26\rTabela.....:   ITEMCLICAD");
    EXPECT_EQ(levelAfter(ErrorCode::NoIndexOrder), 2);
    EXPECT_THAT(store.printed("PRN"), HasText("NOTA FISCAL\nIMPRESSAO ABORTADA COM ERRO !!!\nPrograma...:"));
}

TEST_F(ErrorHandlerTest, AFileInUseIsWaitedForUntilEscape)
{
    const Frame main{ws, "ckoinici"}, loop{ws, "ckocheck"};
    ws.areas.open("relaven", Cursor{{Column::integer("N")}});

    EXPECT_EQ(handle(ErrorCode::FileInUse), Recovery::Retry);
    EXPECT_EQ(store.clock->moment.time(), QTime(14, 5, 14));
    // The first wait passes silently; the notice with the name of the file comes with the next
    // one.
    EXPECT_THAT(prompts.notices, testing::IsEmpty());
    EXPECT_EQ(handle(ErrorCode::AccessDenied), Recovery::Retry);
    EXPECT_THAT(prompts.notices.value(0), HasText("Arquivo RELAVEN já está em uso por outro usuário."));
    EXPECT_EQ(handle(ErrorCode::RecordInUse), Recovery::Retry);

    prompts.escapePressed = true;
    // The first call after Escape still returns, and the second gives up and unwinds to level 1.
    // None of these waits counts as a failure.
    EXPECT_EQ(levelAfter(ErrorCode::FileInUse), 0);
    EXPECT_EQ(levelAfter(ErrorCode::FileInUse), 1);
    EXPECT_EQ(ws.failures, 0);
}

TEST_F(ErrorHandlerTest, APrinterThatIsNotReadyOnlySetsTheFlagOfWhoeverAskedForThat)
{
    ws.printing.gcErroBoleta = "";
    EXPECT_EQ(handle(ErrorCode::PrinterNotReady), Recovery::GoOn);
    EXPECT_EQ(handle(ErrorCode::Ignorable), Recovery::GoOn);
    EXPECT_EQ(ws.printing.gcErroBoleta, "S");
    // Neither code leaves a trace in the log, and no prompt is scripted, so the flag is the sole
    // sign of the printer error.
    EXPECT_EQ(occurrences(), "");
}

} // namespace
} // namespace korvel::test
