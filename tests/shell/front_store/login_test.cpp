/*
 * Starts the front store through stdstartup() and checks who is logged in, which session and run
 * rows are written, and which rights are loaded. A start either takes over a session handed to it
 * in its arguments or shows the login dialog. A session in SESSAODEUSO can hold several runs in
 * SESSAOAPLICATIVO, one per started program, and it closes with the last of them. Dialog input is
 * scripted before the start, because the start blocks until the dialog is done.
 */
#include "shell/access/permissions.h"
#include "shell/access/sessions.h"
#include "support/forms/form_driver.h"
#include "support/front_store/start_front_store.h"
#include "support/store/processes.h"

namespace korvel::test {
namespace {

constexpr Oid cashier{50021};

class FrontStoreLoginTest : public StoreTest {
protected:
    // Connects through the tapped connector, so that tests can make chosen statements fail with
    // the wiretap.
    bool start(const FrontStoreArguments& arguments = {}) { return stdstartup(ws, arguments, tappedConnector(desk)); }
    void logIn(const QString& name, const QString& password)
    {
        // The script is played after logIn() has returned, hence the copy of the name. Focusing
        // the first field puts the name there wherever the previous attempt left the cursor.
        user.expectForm("Senhas").check([this, name] { fieldsOf(user.form()).front()->focus(); });
        user.type(name + "\t" + password).press(Qt::ALT | Qt::Key_O);
    }
    Value openRuns() { return store.value("select count(*) from SESSAOAPLICATIVO where TERMINO is null"); }

