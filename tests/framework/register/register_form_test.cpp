/*
 * Takes a register form and its button bar from search to delete over the table TRAJETOS. Tests of
 * EitherRegisterTest run once for each of the two kinds of register; the other fixtures cover what
 * one kind does. Steps and the checks inside them are queued and play when runToTheEnd() runs the
 * form, so what follows that call sees the final state. stored() tells what is in the table,
 * expectShown and bar.cursor() what the form has. A search takes two presses of Find, one to open
 * the blank form and one to send it.
 */
#include "datalayer/services/rights.h"
#include "framework/register/register_test.h"

namespace korvel::test {
namespace {

using enum RegisterMode;

constexpr auto untouched = "001 Centro, 002 Serra Velha, 003 Serra Alta";
constexpr auto deleteQuestion = "Deseja realmente excluir o registro?";

class EitherRegisterTest : public RegisterTest, public testing::WithParamInterface<RegisterKind> {
protected:
    EitherRegisterTest() : RegisterTest{GetParam()} {}
};
INSTANTIATE_TEST_SUITE_P(, EitherRegisterTest, testing::Values(RegisterKind::PassThrough, RegisterKind::View),
                         [](const auto& kind) { return kind.param == RegisterKind::View ? "View" : "PassThrough"; });

class PassThroughTest : public RegisterTest {
protected:
    PassThroughTest() : RegisterTest{RegisterKind::PassThrough} {}
};

class ViewRegisterTest : public RegisterTest {
protected:
    ViewRegisterTest() : RegisterTest{RegisterKind::View} {}

