/*
 * Runs the back office with its toolbars and checks which options a user group may use, what is
 * written back to its rights in GRUPUSUCAD, and how an option starts its program. The rights, the
 * user and in most cases the module are set before run, which starts the program and calls the
 * given function inside it. Pressing a button leads to OutsidePrograms, where a test registers
 * functions that take the place of the programs and record their arguments. The wiretap shows the
 * statements the program itself sent.
 */
#include "shell/access/permissions.h"
#include "shell/back_office_test.h"
#include "shell/context/legacy_parameters.h"
#include "shell/toolbars/menu_options.h"
#include "shell/toolbars/toolbars.h"

#include <QMenu>
#include <QTest>

namespace korvel::test {
namespace {

class ToolbarTest : public BackOfficeTest {
protected:
    void logInAsCashier(const QString& module)
    {
        store.setSetting("Halvora", "Usuario", "CAIXA");
        ws.program.sistema = module;
    }
    ttbbutton& button(const std::unique_ptr<QToolBar>& toolbar, const QString& tip)
    {
        // The cast is unchecked, so pass only toolbars that are a ModuleToolbar. Buttons are found
        // by their tip, which must match to the letter, accents included.
        return *static_cast<ModuleToolbar&>(*toolbar).button(tip);
    }
    Value stored(const QString& column)
    {
        // The column becomes part of the statement's text, so it has to be a plain column name.
        // The row read is the one of CAIXAS for KOR.
        return store.value("select " + column + " from GRUPUSUCAD where GRUPO = 'CAIXAS' and CODSIS = 'KOR'");
    }