    FormDriver user;
};

TEST_F(FrontStoreLoginTest, AsksUntilThePasswordIsRightAndOpensASession)
{
    prompts.expect("Usuario não cadastrado");
    prompts.expect("Senha inválida");
    logIn("NINGUEM", "demo");
    logIn("CAIXA", "errada");
    logIn("CAIXA", "demo");
    ws.program.vt_executavel = "Frente de Loja - Check-out";
    // SIM asks for a password, so the dialog opens in spite of the user and session given here,
    // and the run belongs to CAIXA, not to ADMIN.
    ASSERT_TRUE(start({"SIM", "ADMIN", 12345}));

    EXPECT_EQ(prompts.shown.at(1).text, "Senha inválida");
    EXPECT_EQ(prompts.shown.at(1).title, "Korvel II for Windows");
    EXPECT_EQ(ws.user.p_usuario, "CAIXA");
    const Cursor run = store.rows("select A.* from SESSAOAPLICATIVO A, SESSAODEUSO S"
                                  " where S.OID = A.RSESSAODEUSO and S.SITUACAO = 1");
    ASSERT_EQ(run.rowCount(), 1);
    EXPECT_EQ(run.integer("RUSUARIO"), cashier);
    EXPECT_EQ(run.trimmed("EXECUTAVEL"), "Frente de Loja - Check-out");
}

TEST_F(FrontStoreLoginTest, ASecondProcessJoinsTheSessionWhichClosesAfterBoth)
{
    startFrontStore(desk);
    // A different user in the settings, so that CAIXA in the second process can come only from its
    // command line.
    store.setSetting("Halvora", "Usuario", "ADMIN");

    const QStringList seen = inProcesses(store, 1, [](Desk& other, int) {
        const Cursor open = query(other.ws, other.ws.nhHv, "select OID from SESSAODEUSO where SITUACAO = 1");
        stdstartup(other.ws, FrontStoreArguments::fromCommandLine({"N", "caixa", open.number("OID").toString()}));
        // Noted before the run is ended, while the process is still at work in the session.
        const QStringList joined{other.ws.user.sUsuario, QString::number(other.ws.session.m_rSessaoDeUso)};
        fTerminarSessao(other.ws);
        return joined;
    });

    EXPECT_EQ(seen, (QStringList{"CAIXA", QString::number(ws.session.m_rSessaoDeUso)}));
    EXPECT_EQ(store.value({"select count(*) from SESSAOAPLICATIVO where RUSUARIO = ?", cashier}), 2);
    // The other process has ended its run, but this one still has its own open, and that keeps the
    // session open. The session closes with the next call.
    EXPECT_EQ(store.value("select SITUACAO from SESSAODEUSO"), sessionOpen);
    fTerminarSessao(ws);
    EXPECT_EQ(store.value("select SITUACAO from SESSAODEUSO"), sessionEnded);
}

TEST_F(FrontStoreLoginTest, AHandOverThatDoesNotHoldGetsTheDialog)
{
    // Expects the hand-over to be refused: the dialog opens, and cancelling it ends the program
    // with no user set and no run added.
    const auto expectDialog = [&](const FrontStoreArguments& arguments, const char* why) {
        SCOPED_TRACE(why);
        const Value runs = store.value("select count(*) from SESSAOAPLICATIVO");
        user.expectForm("Senhas").click("Cancelar");
        EXPECT_THROW(start(arguments), EndProgram);
        EXPECT_EQ(ws.user.m_rUsuario, 0);
        EXPECT_EQ(store.value("select count(*) from SESSAOAPLICATIVO"), runs);
    };
    // Holds for CAIXA. ADMIN gets another session in the next line, so that his name is valid but
    // does not belong to this number.
    const Oid session = handOver(ws).pnSessaoUso;
    handOver(ws, "ADMIN");
    expectDialog({"N", "ADMIN", session}, "another user, who is at work in another session");
    // The quotes are part of the name that is searched for and must not change the query.
    expectDialog({"N", "' or ''='", session}, "no such user");
    expectDialog({"S", "CAIXA", session}, "a password was asked for");
    // An empty number, one that is no number, two that fit no session of the user, and one with
    // more digits than a 64-bit integer holds.
    for (const char* number : {"", "x", "7", "99999", "99999999999999999999999999"})
        expectDialog(FrontStoreArguments::fromCommandLine({"N", "CAIXA", number}), number);

    for (const char* change :
         {"update SESSAOAPLICATIVO set ESTACAO = 'OUTRA'", "update SESSAOAPLICATIVO set TERMINO = getdate()",
          "update SESSAODEUSO set SITUACAO = 3"}) {
        // A new hand-over for each change, since the change before has spoiled the rows of the
        // last one. The three spoil the station, the end of the run and the state of the session.
        const FrontStoreArguments arguments = handOver(ws);
        store.run(change);
        expectDialog(arguments, change);
    }

    logIn("CAIXA", "demo");
    EXPECT_TRUE(start({"NAO", "CAIXA", session}));
    // The old session no longer holds, so the login opens a new one with a higher number.
    EXPECT_GT(ws.session.m_rSessaoDeUso, session);
}

TEST_F(FrontStoreLoginTest, OnlyTheKioskWorksWithoutALogin)
{
    prompts.expect("Empresa default não foi configurada p/esse usuário");
    // No login form is scripted: this start fails for want of a company, not at a dialog.
    EXPECT_THROW(start({"s"}), EndProgram);

    ws.program.mainProgram = "QUIOINIC";
    EXPECT_TRUE(start());
    EXPECT_EQ(ws.user.m_rUsuario, oid::administrator);
    // The kiosk works as the administrator and records no run, so there is none to close later.
    EXPECT_EQ(openRuns(), 0);
}

TEST_F(FrontStoreLoginTest, AnEndAfterTheLoginClosesTheRun)
{
    const FrontStoreArguments arguments = handOver(ws);

    prompts.expect("Erro ao tentar conexão c/BD específico da empresa!");
    // Only the company's database is refused; the others connect as usual, so the failure comes
    // after the login.
    const Connector withoutCompany = [&](const QString& name) {
        return name == "kv01" ? Connected{} : tappedConnector(desk)(name);
    };
    EXPECT_THROW(stdstartup(ws, arguments, withoutCompany), EndProgram);
    // The one open run is that of the hand-over. The run of the failed start must have been
    // closed.
    EXPECT_EQ(openRuns(), 1);

    wiretap.fail("grupusucad");
    prompts.expect("grupusucad");
    EXPECT_THROW(start(arguments), EndProgram);
    EXPECT_EQ(openRuns(), 1);

    store.run("delete from UTILIZACAO");
    prompts.expect("Empresa default não foi configurada p/esse usuário");
    EXPECT_THROW(start(arguments), EndProgram);
    EXPECT_EQ(openRuns(), 1);
    // The run of the hand-over and one for each of the three failed starts.
    EXPECT_EQ(store.value("select count(*) from SESSAOAPLICATIVO"), 4);
}

TEST_F(FrontStoreLoginTest, RightsComeFromTheOpenModulesOfTheUsersOwnGroup)
{
    const auto movements = [&](const char* module) { return ws.user.permissions.at(module)[2].digits; };
    const QString none(30, '0');

    store.run("update USUARIOCAD set GRUPOUSU = 'caixas'");
    store.run("delete from GRUPUSUCAD where CODSIS = 'CHE'");
    startFrontStore(desk);
    EXPECT_EQ(movements("ORC"), QString(30, '2'));
    EXPECT_EQ(ws.user.permissions.at("ORC")[2].marker, "GLBS");
    // A module without a row for the group still has an entry, filled with zeros; at() would throw
    // if it were missing.
    EXPECT_EQ(movements("CHE"), none);
    EXPECT_EQ(mPerm(ws)[2].digits, "");

    // The row of the group stays, but the module is closed to it, which takes away the rights just
    // as a missing row does.
    store.run("update GRUPUSUCAD set PERMSIS = 'N' where CODSIS = 'ORC'");
    startFrontStore(desk);
    EXPECT_EQ(movements("ORC"), none);
    EXPECT_EQ(mPerm(ws)[2].digits, none);

    store.run("update USUARIOCAD set GRUPOUSU = 'GERE'");
    startFrontStore(desk);
    EXPECT_EQ(movements("DEV"), none);

    startFrontStore(desk, "ADMIN");
    EXPECT_EQ(movements("CHE"), QString(30, '3'));
    EXPECT_TRUE(Permite(ws, 6, 30));
    EXPECT_EQ(openRuns(), 1) << "each start-up ends the run of the one before";
}

} // namespace
} // namespace korvel::test
