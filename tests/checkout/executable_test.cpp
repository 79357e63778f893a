/*
 * Runs the built korvchec as a process of its own on the test's store and works it by window
 * titles and keys. The tests that read the database do so after the program has ended, except the
 * last, which watches it from outside while it runs. Most of the ground is the way in: logging in
 * at the password window, being handed a user and session by a toolbar, or being started by the
 * main toolbar's button.
 */
#include "checkout/checkout_test.h"
#include "shell/back_office/kvinic.h"
#include "shell/program/outside_programs.h"
#include "shell/toolbars/toolbars.h"
#include "support/forms/form_driver.h"
#include "support/front_store/start_front_store.h"
#include "support/paths.h"
#include "support/programs/running_program.h"

#include <QTest>

#include <csignal>

namespace korvel::test {
namespace {

using ExecutableTest = CheckoutTest;

TEST_F(ExecutableTest, CashierLogsInAndSellsFromTheKeyboard)
{
    RunningProgram checkout{"korvchec", store.folder()};
    checkout.expectWindow("Senhas").type("CAIXA\ndemo\n\n");
    checkout.expectWindow("Caixa").type("\n");
    checkout.expectWindow("Nova venda").press("F5");
    // Two of product 11 and three of product 12 come to 29.98 + 30.00 = 59.98, the total expected
    // below.
    checkout.expectWindow("Venda de balc.*").type("11\n2\n12\n3\n").press("F2");
    // The last Enter declines a second print, and is typed before the question shows.
    checkout.expectWindow("Pagamento").type("100\n\n\n");
    checkout.expectWindow("Nova venda").press("F12");
    ASSERT_EQ(checkout.exitCode(), 0);

    EXPECT_THAT(rows("select USUVEN, LOCALPORTA, TOTVEN, SITUACAO from VENDASSCAD"),
                ElementsAre("CAIXA|50031|59.98|5"));
    // 100 was handed over, but the entry holds 59.98: the change of 40.02 never counts as income.
    EXPECT_THAT(rows("select VALLANC from LANCHECCXA"), ElementsAre("59.98"));
    EXPECT_EQ(stockOf("00011"), 98);
    const Value number = store.value("select NUMNOTA from NFSAIDACAD");
    EXPECT_EQ(
        store.value({"select CODIGO from ITEM where OID = ?", store.value("select OIDDOCDEORIGEM from VENDASSCAD")}),
        number);
    // The printed amount has a decimal comma, unlike the point in the rows read from the database.
    EXPECT_THAT(store.printJobs("CHK1"),
                ElementsAre(testing::AllOf(HasText(number.text()), HasText("Rejunte branco"), HasText("59,98"))));
    EXPECT_THAT(rows("select SITUACAO from SESSAODEUSO"), ElementsAre("3"));
}

TEST_F(ExecutableTest, ASupervisorLetsTheCashierCancelASale)
{
    // With this parameter at "S", giving up a sale needs a supervisor's password after the
    // question has been answered.
    store.setParameter("SENHA_LIBERA_CANCELAMENTO_ECF", "S", company);
    RunningProgram checkout{"korvchec", store.folder()};
    checkout.expectWindow("Senhas").type("CAIXA\ndemo\n\n");
    checkout.expectWindow("Caixa").type("\n");
    checkout.expectWindow("Nova venda").press("F5");
    checkout.expectWindow("Venda de balc.*").type("11\n2\n").press("Escape");
    checkout.expectAnotherWindow("Vantrel - .*").press("s"); // "Cancelar esta venda?"
    checkout.expectWindow("Diálogo de Permissão").type("super\n").press("alt+o");
    checkout.expectWindow("Nova venda").press("F12");
    ASSERT_EQ(checkout.exitCode(), 0);

    EXPECT_THAT(rows("select SIST, OPCAO, REFERENCIA from LOGOPERCAD where OPCAO like '%CANCELAMENTO'"),
                ElementsAre("CKO|CHECKOUT/VENDA/CANCELAMENTO|Venda cancelada autorizada por: 001 - Helena Martins "
                            "Couto Valor da venda: R$29.98"));
    // A cancelled sale leaves its trace in the log alone, with no sales record.
    EXPECT_EQ(count("VENDASSCAD"), 0);
}

TEST_F(ExecutableTest, AnEnterAfterTheAnswerLeavesTheSupervisorThePasswordBox)
{
    store.setParameter("SENHA_LIBERA_CANCELAMENTO_ECF", "S", company);
    RunningProgram checkout{"korvchec", store.folder()};
    checkout.expectWindow("Senhas").type("CAIXA\ndemo\n\n");
    checkout.expectWindow("Caixa").type("\n");
    checkout.expectWindow("Nova venda").press("F5");
    checkout.expectWindow("Venda de balc.*").type("11\n2\n").press("Escape");
    // "Cancelar esta venda?" answered by its letter and an Enter.
    checkout.expectAnotherWindow("Vantrel - .*").type("s\n");
    // With the focus on Ok, the password's last letter would press Cancelar.
    checkout.expectWindow("Diálogo de Permissão").type("super\n").press("alt+o");
    checkout.expectWindow("Nova venda").press("F12");
    ASSERT_EQ(checkout.exitCode(), 0);

    // Reaching this point means the password was accepted with the focus where it belongs; the
    // sale is gone without a record.
    EXPECT_EQ(count("VENDASSCAD"), 0);
}

TEST_F(ExecutableTest, UserOfTheToolbarIsNotAskedForAPassword)
{
    const FrontStoreArguments handed = handOver(ws);
    // The three arguments stand in for the login, so the first window is "Caixa" and "Senhas" does
    // not appear.
    RunningProgram checkout{
        "korvchec", store.folder(), {handed.pcPedeSenha, handed.pcUsuario, QString::number(handed.pnSessaoUso)}};
    checkout.expectWindow("Caixa").press("Escape");

    EXPECT_EQ(checkout.exitCode(), 0);
}

TEST_F(ExecutableTest, MainToolbarStartsTheCheckoutInItsOwnSessionOfUse)
{
    // The toolbar lets go of what it starts, so a script in between notes which process to end.
    QFile script{ws.path("korvchec")};
    ASSERT_TRUE(script.open(QFile::WriteOnly));
    // The shell notes its own process number, and exec then puts the checkout in its place under
    // that same number. Without exec the number would be the shell's, and the kill at the end
    // would miss the checkout.
    script.write("#!/bin/sh\necho $$ > pid\nQT_QPA_PLATFORM=offscreen exec '" + buildPath("bin/korvchec").toUtf8() +
                 "' \"$@\"\n");
    script.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    // It has to be closed before the toolbar starts it: the text must have reached the disk, and
    // Linux refuses to execute a file that is open for writing.
    script.close();

    const auto pressAndWait = [this] {
        auto& toolbar = dynamic_cast<ttbprinc&>(*ws.component<Toolbars>().oToolPrinc);
        toolbar.show();
        toolbar.button("Check-Out")->press();
        // Two rows are awaited, the back office's and the checkout's. Waiting happens inside the
        // command, while the back office is still running.
        EXPECT_TRUE(QTest::qWaitFor([this] { return count("SESSAOAPLICATIVO") == 2; }, 60'000));
    };
    FormDriver user;
    ws.program.sistema = "uti";
    ws.component<OutsidePrograms>().costAgentMaker = [] { return nullptr; };
    kvinic(ws, {.title = "Korvel", .command = pressAndWait, .password = "demo", .connector = tappedConnector(desk)});

    // The back office has ended, and the session stays open for the checkout.
    EXPECT_THAT(rows("select SITUACAO from SESSAODEUSO"), ElementsAre("1"));
    EXPECT_THAT(rows("select RUSUARIO, EXECUTAVEL from SESSAOAPLICATIVO where TERMINO is null"),
                ElementsAre("1|Frente de Loja - Check-out"));

    QFile noted{ws.path("pid")};
    ASSERT_TRUE(noted.open(QFile::ReadOnly));
    const int checkout = noted.readAll().trimmed().toInt();
    // An unreadable number becomes 0, and kill with 0 would signal the test's own process group.
    ASSERT_GT(checkout, 0);
    kill(checkout, SIGKILL);
}

} // namespace
} // namespace korvel::test
