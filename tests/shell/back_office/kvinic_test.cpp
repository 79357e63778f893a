/*
 * Starts the back office through the fixture's run(), then checks what it left in the workstation,
 * in the session tables and on the prompts. Prompts, keystrokes and failing queries are scripted
 * before run(), because run() returns when the program has already ended. What must be seen while
 * the session is open is checked inside the command passed to it. The parameterised suites break
 * one database file or one table's queries per case and share expectTheEnd(), which demands exit
 * code 1 and tells by the session updates whether the login had been reached.
 */
#include "datalayer/services/code_structures.h"
#include "shell/access/session_timer.h"
#include "shell/access/sessions.h"
#include "shell/back_office/old_screens.h"
#include "shell/back_office_test.h"
#include "shell/context/company_and_branch.h"
#include "shell/context/legacy_parameters.h"

namespace korvel::test {
namespace {

TEST_F(BackOfficeTest, LoadsTheContextAndRecordsTheRun)
{
    // Start-up has to mend these values: a buffer of 10 comes out as 50, the blank TIPOLCC as "S"
    // and the blank CODREDUZ as "00003". ANOTOL is in range and is taken as it stands, as the year
    // window of 30.
    store.run("update PARAMETCAD set CODREDUZ = ' ', TIPOLCC = ' ', TAMBUFFER = 10, NDECPRUNIT = 3, ANOTOL = 30");
    store.setParameter("SEPARADOR_DECIMAL", ".");

    // The open session is counted inside the command, since the program has ended it by the time
    // run() returns.
    EXPECT_EQ(run([&] { EXPECT_EQ(sessions(sessionOpen), 1); }), 0);

    EXPECT_EQ(prompts.mainCaption, "Vantrel - Ferramenta - 10/03/25 - Casa Aurora");
    EXPECT_EQ(ws.program.sistema, "kor");
    EXPECT_EQ(ws.program.yearWindow, 30);
    EXPECT_EQ(ws.program.decimalMark, '.');
    EXPECT_EQ(ws.user.m_sConjuntoFilialAutorizada, "50011,50012");
    EXPECT_EQ(ws.user.mLocUsua, 50031);
    EXPECT_EQ(ws.branch.mFilUsua, "01");
    EXPECT_EQ(ws.branch.mTaxCusCor, 0.5_d);
    EXPECT_EQ(ws.branch.mTpoTransf, "901");
    EXPECT_EQ(ws.branch.mPadEmisNF, "0");
    EXPECT_EQ(ws.masks.currency().msimbmoe, "R$");
    EXPECT_EQ(ws.masks.mmascprunit, "999,999,999.999");
    EXPECT_EQ(ws.modules.temvenexp, true);
    EXPECT_FALSE(ws.modules.temint);
    EXPECT_FALSE(ws.server.lgsementeatofinan);
    EXPECT_EQ(structureOf(ws, Structure::PLC).numgra, 4);
    EXPECT_EQ(ws.component<LegacyParameters>().mtambuffer, 50);
    EXPECT_EQ(ws.component<LegacyParameters>().mtipolcc, "S");
    EXPECT_EQ(ws.areas["paramet"].trimmed("CODREDUZ"), "00003");
    // The replacement for the blank CODREDUZ lives in the open area alone; the table keeps its
    // blank.
    EXPECT_EQ(store.value("select CODREDUZ from PARAMETCAD"), "");
    EXPECT_EQ(ws.areas["filiais"].rowCount(), 2);

    EXPECT_EQ(sessions(sessionEnded), 1);
    EXPECT_EQ(store.value("select EXECUTAVEL from SESSAOAPLICATIVO where RUSUARIO = 1 and TERMINO is not null"),
              "Estoque-Faturamento-Livro");
}

TEST_F(BackOfficeTest, AnotherBranchChangesTheNoteSettingsWithinTheirLimitsButNotTheDefaultBranch)
{
    // These values lie at or beyond what the settings accept. A length of 85 is cut to 70, the
    // operation 99999 gives an empty code, a 0 for NCTEXLIV becomes "1", and the account 123 is
    // not taken over.
    for (const auto& [name, value] : {std::pair{"TAMDESCPRO", "85"},
                                      {"DESCMERC", "0"},
                                      {"ANOPROC", "98"},
                                      {"CHAVELISTA", "10042"},
                                      {"TPOTRANSF", "99999"},
                                      {"NCTEXLIV", "0"},
                                      {"CONTABOLETA", "123"}})
        store.setParameter(name, value, 50012);
    // This one belongs to owner 50001, not to branch 50012, and still reaches the masks: 4 gives
    // four decimals in the mask and five in computed prices.
    store.setParameter("NDECPRUNIE", "4", 50001);

    // The call is made from the command, so it works on a context that start-up has already filled
    // for the user's own branch. That branch must remain the default, 50011, while the note
    // settings change to those of 50012.
    run([&] { fInicializarParametrosPorFilial(ws, 50012); });

    EXPECT_EQ(ws.branch.mTamDesPro, 70);
    EXPECT_EQ(ws.component<ModuleDefaults>().mItemMens.size(), 31);
    // Both are strings, so the sum joins them: the year 98 is widened to "1998" and followed by
    // the month "03".
    EXPECT_EQ(ws.branch.mAnoAux + ws.branch.mMesAux, "199803");
    EXPECT_EQ(ws.branch.mChaveLista, "2");
    EXPECT_EQ(ws.branch.mTpoTransf, "");
    EXPECT_EQ(ws.branch.mNCTexLiv, "1");
    EXPECT_EQ(ws.branch.m_rFilialDefault, 50011);
    EXPECT_NE(ws.branch.nContaBol, 123);
    EXPECT_EQ(ws.masks.mMascPrUnie, "999,999,999.9999");
    EXPECT_EQ(ws.masks.computedDecimals, 5);
}

TEST_F(BackOfficeTest, AsksUntilNameAndPasswordAreRight)
{
    prompts.expect("Senha inválida."); // that of the command line
    prompts.expect("Usuario não cadastrado.");
    prompts.expect("Senha inválida.");
    // The name and the password each end with a line break. NINGUEM is the unknown user of the
    // second prompt.
    user.expectForm("Senhas").expectText("10 de Marco de 2025").type("NINGUEM\ndemo\n\n");
    // CAIXA's password is right here, but the window is closed instead of confirmed, and that
    // counts as a wrong password: the third prompt belongs to this attempt, as the next one
    // succeeds.
    user.expectText("NINGUEM").type("CAIXA\ndemo").closeWindow();
    // Blanks around the name and the password do not spoil the login.
    user.type(" CAIXA\n demo \n\n");

    EXPECT_EQ(run([] {}, "wrong"), 0);
    EXPECT_EQ(store.value("select RUSUARIO from SESSAOAPLICATIVO"), 50021);
    EXPECT_TRUE(ws.component<Keyboard>().confirm);
}

TEST_F(BackOfficeTest, ACancelledLoginOpensNoSession)
{
    // With the stored password cut to nine characters, even the right one from the command line is
    // refused, so the dialog opens and can be cancelled.
    store.run("update USUARIO set SENHA = substring(SENHA, 1, 9) where OID = 1");
    prompts.expect("Senha inválida.");
    user.press(Qt::Key_Escape);

    // Cancelling is an ordinary end with exit code 0, unlike the 1 of a failed start-up, and the
    // command is not reached.
    EXPECT_EQ(run(never), 0);
    EXPECT_EQ(store.value("select count(*) from SESSAODEUSO"), 0);
}

TEST_F(BackOfficeTest, AUserWithoutACompanyLeavesNoRunOpen)
{
    store.run("delete from UTILIZACAO where RUNIDADE = 10449");
    prompts.expect("Empresa default não foi configurada para esse usuário.");

    // The company is looked up after the login has opened the session, so this failure must also
    // close it. The next check counts that session as ended.
    EXPECT_EQ(run(never), 1);
    EXPECT_EQ(sessions(sessionEnded), 1);
}

// One thing to break and what start-up must then do. The member what is a file name in the
// database suites and a table name, looked for in the queries, in the other.
struct Breakage {
    const char* what;
    const char* message; ///< null when the program ends without one of its own
    // Also serves as the expected number of session updates: false is 0, true is 1.
    bool isAfterLogin;
    /// What is said beneath the message, after the path of what is broken.
    const char* reason = nullptr;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const Breakage& breakage, std::ostream* out)
{
    *out << breakage.what;
}

class BrokenStoreTest : public BackOfficeTest, public testing::WithParamInterface<Breakage> {
protected:
    // Call this last, after the damage is done, as it runs the program. A reason is looked for in
    // the last prompt, directly after the full path of the broken file; without one the prompt's
    // ending is not checked.
    void expectTheEnd(const QString& reason = {})
    {
        if (GetParam().message)
            prompts.expect(GetParam().message);
        EXPECT_EQ(run(never), 1);
        // A session that was opened is closed by one update. Before the login there is none to
        // close, so no update may be sent.
        EXPECT_EQ(wiretap.textsWith("update SESSAODEUSO").size(), GetParam().isAfterLogin);
        if (!reason.isEmpty()) {
            EXPECT_THAT(prompts.shown.back().text, HasText(ws.path(GetParam().what) + reason));
        }
    }
};
// GoogleTest binds parameters to a class, so the two kinds of breakage need a class each, although
// they add nothing to the base.
class BrokenDatabaseTest : public BrokenStoreTest {};
class UnreadableTableTest : public BrokenStoreTest {};

TEST_P(BrokenDatabaseTest, AMissingFileIsReportedAndNotCreated)
{
    // An assertion, because with the file still in place the rest would test a healthy store.
    ASSERT_TRUE(QFile::remove(ws.path(GetParam().what)));
    expectTheEnd(" não existe.");
    // SQLite by default creates a database file that it is asked to open and cannot find, which
    // would turn a lost file into an empty one.
    EXPECT_FALSE(QFile::exists(ws.path(GetParam().what)));
}

TEST_P(BrokenDatabaseTest, ACorruptFileIsReported)
{
    QFile file{ws.path(GetParam().what)};
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Opening for writing has emptied the file, so it now holds nothing but these 8192 bytes and
    // lacks the SQLite header.
    file.write(QByteArray{8192, 'x'});
    // Closing flushes the bytes to disk before the program opens the file.
    file.close();
    expectTheEnd(" não é um banco de dados do sistema, ou está danificado ou incompleto.");
}

TEST_P(BrokenDatabaseTest, ACutFileIsReported)
{
    QFile file{ws.path(GetParam().what)};
    // The first half still begins with a valid SQLite header, so a check of the header alone would
    // not notice this damage.
    ASSERT_TRUE(file.resize(file.size() / 2));
    expectTheEnd(" não é um banco de dados do sistema, ou está danificado ou incompleto.");
}

// The company's own database is opened once the user, and with him the company, is known. That is
// why its failure comes after the login.
INSTANTIATE_TEST_SUITE_P(Each, BrokenDatabaseTest,
                         testing::Values(Breakage{"VAVED.sqlite", "Banco de Dados Geral. (KV)", false},
                                         Breakage{"REDIZUVA.sqlite", "Banco de Dados Halvora. (HV)", false},
                                         Breakage{"VAVED01.sqlite", "específico da empresa. (KV01)", true}));

TEST_P(UnreadableTableTest, EndsTheProgram)
{
    store.setSetting("Halvora", "Usuario", "CAIXA");
    wiretap.fail(GetParam().what, 9);
    // A failing query may raise prompts that name its table. They are tolerated here, whereas the
    // message in the parameter is demanded by expectTheEnd().
    prompts.allow(GetParam().what);
    expectTheEnd();
}

INSTANTIATE_TEST_SUITE_P(Each, UnreadableTableTest,
                         testing::Values(Breakage{"opcsistcad", "Arquivo de Opções não está disponível!", false},
                                         Breakage{"parametcad", nullptr, false}, Breakage{"usuariocad", nullptr, false},
                                         Breakage{"grupusucad", nullptr, true},
                                         Breakage{"TPO_R", "Arquivo de Tipo de Operações não está disponível!", true}));

TEST_F(BackOfficeTest, AStoreWithoutAYearToleranceIsToldOnce)
{
    store.run("update PARAMETCAD set ANOTOL = 0");
    // Expected once for two runs: the first stores a tolerance of 10, so a second prompt would
    // mean that it was not kept.
    prompts.expect("KORVEL II ANO 2000");
    run([] {});
    EXPECT_EQ(store.value("select ANOTOL from PARAMETCAD"), 10);
    run([] {});

    // With the tolerance of 10, year 05 moves to 2005, year 15 stays in 1915, and a null date
    // stays null.
    EXPECT_EQ(Bug2000(ws, Date{1905, 3, 15}), (Date{2005, 3, 15}));
    EXPECT_EQ(Bug2000(ws, Date{1915, 3, 15}), (Date{1915, 3, 15}));
    EXPECT_EQ(Bug2000(ws, Date{}), Date{});
}

TEST_F(BackOfficeTest, ATemporaryNameIsOneThatNoFileHas)
{
    EXPECT_EQ(FileTmp(ws, " spool/12345678.tmp "), "spool/12345678.tmp");
    // The temporary QFile creates the file and closes it at the end of the statement. The name is
    // now taken, so FileTmp() must find another of eight digits in the same folder.
    ASSERT_TRUE(QFile{ws.path("spool/12345678.tmp")}.open(QIODevice::WriteOnly));
    EXPECT_THAT(FileTmp(ws, "spool/12345678.tmp").toStdString(),
                testing::AllOf(testing::MatchesRegex("spool/[0-9]{8}\\.tmp"), testing::Ne("spool/12345678.tmp")));
}

TEST_F(BackOfficeTest, ARunWhoseRowIsRemovedEndsAtTheNextCheckWithoutWriting)
{
    auto& timer = ws.component<ttimerchecksessao>();
    const auto checks = [&] { return wiretap.textsWith("as TOTAL from SESSAOAPLICATIVO").size(); };
    // The interval of 300,000 ms, five minutes, is cut to 5 ms so that two checks pass quickly
    // while the row still exists. Then the row is deleted and the tick is called by hand, which
    // makes the moment of the failing check certain.
    user.check([&] {
            EXPECT_EQ(timer.interval(), 300'000);
            timer.setInterval(5);
        })
        .waitUntil([&] { return checks() >= 2; })
        .check([&] {
            store.run("delete from SESSAOAPLICATIVO");
            prompts.expect("Sessão de uso desconectada por outro usuário");
            guarded(ws, timer.onTick);
        });

    EXPECT_EQ(run([&] { tformmov{ws}.run(); }), 1);
    // The session is still marked open, which shows that the disconnected run wrote nothing on its
    // way out.
    EXPECT_EQ(sessions(sessionOpen), 1);
}

} // namespace
} // namespace korvel::test
