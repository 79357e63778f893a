/*
 * Checks how a form treats focus, validation, keys typed ahead and errors, using a small order
 * form and real message boxes. Steps queued with the driver play once run(), readEvents() or a
 * question such as SimNao is waiting, so a check() step looks at an open form and the lines after
 * the call at a finished one. A box's onValid decides whether the focus may leave it. A warning is
 * a form of its own, titled with cNomeSistema, and has to be answered before the order form gets
 * keys again.
 */
#include "datalayer/messages.h"
#include "framework/forms/widget_prompts.h"
#include "platform/system/runtime_error.h"
#include "support/forms/form_driver.h"

#include <gtest/gtest-spi.h>

namespace korvel::test {
namespace {

/// Refuses every code but 11, with a message.
class OrderForm : public tformmov {
public:
    explicit OrderForm(Workstation& ws) : tformmov{ws, "Pedido", "OrderForm"}
    {
        code.onValid = [this] {
            ++validations;
            // The member is named through this because the constructor's parameter ws hides it and
            // is not captured.
            if (code.trimmed() != "11")
                aviso(this->ws, "Produto inválido!");
            return acceptIf(code.trimmed() == "11");
        };
        Tbuttonok1.onClick = [this] { release(); };
        arrange(*this,
                vertical({table({{"\\<Produto:", code}, {"\\<Nome:", name}, {"\\<Valor:", price}}), gift, buttons()}));
    }

    tedittext code{ws, "99999"};
    tedittext name{ws};
    teditval price{ws};
    tcheckbox gift{ws, "\\<Brinde"};
    int validations = 0;
};

/// With the real message boxes, which take the focus from the form as they do in a store.
class ProtocolTest : public testing::Test {
protected:
    ProtocolTest()
    {
        prompts.attach(ws);
        ws.program.cNomeSistema = "Korvel";
    }