    Toolbars& bars = ws.component<Toolbars>();
    OutsidePrograms& programs = ws.component<OutsidePrograms>();
};

TEST_F(ToolbarTest, ARestrictedUserGetsOnlyTheButtonsOfTheGroup)
{
    // Each character is the right to one option: the 0 in first place disables the entries, the 1
    // in second place leaves the sales enabled.
    store.run("update GRUPUSUCAD set PERMMOV = '01' where CODSIS = 'KOR'");
    logInAsCashier("kor");
    run([] {});

    EXPECT_TRUE(bars.oToolPrinc->isVisible());
    EXPECT_FALSE(bars.oToolEstoq->isVisible());
    EXPECT_FALSE(button(bars.oToolPrinc, "Entradas/Compras Sem Emissão").isEnabled());
    EXPECT_TRUE(button(bars.oToolPrinc, "Saidas/Vendas").isEnabled());
    EXPECT_TRUE(button(bars.oToolPrinc, "Produtos").isEnabled());
    EXPECT_FALSE(button(bars.oToolPrinc, "Crediário").isEnabled()); // not installed
    EXPECT_FALSE(Permite(ws, 3, 3));
}

TEST_F(ToolbarTest, ATamperedMarkerZeroesOnlyThatMenuGroup)
{
    store.run("update GRUPUSUCAD set SCAD = 'XXXX' where GRUPO = 'CAIXAS' and CODSIS = 'KOR'");
    logInAsCashier("cad");
    // The same refused question is asked twice on purpose. The first call finds that SCAD does not
    // match, zeroes PERMCAD and stores a new marker; the second must not write again, which the
    // count of one update below proves. The test's own update, sent through store, is not in that
    // count.
    run([&] {
        EXPECT_FALSE(Permite(ws, 4, 1));
        EXPECT_FALSE(Permite(ws, 4, 1));
        EXPECT_TRUE(Permite(ws, 2, 1));
    });

    EXPECT_EQ(stored("PERMCAD"), "00000000000000000000");
    EXPECT_EQ(stored("SCAD"), "EVXW");
    EXPECT_EQ(stored("PERMCON"), "111111111111111111111111111111");
    EXPECT_EQ(wiretap.textsWith("update GRUPUSUCAD").size(), 1);
}

TEST_F(ToolbarTest, AModuleWithoutLoadedRightsIsRefusedAndNothingIsWritten)
{
    store.run("update GRUPUSUCAD set PERMSIS = 'N' where GRUPO = 'CAIXAS' and CODSIS = 'KOR'");
    logInAsCashier("uti");
    run([&] {
        // Full rights are put in memory although PERMSIS is N. Permite must still refuse, in the
        // module of the login and in the others, because the rights were not loaded from the
        // group's row.
        mPerm(ws) = everyRight();
        for (const char* module : {"uti", "kor", "rec"}) {
            ws.program.sistema = module;
            EXPECT_FALSE(Permite(ws, 2, 1)) << module;
        }
    });
    EXPECT_THAT(wiretap.textsWith("update GRUPUSUCAD"), testing::IsEmpty());
}

TEST_F(ToolbarTest, AGroupThatLacksAModuleStartsWithNoRight)
{
    // Renaming the group takes the EST row away from CAIXAS, and the missing row is enough to
    // refuse the option even in the module kor.
    store.run("update GRUPUSUCAD set GRUPO = 'CAIXAS2' where GRUPO = 'CAIXAS' and CODSIS = 'EST'");
    logInAsCashier("kor");
    run([&] { EXPECT_FALSE(Permite(ws, 2, 1)); });
}

TEST_F(ToolbarTest, AnOptionRunsWithItsMenuPlaceWhileItsToolbarIsAway)
{
    std::vector<OutsidePrograms::Arguments> calls;
    programs.add("estoque\\ESTWLIPR", [&](const auto& arguments) {
        calls.push_back(arguments);
        EXPECT_FALSE(bars.oToolEstoq->isVisible());
        EXPECT_EQ(ws.component<ModuleDefaults>().OPT, 1);
        // Leaves a changed mask behind. The next option has to find 999,999.999 again, so the
        // defaults must be set anew before each program starts.
        ws.masks.mmascquan = "999";
    });
    programs.add("Estoque\\EstwRefc", [&](const auto& arguments) {
        calls.push_back(arguments);
        EXPECT_EQ(std::pair(ws.menu.op, ws.menu.ops), std::pair(1, 13));
        EXPECT_EQ(ws.masks.mmascquan, "999,999.999");
    });

    run([&] {
        EXPECT_TRUE(Permite(ws, 6, 30));
        button(bars.oToolEstoq, "Lista de Preços").press();
        // The click is queued before the button is pressed, since the press opens the menu and
        // returns only when the choice has run.
        user.click("Rentabilidade - Sintético por Fornecedor - Simplificado - Por Lucro");
        button(bars.oToolEstoq, "Emitir relatórios...").press();
    });
    EXPECT_EQ(calls, (std::vector<OutsidePrograms::Arguments>{{1}, {1, 1, 2}}));
    EXPECT_TRUE(bars.oToolEstoq->isVisible());
}

TEST_F(ToolbarTest, AMissingProgramIsAnErrorThatLeadsBackToTheMenu)
{
    prompts.expect("O programa cadastro\\cadwprod não faz parte desta instalação.");
    prompts.expect("Voltar para o Menu?", Answer::Yes);
    ws.program.sistema = "kor";
    // The user comes back to the idle menu twice: for the option, and to leave.
    Timer turn{ws, std::chrono::milliseconds{1}};
    // The first tick finds no message shown and presses the button. Once the error and the
    // question have been shown, a later tick clears the events, which ends the program with code
    // 0; without that branch the menu would stay open.
    turn.onTick = [&] {
        EXPECT_TRUE(bars.oToolPrinc->isVisible());
        if (prompts.shown.empty())
            button(bars.oToolPrinc, "Produtos").press();
        else
            ws.component<FormStack>().clearEvents();
    };
    EXPECT_EQ(run([&] { turn.start(); }, "demo", BackOfficeProgram::Kind::Menu), 0);
}

TEST_F(ToolbarTest, ASiblingExecutableGetsTheSessionAndNoShell)
{
    QFile script{ws.path("korvorca")};
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The arguments go to another file first and are then renamed, so "arguments" never exists
    // half written while the test waits for it.
    script.write("#!/bin/sh\nprintf '%s|' \"$@\" > part && mv part arguments\n");
    // The script must be closed before it is started: its text has to be on disk, and a file still
    // open for writing may be refused for execution.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::ExeOwner);

    run([&] {
        // A shell would cut the name at the semicolon and expand $HOME. The name must arrive as
        // one argument, exactly as it stands.
        ws.user.sUsuario = "ANA; echo $HOME";
        bars.oToolPrinc->show();
        button(bars.oToolPrinc, "Orçamento").press();

        QFile arguments{ws.path("arguments")};
        ASSERT_TRUE(QTest::qWaitFor([&] { return arguments.exists(); }, 60'000) && arguments.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString{arguments.readAll()}, QString{"N|ANA; echo $HOME|%1|"}.arg(ws.session.m_rSessaoDeUso));
    });
}

TEST_F(ToolbarTest, AMenuItemIsCountedWithoutTheSeparators)
{
    QMenu menu;
    menu.setObjectName("op300");
    menu.addAction("1");
    menu.addSeparator();
    // The menu's name op300 gives 3, and the action is third in the menu but second without the
    // separator.
    fDisableButtons(ws, nullptr, menu.addAction("2"));
    EXPECT_EQ(std::pair(ws.menu.op, ws.menu.ops), std::pair(3, 2));
}

} // namespace
} // namespace korvel::test
