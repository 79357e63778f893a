/*
 * Runs the password dialogs that release back-dated notes and discounts, and checks what each
 * leaves behind. vLiberaNFRetroativa weighs the date against the parameters, asks for a password
 * where needed, moves the profitability date DTULTREN back and logs the release; KorwSeDe and
 * Zozezova are also called directly. The dialogs run inside these calls, so `user` and `prompts`
 * must be given their script beforehand.
 */
#include "datalayer/services/parameters.h"
#include "datalayer/sql/legacy_tables.h"
#include "framework/forms/dialogs.h"
#include "noteentry/release/release_dialog.h"
#include "noteentry/release/retroactive_date.h"
#include "shell/release/release.h"
#include "support/forms/form_driver.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

// With confirmedOnly the tests get no password dialog even for 1 March, yet the profitability date
// moves; with confirmedNote, which sets both flags, an old date needs the password.
constexpr Oid headOffice{50011}, campinas{50012};
constexpr NoteDateUse confirmedNote{true, true}, confirmedOnly{.pconfirmada = true};

/// Today is 10 March 2025. "super" may release everything, "desc" only discounts, and "nada" nothing.
class NoteReleaseTest : public StoreTest {
protected:
    NoteReleaseTest() { abrearq(ws, "filiais.cad"); }

    // Only queues one attempt, so two calls in a row answer the same dialog twice.
    void tryPassword(const QString& password) { user.expectFocus("Senha:").type(password).click("Ok"); }
    // Read for the head office; where that branch's own row is empty, the global value comes back.
    Date profitabilityDate() { return dateParameter(ws, "DTULTREN", headOffice).date(); }
    Cursor log() { return store.rows("select * from LOGOPERCAD"); }

    FormDriver user;
};

// Counted from 10 March, the 7th is three days back and passes without a dialog; the 6th is four
// days back and asks.
TEST_F(NoteReleaseTest, ADateMoreThanThreeDaysBackNeedsASupervisorAndIsLogged)
{
    EXPECT_TRUE(vLiberaNFRetroativa(ws, {2025, 3, 7}, confirmedNote));
    EXPECT_EQ(profitabilityDate(), Date(2025, 3, 7));

    // The password desc is known but carries no right to this release, hence a message of its own;
    // the dialog stays open for super.
    prompts.expect("Permissão de Autorização Inválida!");
    user.expectForm("Liberação de Notas Fiscais Retroativa");
    tryPassword("desc");
    tryPassword("super");
    EXPECT_TRUE(vLiberaNFRetroativa(ws, {2025, 3, 6}, confirmedNote));
    EXPECT_EQ(profitabilityDate(), Date(2025, 3, 6));

    const Cursor entries = log();
    // A single entry: the date that needed no password was not logged.
    ASSERT_EQ(entries.rowCount(), 1);
    EXPECT_EQ(entries.trimmed("ARQUIVO"), "RENTABIEST");
    EXPECT_EQ(entries.text("REFERENCIA").simplified(),
              "Usuário Helena Martins Couto fez liberação de nota fiscal para o dia 06/03/25");
}

TEST_F(NoteReleaseTest, ThreeWrongPasswordsOrCancelRefuseTheDate)
{
    // Gives a user with a blank password the right to release, so that an empty entry would
    // succeed if it were compared with that row.
    store.run("update SENHVENCAD set SENHA = ' ', LIBNFRETRO = 'S' where CODSEN = '002'");
    // The capitals show that case counts. The third failure ends the dialog without a click on
    // Cancel.
    for (const char* password : {"", "SUPER", "x"}) {
        prompts.expect("Senha Inválida !!!");
        tryPassword(password);
    }
    EXPECT_FALSE(vLiberaNFRetroativa(ws, {2025, 3, 1}, confirmedNote));

    // The right password is in the box, but Escape must not submit it.
    user.type("super").press(Qt::Key_Escape);
    EXPECT_FALSE(vLiberaNFRetroativa(ws, {2025, 3, 1}, confirmedNote));

    EXPECT_TRUE(profitabilityDate().isEmpty());
    EXPECT_TRUE(log().isEmpty());
}

// With a limit of 5 the 5th of March, five days back, still passes; the 4th, six days back, is
// refused outright and no password can help.
TEST_F(NoteReleaseTest, TheDayLimitHoldsOnlyWhereRetroactiveDatesAreControlled)
{
    store.setParameter("NUM_DIAS_NAO_CALC_RENTABILIDADE", "5", headOffice);
    store.setParameter("PEDESENHA_DTNF_RETROATIVA", "sim", ws.company.m_rEmpresa);
    EXPECT_TRUE(vLiberaNFRetroativa(ws, {2025, 3, 5}, {}));
    prompts.expect("Data do movimento está fora do limite permitido!");
    EXPECT_FALSE(vLiberaNFRetroativa(ws, {2025, 3, 4}, confirmedNote));

    // With control off, a date a year old passes with no dialog, and the profitability date is not
    // touched either.
    store.setParameter("PEDESENHA_DTNF_RETROATIVA", "N", ws.company.m_rEmpresa);
    EXPECT_TRUE(vLiberaNFRetroativa(ws, {2024, 3, 4}, confirmedNote));
    EXPECT_TRUE(profitabilityDate().isEmpty());
}