    FormDriver user;
    WidgetPrompts prompts;
    // Declared after prompts and before form: the workstation is given the one and handed to the
    // other, and destruction runs the opposite way.
    Workstation ws{".", prompts};
    OrderForm form{ws};
};

TEST_F(ProtocolTest, RefusingFieldKeepsTheFocusAndWarnsOncePerAttempt)
{
    const auto isWarnedAndStays = [&] {
        user.expectForm("Korvel").expectText("Produto inválido!").press(Qt::Key_Return);
        user.expectForm("Pedido").expectFocus(form.code);
    };
    user.type("12");
    // Five keys and then three clicks try to leave with code 12, which makes the 8 validations
    // expected below; Escape adds none.
    for (const QKeyCombination key : {QKeyCombination{Qt::Key_Tab}, QKeyCombination{Qt::Key_Enter},
                                      Qt::SHIFT | Qt::Key_Tab, Qt::ALT | Qt::Key_N, Qt::ALT | Qt::Key_O}) {
        user.press(key);
        isWarnedAndStays();
    }
    for (const char* target : {"Nome:", "Brinde", "OK"}) {
        user.click(target);
        isWarnedAndStays();
    }
    user.press(Qt::Key_Escape);
    form.run();

    EXPECT_EQ(form.validations, 8);
    EXPECT_FALSE(form.gift.isChecked());
    EXPECT_TRUE(form.wasCancelled());
    EXPECT_TRUE(form.keyboard.lastKeyWas(Qt::Key_Escape));
}

TEST_F(ProtocolTest, OkValidatesFirstAndCancelDoesNot)
{
    user.type("12").click("Cancelar");
    form.run();
    EXPECT_EQ(form.validations, 0);
    EXPECT_TRUE(form.wasCancelled());

    // The form must survive the request to close its window, since 11 and OK come after it in the
    // same run.
    user.closeWindow().type("11").click("OK");
    form.run();
    EXPECT_EQ(form.validations, 1);
    EXPECT_FALSE(form.wasCancelled());
}

TEST_F(ProtocolTest, KeysTypedAheadReachTheBoxesAndFormsThatFollow)
{
    // A wrong code, the warning's OK, the right code, the other fields, OK; and then the answer to a later question.
    user.type("12\n\n11\nCafé\n3,5\n \n\ns");
    // The space ticks the gift box, the Enter after it goes on to OK and the next one presses it.
    // The s is left over and answers Sim.
    form.run();

    EXPECT_EQ(form.name.value(), "Café");
    EXPECT_EQ(form.price.number(), 3.5_d);
    EXPECT_TRUE(form.gift.isChecked());
    EXPECT_TRUE(SimNao(ws, "Confirma?"));
}

TEST_F(ProtocolTest, KeysTypedAsAClickedOptionEndsReachTheMenu)
{
    // The click's handler still runs when the option's form closes, and what was typed after it is the menu's.
    tform menu{ws, "Menu"};
    tbutton option{ws, "\\<Pedido", [&] { form.run(); }};
    QList<QKeyCombination> seen;
    menu.onKey = [&seen](QKeyCombination key) {
        seen << key;
        return true;
    };
    arrange(menu, vertical({option}));
    menu.open();
    // Four Enters lead from the code through name, price and gift to OK, and the fifth presses it.
    user.click("Pedido").expectForm("Pedido").type("11\n\n\n\n\nZ");
    // open() does not wait as run() does, so readEvents() is the loop here and clearEvents() ends
    // it.
    user.expectForm("Menu").check([&] { ws.component<FormStack>().clearEvents(); });
    ws.component<FormStack>().readEvents();

    EXPECT_TRUE(form.isReleased());
    EXPECT_EQ(seen, QList<QKeyCombination>{Qt::Key_Z});
}

TEST_F(ProtocolTest, AccentKeyJoinsTheLetterAfterIt)
{
    // The accent makes ç of c and í of i. Where it has no letter to join, as before 7 or before a
    // click, it is dropped.
    user.type("11\tA").press(Qt::Key_Dead_Acute).type("ca").press(Qt::Key_Dead_Acute).type("i P");
    user.press(Qt::Key_Dead_Tilde).type("Ao").press(Qt::Key_Dead_Tilde).type("7").press(Qt::Key_Dead_Tilde).click("OK");
    form.run();
    EXPECT_EQ(form.name.value(), "Açaí PÃo7");
}

TEST_F(ProtocolTest, HandlersSteerTheFocus)
{
    // MoveOn outranks the click on Brinde: the focus goes to the next box that lets it in, which
    // is the price because the name's onWhen says no.
    form.code.onValid = [] { return Verdict::MoveOn; };
    form.name.onWhen = [] { return false; };
    form.price.onValid = [&] {
        // A focus set by the handler wins over the Tab, even though the verdict is Accept.
        if (form.price.isEmpty())
            form.code.focus();
        return Verdict::Accept;
    };
    // The box disables itself on the click that ticks it, and the focus must then pass on to OK.
    form.gift.onChange = [&] { form.gift.setEnabled(false); };

    user.click("Brinde").expectFocus(form.price).press(Qt::Key_Tab).expectFocus(form.code);
    user.press(Qt::Key_Down).type("5").click("Brinde").expectFocus("OK").press(Qt::Key_Return);
    form.run();
    EXPECT_TRUE(form.gift.isChecked());
}

TEST_F(ProtocolTest, FullBoxPassesTheFocusOnUnlessInConfirmMode)
{
    form.code.onValid = nullptr;
    // The first five digits fill the code and the 6 goes on to the name. In confirm mode the focus
    // stays put instead, and the sixth digit, the 1, is lost.
    user.type("123456").expectFocus(form.name).check([&] { form.keyboard.confirm = true; });
    user.press(Qt::ALT | Qt::Key_P).type("654321").expectFocus(form.code).click("OK");
    form.run();

    EXPECT_EQ(form.code.value(), "65432");
    EXPECT_EQ(form.name.value(), "6");
}

TEST_F(ProtocolTest, FormBehindADialogIgnoresClicks)
{
    user.type("12\t").expectForm("Korvel").click(form.Tbuttoncancel1).click("OK");
    user.expectForm("Pedido").check([&] { EXPECT_FALSE(form.isReleased()); }).press(Qt::Key_Escape);
    form.run();
}

TEST_F(ProtocolTest, UnwindFromATimerClosesEveryFormAndReachesTheCaller)
{
    Timer timer{ws, std::chrono::milliseconds{0}, [&] {
                    // Stopped before the throw, because the driver waits for the timer to be
                    // inactive.
                    timer.stop();
                    throw Unwind{1};
                }};
    form.onUnload = [] { ADD_FAILURE() << "An abandoned form has no result."; };
    user.type("12").click("OK").expectForm("Korvel").check([&] {
        EXPECT_EQ(ws.callStack.front().name, "OrderForm");
        timer.start();
    });
    user.waitUntil([&] { return !timer.isActive(); });

    EXPECT_THROW(form.run(), Unwind);
    EXPECT_TRUE(ws.callStack.empty());
    EXPECT_EQ(ws.component<FormStack>().activeForm(), nullptr);
    user.play();
}

TEST_F(ProtocolTest, ErrorInAHandlerIsReportedAndTheFormGoesOn)
{
    QStringList reported;
    const ErrorHandlerScope scope{[&](const RuntimeError& error) {
        reported << error.message;
        return Recovery::GoOn;
    }};
    // A handler that throws gives no verdict, so the focus stays on the code, for Tab as well as
    // for OK.
    form.code.onValid = []() -> Verdict { throw RuntimeError{ErrorCode::Unexpected, "falhou"}; };
    // EndProgram is no error to report: it leaves run(), and the list below holds just the two
    // failures.
    form.keyboard.setHotKey(Qt::CTRL | Qt::Key_F10, [] { throw EndProgram{3}; });

    user.press(Qt::Key_Tab).expectFocus(form.code).click("OK").expectFocus(form.code).press(Qt::CTRL | Qt::Key_F10);
    EXPECT_THROW(form.run(), EndProgram);
    EXPECT_EQ(reported, (QStringList{"falhou", "falhou"}));
}

TEST_F(ProtocolTest, MainLoopServesButtonsOutsideFormsAndThrowsWhatTheyThrow)
{
    ttbbutton leave{ws, "Sair", [] { throw EndProgram{}; }};
    leave.show();
    // Queued, so that the click comes only once readEvents() is running.
    QTimer::singleShot(0, &leave, &QPushButton::click);
    EXPECT_THROW(ws.component<FormStack>().readEvents(), EndProgram);
}

TEST_F(ProtocolTest, QuestionSpeaksPortugueseAndKeepsTheLastKey)
{
    form.keyboard.setLastKey(Qt::Key_F3);
    user.expectFocus("Não").press(Qt::Key_Return);
    EXPECT_FALSE(SimNao(ws, "Confirma?"));
    user.press(Qt::Key_Left).press(Qt::Key_Space);
    EXPECT_TRUE(SimNao(ws, "Confirma?"));
    // Escape means no even where Yes is the answer offered.
    user.expectFocus("Sim").press(Qt::Key_Escape);
    EXPECT_FALSE(SimNao(ws, "Confirma?", Answer::Yes));
    EXPECT_TRUE(form.keyboard.lastKeyWas(Qt::Key_F3));
}

TEST_F(ProtocolTest, ANoticeStandsUnderTheBoxItSpeaksOf)
{
    // "1.234" may yet become "1.234,56", but as it stands it is no amount.
    user.type("11\t\t1.234\t").check([&] {
        const auto windows = QApplication::topLevelWidgets();
        const auto notice = std::ranges::find_if(windows, [](const QWidget* window) {
            const auto* label = qobject_cast<const QLabel*>(window);
            return label && label->isVisible() && label->text() == "Valor inválido.";
        });
        ASSERT_NE(notice, windows.end());
        EXPECT_EQ(form.price.mapToGlobal(QPoint{0, form.price.height()}).y() + 2, (*notice)->y());
        EXPECT_EQ(form.price.mapToGlobal(QPoint{}).x(), (*notice)->x());
    });
    user.expectFocus(form.price).press(Qt::Key_Escape);
    form.run();
}

TEST_F(ProtocolTest, NoticeGoesAtTheNextKeyWhichIsNotLost)
{
    form.onActivate = [&] { Mens(ws, "Aguarde..."); };
    user.check([&] { EXPECT_EQ(prompts.shownNotice(), "Aguarde..."); }).type("7");
    user.check([&] { EXPECT_EQ(prompts.shownNotice(), ""); }).press(Qt::Key_Escape);
    form.run();
    EXPECT_EQ(form.code.value(), "7");

    EXPECT_FALSE(prompts.waitForEscape(std::chrono::milliseconds{1}));
    form.keyboard.push(Qt::Key_Escape);
    // Returns at once, as the Escape is already in the buffer; the hour is never waited out.
    EXPECT_TRUE(prompts.waitForEscape(std::chrono::hours{1}));
}

TEST_F(ProtocolTest, DriverFailsAFormThatIsLeftOpenInsteadOfHanging)
{
    // The Tab brings up the warning, and no step is left to answer it.
    user.type("12\t");
    EXPECT_NONFATAL_FAILURE(form.run(), "The steps ran out while \"Korvel\" was waiting.");
}

} // namespace
} // namespace korvel::test