    FormDriver& tick()
    {
        return user.check([this] { QMetaObject::invokeMethod(&bar.Timer1, "timeout"); });
    }
};

TEST_P(EitherRegisterTest, FindByPrefixSortWalkEditAndSave)
{
    press(bar.cmdFind).type("\tserra");
    press(bar.cmdFind);
    // In name order Serra Alta, 003, comes before Serra Velha, 002, so the walk starts at 003 and
    // the next record is the last.
    sortBy(1);
    expectShown(Browse, "003", "Serra Alta").check([this] { EXPECT_FALSE(bar.cmdPrev.isEnabled()); });
    press(bar.cmdNext);
    expectShown(Browse, "002", "Serra Velha").expectText("Sul").check([this] {
        EXPECT_FALSE(bar.cmdNext.isEnabled());
        EXPECT_FALSE(form.name.isEnabled());
    });

    press(bar.cmdEdit).type("\tPico d'Água").type("\n");
    expectShown(Browse, "002", "Pico d'Água");
    runToTheEnd();

    EXPECT_EQ(stored(), "001 Centro, 002 Pico d'Água, 003 Serra Alta");
    EXPECT_EQ(form.operations, "CCAI");
    EXPECT_TRUE(form.name.SQLFiltrouCol);
    EXPECT_FALSE(form.code.SQLFiltrouCol);
}

TEST_P(EitherRegisterTest, FindByOperatorAndByDay)
{
    form.freight.sqloperador = ">=";
    press(bar.cmdFind).press(Qt::ALT | Qt::Key_V).type("35,5");
    press(bar.cmdFind);
    sortBy(3);
    expectShown(Browse, "002", "Serra Velha").check([this] { EXPECT_EQ(bar.cursor().rowCount(), 2); });

    press(bar.cmdFind).type("\t10032025");
    // Escape in the sort dialog gives up the sorting and keeps the one record found.
    press(bar.cmdFind).expectForm("Recuperação dos Dados").press(Qt::Key_Escape);
    expectShown(Browse, "002", "Serra Velha").check([this] { EXPECT_EQ(bar.cursor().rowCount(), 1); });
    runToTheEnd();
}

TEST_P(EitherRegisterTest, EmptySearchAsksAndIsCapped)
{
    {
        Transaction filling{ws, ws.nhEmpresa};
        // Base 36 keeps the codes to three characters: 4000 is 334 and 4999 is 3uv, so none of
        // them meets 001 to 003.
        for (int number = 0; number < 1000; ++number)
            insert(ws, ws.nhEmpresa, "TRAJETOS", {{"CODIGO", QString::number(4000 + number, 36)}});
        filling.commit();
    }
    // Forgets the inserts above, so that the check in Find mode sees only what the form sent.
    wiretap.sent.clear();
    prompts.expect("Nenhum campo do filtro foi preenchido !", Answer::No);
    prompts.expect("(limite de 1000 registros)", Answer::Yes);

    press(bar.cmdFind);
    press(bar.cmdFind);
    expectShown(Find, "", "").check([this] { EXPECT_TRUE(wiretap.sent.empty()); });
    press(bar.cmdFind);
    sortBy(0);
    runToTheEnd();

    EXPECT_EQ(bar.cursor().rowCount(), 1000);
    EXPECT_EQ(query(ws, ws.nhEmpresa, "select CODIGO from TRAJETOS").rowCount(), 1003);
}

TEST_P(EitherRegisterTest, FruitlessSearchKeepsTheTypedValues)
{
    prompts.expect("Não há registros para pesquisar!");
    findByCode("9");
    expectShown(Find, "9", "");

    prompts.expect("");
    // The refusal holds for one statement: the next press of Find sends the search again and gets
    // through.
    user.check([this] { wiretap.fail("Select T1.*"); }).click(form.code).press(Qt::CTRL | Qt::Key_A).type("002");
    press(bar.cmdFind);
    expectShown(Find, "002", "");
    press(bar.cmdFind);
    expectShown(Browse, "002", "Serra Velha").check([this] { EXPECT_TRUE(bar.SkipProcura); });
    runToTheEnd();
}

TEST_P(EitherRegisterTest, RefusingControlBringsItsPageUpAndEscStillCancels)
{
    form.freight.onValid = [this] { return acceptIf(form.freight.number() > 0); };
    // Three characters fill the code, so Praia goes to the name without a Tab. The freight is on
    // the other page, which has to come to the front before the box can take the focus.
    press(bar.cmdAdd).type("004Praia\n").expectFocus(form.freight);
    expectShown(Add, "004", "Praia").check([this] { EXPECT_EQ(form.pages.currentIndex(), 1); }).press(Qt::Key_Escape);
    user.check([this] { EXPECT_EQ(bar.mode(), Browse); });
    runToTheEnd();

    EXPECT_EQ(stored(), untouched);
    EXPECT_EQ(form.operations, "I");
}

TEST_P(EitherRegisterTest, RefusedStatementLosesNothing)
{
    findByCode("001");
    prompts.expect("");
    press(bar.cmdEdit).check([this] { wiretap.fail("update TRAJETOS"); }).type("\tCentro Novo\n");
    expectShown(Edit, "001", "Centro Novo").press(Qt::Key_Escape);
    expectShown(Browse, "001", "Centro");

    prompts.expect("");
    press(bar.cmdAdd).check([this] { wiretap.fail("insert into TRAJETOS"); }).type("004Praia\n");
    expectShown(Add, "004", "Praia").check([this] { EXPECT_EQ(form.operations, "CCAI"); }).type("\n");
    runToTheEnd();

    EXPECT_EQ(stored(), QString{untouched} + ", 004 Praia");
    // No freight was typed. A blank amount is left out of the insert, so the 9 comes from the
    // database.
    EXPECT_EQ(query(ws, ws.nhEmpresa, "select FRETE from TRAJETOS where CODIGO = '004'").number("FRETE"), 9);
    EXPECT_EQ(bar.cursor().row(1).trimmed("NOME"), "Centro");
}

TEST_P(EitherRegisterTest, DeleteAsksAndShowsTheNeighbour)
{
    findByCode("00");
    sortBy(0);
    prompts.expect(deleteQuestion, Answer::No);
    // Deleting 003, the last record, shows the one before it; deleting 001, the first, shows the
    // one after it. Both times that is 002.
    press(bar.cmdEnd);
    press(bar.cmdDelete).check([this] { EXPECT_EQ(stored(), untouched); });

    prompts.allow(deleteQuestion, Answer::Yes);
    press(bar.cmdDelete);
    expectShown(Browse, "002", "Serra Velha");
    press(bar.cmdTop);
    press(bar.cmdDelete);
    expectShown(Browse, "002", "Serra Velha").check([this] { EXPECT_EQ(stored(), "002 Serra Velha"); });
    press(bar.cmdDelete);
    expectShown(Browse, "", "").check([this] {
        EXPECT_FALSE(bar.cmdEdit.isEnabled() || bar.cmdDelete.isEnabled());
        EXPECT_TRUE(bar.cmdFind.isEnabled());
    });
    runToTheEnd();
    EXPECT_EQ(form.operations, "CCEEE");
}

TEST_P(EitherRegisterTest, PermissionDigitOfTheRunningOptionLimitsTheButtons)
{
    // op counts from 1 and the permissions from 0, so option 4 reads mPerm(ws)[3], and ops picks
    // the digit in it. Here 1 allows nothing, 2 allows adding and editing, and 3 deleting as well.
    // Item 4 has no digit and gets nothing, whereas with no option running nothing is limited.
    const auto offered = [this](int item, bool optionRuns = true) {
        ws.component<RunningOption>().exists = optionRuns;
        ws.menu.op = 4;
        ws.menu.ops = item;
        bar.NavRefresh();
        return std::array{bar.cmdAdd.isEnabled(), bar.cmdEdit.isEnabled(), bar.cmdDelete.isEnabled()};
    };
    mPerm(ws)[3].digits = "123";
    findByCode("001");
    user.check([&] {
        EXPECT_EQ(offered(1), (std::array{false, false, false}));
        EXPECT_EQ(offered(2), (std::array{true, true, false}));
        EXPECT_EQ(offered(3), (std::array{true, true, true}));
        EXPECT_EQ(offered(4), (std::array{false, false, false}));
        EXPECT_EQ(offered(1, false), (std::array{true, true, true}));
    });
    runToTheEnd();
}

TEST_F(PassThroughTest, CancelWipesAHalfTypedDate)
{
    // 120 is shown as 12/0, which is no date yet and must not hold up Escape.
    press(bar.cmdAdd).press(Qt::ALT | Qt::Key_V).type("\t120").expectText("12/0").press(Qt::Key_Escape);
    user.check([this] { EXPECT_EQ(form.changed.text(), ""); });
    runToTheEnd();
}

TEST_F(PassThroughTest, ChangedKeyMovesTheRecordAndNeverOverwritesAnother)
{
    findByCode("001");
    // 002 is taken, so the save fails on the key and the form stays in Edit. With 007 the record
    // moves: it is found by the key it had before, and 001 is gone.
    press(bar.cmdEdit).type("002\n");
    expectShown(Edit, "002", "Centro").check([this] {
        EXPECT_TRUE(ws.server.violouchave);
        EXPECT_EQ(stored(), untouched);
    });
    user.press(Qt::ALT | Qt::Key_C).type("007\n");
    runToTheEnd();
    EXPECT_EQ(stored(), "002 Serra Velha, 003 Serra Alta, 007 Centro");
}

TEST_F(PassThroughTest, SaveOfARecordThatIsGoneIsNotASuccess)
{
    findByCode("001");
    prompts.expect("O registro não foi encontrado.");
    // An update that meets no row is no error for the database, so the form has to notice it by
    // itself.
    press(bar.cmdEdit).check([this] { execute(ws, ws.nhEmpresa, "delete from TRAJETOS"); }).type("\tOutro\n");
    expectShown(Edit, "001", "Outro").press(Qt::Key_Escape);
    runToTheEnd();
}

TEST_F(PassThroughTest, SortKeysCanBeReorderedAndTakenBack)
{
    findByCode("00");
    // Code, name and region are picked. Two Ups bring the region to the top, a Down and an Up
    // cancel out, and cmdRight adds the freight, which cmdLeft takes back.
    user.type("\t\n\n\n").click("cmdUp").click("cmdUp").click("cmdDown");
    user.click("cmdUp").click("cmdRight").click("cmdLeft").click("OK");
    runToTheEnd();

    EXPECT_TRUE(bar.sqlprocura.endsWith(" Order by Z.REGIAO,T1.CODIGO,T1.NOME")) << bar.sqlprocura.toStdString();
    EXPECT_TRUE(form.region.SQLFiltrouCol);
    EXPECT_FALSE(form.freight.SQLFiltrouCol);
}

TEST_F(PassThroughTest, HiddenControlsAndDisabledPagesDoNotFilter)
{
    // Nada and 99 would leave nothing to find if they counted; only the code may filter.
    press(bar.cmdFind).type("001Nada").press(Qt::ALT | Qt::Key_V).type("99").check([this] {
        form.name.setShown(false);
        form.pages.setTabEnabled(1, false);
    });
    press(bar.cmdFind);
    expectShown(Browse, "001", "Centro").check([this] { EXPECT_FALSE(bar.cmdPesquisa.isEnabled()); });
    runToTheEnd();
}

TEST_F(PassThroughTest, RepeatSearchIsLeftToTheFormAndIsNoPressOfFind)
{
    // The capture copies the bar's own handler before the assignment replaces it; a reference
    // would make the new handler call itself without end.
    bar.cmdFind.onValid = [this, find = bar.cmdFind.onValid] {
        if (bar.PesqMode)
            bar.cursor().goBottom();
        return find();
    };
    findByCode("00");
    sortBy(0);
    press(bar.cmdPesquisa);
    expectShown(Browse, "003", "Serra Alta");
    runToTheEnd();
    EXPECT_EQ(form.operations, "CC");
}

TEST_F(PassThroughTest, OnlyValidaObjetosReachesAContainerInsideAContainer)
{
    Container lookup{ws};
    tedittext inner{ws};
    inner.onValid = [] { return Verdict::Refuse; };
    arrange(lookup, horizontal({inner}));
    form.prices.layout()->addWidget(&lookup);

    // ValidaObjetos finds the refusing box, yet the save goes through, because its own check does
    // not go down that far.
    press(bar.cmdAdd).check([&] { EXPECT_EQ(bar.ValidaObjetos(form), &inner); }).type("004Praia\n");
    runToTheEnd();
    EXPECT_EQ(stored(), QString{untouched} + ", 004 Praia");
}

TEST_F(ViewRegisterTest, TakenCodeIsReplacedByANewProposal)
{
    prompts.expect("Um novo código foi gerado.");
    // 002 exists, so the form proposes 004, the code after 003, and saves with it only on the next
    // Enter.
    press(bar.cmdAdd).type("002Praia\n");
    expectShown(Add, "004", "Praia").type("\n");
    expectShown(Browse, "004", "Praia");
    runToTheEnd();
    EXPECT_EQ(stored(), QString{untouched} + ", 004 Praia");
}

TEST_F(ViewRegisterTest, ChangeOfAnotherWorkstationAppearsOnlyWhileBrowsing)
{
    Desk other{store};
    const auto change = [&](const char* statement) {
        // statement is captured by value because the step plays after change() has returned.
        user.check([&other, statement] { execute(other.ws, other.ws.nhEmpresa, statement); });
    };
    bar.Timer1.setInterval(10);
    press(bar.cmdNext);
    // The new record comes before the one shown, which must stay on screen although its row number
    // changes.
    change("insert into TRAJETOS (CODIGO, NOME) values ('000', 'Porto')");
    change("update TRAJETOS set NOME = 'Serra Nova' where CODIGO = '002'");
    user.waitUntil([this] { return form.name.value() == "Serra Nova"; });

    press(bar.cmdEdit).type("\tMeu");
    change("update TRAJETOS set NOME = 'Deles' where CODIGO = '002'");
    // This refresh must not touch the form: what the user typed stays until the save, which is
    // refused and gives way to the other name.
    tick();
    prompts.expect("Este registro está sendo alterado por outro usuário");
    expectShown(Edit, "002", "Meu").type("\n");
    tick();
    expectShown(Browse, "002", "Deles");
    runToTheEnd();
}

TEST_F(ViewRegisterTest, RefreshLeavesTheCursorAloneWhileTheFormWorksOnIt)
{
    bar.cmdPrint.onClick = [this] {
        // Due at once, yet it must not reread the cursor while the handler runs: three rows remain
        // after repaint(), and the later tick brings them to two.
        bar.Timer1.start(0);
        execute(ws, ws.nhEmpresa, "delete from TRAJETOS where CODIGO = '003'");
        ws.component<FormStack>().repaint();
        EXPECT_EQ(bar.cursor().rowCount(), 3);
        bar.Timer1.stop();
    };
    press(bar.cmdPrint);
    tick().check([this] { EXPECT_EQ(bar.cursor().rowCount(), 2); });
    runToTheEnd();
}

TEST_F(ViewRegisterTest, RefusedDeleteKeepsTheRecord)
{
    prompts.expect(deleteQuestion, Answer::Yes);
    prompts.expect("O registro não pôde ser excluído.");
    wiretap.fail("delete from TRAJETOS");
    press(bar.cmdDelete);
    // 001 is still shown after a refresh, so the refused delete did not drop it from the view
    // either.
    tick();
    expectShown(Browse, "001", "Centro");
    runToTheEnd();

    EXPECT_EQ(stored(), untouched);
    EXPECT_EQ(form.operations, "");
}

} // namespace
} // namespace korvel::test