// Whichever of the first three statements fails, the answer is no. Taking a failed read for an
// unset parameter would let 1 March through as if dates were not controlled.
TEST_F(NoteReleaseTest, AFailedReadLetsNoOldDateThrough)
{
    for (const int statement : {1, 2, 3}) {
        wiretap.failNumber(statement);
        prompts.expect("select");
        EXPECT_FALSE(vLiberaNFRetroativa(ws, {2025, 3, 1}, confirmedNote)) << statement;
    }
}

TEST_F(NoteReleaseTest, TheProfitabilityDateOnlyGoesBack)
{
    Desk other{store};
    abrearq(other.ws, "filiais.cad");
    // The other desk writes 2 March just before this desk's update for 5 March goes out, so
    // comparing only with the date read earlier would move it forward again.
    wiretap.before("update ADITIVO", [&] { vLiberaNFRetroativa(other.ws, {2025, 3, 2}, confirmedOnly); });
    EXPECT_TRUE(vLiberaNFRetroativa(ws, {2025, 3, 5}, confirmedOnly));
    EXPECT_EQ(profitabilityDate(), Date(2025, 3, 2));

    store.setParameter("DTULTREN", "", headOffice);
    vLiberaNFRetroativa(ws, {2025, 3, 8}, confirmedOnly);
    EXPECT_EQ(profitabilityDate(), Date(2025, 3, 2)) << "the branch's empty row stands for the global date";
    vLiberaNFRetroativa(ws, {2025, 3, 1}, confirmedOnly);
    // Now the branch's own row is written, while the global date stays at 2 March.
    EXPECT_EQ(profitabilityDate(), Date(2025, 3, 1));
    EXPECT_EQ(dateParameter(ws, "DTULTREN").date(), Date(2025, 3, 2));
}

TEST_F(NoteReleaseTest, ADiscountNeedsAPasswordOfTodayWhereTheBranchAsksForOne)
{
    user.expectForm("Liberação de Desconto");
    // The blank after the password does not count.
    tryPassword("desc ");
    const Authorisation given = KorwSeDe(ws, DiscountRequest{"01"});
    EXPECT_TRUE(given.MAutoriz);
    EXPECT_EQ(given.MNomeAut.trimmed(), "Lúcia Ferraz Campos");

    // The old password worked a moment ago; refusing it now shows that it is read afresh for each
    // release.
    store.run("update SENHVENCAD set SENHA = 'nova' where CODSEN = '003'");
    prompts.expect("Senha Inválida !!!");
    tryPassword("desc");
    user.click("Cancelar");
    EXPECT_FALSE(KorwSeDe(ws, DiscountRequest{"01"}).MAutoriz);

    // At this branch the dialog still opens, but both buttons authorise without a password.
    store.setParameter("LIMCRED", "1", campinas);
    for (const char* button : {"Ok", "Cancelar"}) {
        user.click(button);
        EXPECT_TRUE(KorwSeDe(ws, DiscountRequest{"02"}).MAutoriz) << button;
    }
    // The request for branch 02 leaves the filiais area standing on that branch.
    EXPECT_EQ(ws.areas["filiais"].integer("OID"), campinas);
    EXPECT_TRUE(log().isEmpty());
}

TEST_F(NoteReleaseTest, EachReleaseOpensOnItsPasswordWhateverCameWithTheKeyThatOpenedIt)
{
    const struct {
        QString caption, box;
        std::function<bool()> release;
    } releases[]{
        {"Diálogo de Permissão", "Senha", [&] { return Zozezova(ws, ReleaseKind::TPLIBEMIS) == "001"; }},
        {"Liberação de Desconto", "Senha:", [&] { return KorwSeDe(ws, DiscountRequest{"01"}).MAutoriz; }},
        {"Liberação de Notas Fiscais Retroativa", "Senha:",
         [&] {
             return KorwSeDe(ws, RetroactiveRequest{{2025, 3, 1}}).MAutoriz;
         }},
    };
    for (const auto& [caption, box, release] : releases) {
        // The screen's Enter opens the release, as a field's validation does.
        tformmov screen{ws, "Tela"};
        Editor field{ws};
        arrange(screen, vertical({field, screen.buttons()}));
        bool released = false;
        // The init-capture gives the lambda a name for the structured binding, which could not be
        // captured directly before C++20.
        field.onValid = [&, &release = release] {
            released = release();
            return Verdict::Accept;
        };

        // The second Enter and the letters were typed ahead for the screen; the Enter after the release showed is
        // one too many, as when a key that answered a question is followed by an Enter.
        user.expectForm("Tela").type("\n\nsu");
        // Enter on the empty box must neither use up an attempt nor move the focus.
        user.expectForm(caption).expectFocus(box).press(Qt::Key_Return).expectFocus(box);
        // Had the letters typed ahead reached the box, it would now hold susuper and be refused.
        user.type("super\n").expectForm("Tela").press(Qt::Key_Escape);
        screen.run();
        EXPECT_TRUE(released) << caption.toStdString();
    }
}

} // namespace
} // namespace korvel::test
