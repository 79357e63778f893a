/*
 * Runs ready-made forms, toolbars and timers with scripted steps and checks what they show or
 * return. The steps are queued on user before run(), find() or pick() opens the form, and the form
 * has to be closed by them; a message that was only opened needs play() to have its steps carried
 * out. The tests call onTick() themselves, and the countdown reads the fixture's fixed clock, so
 * it does not depend on real seconds.
 */
#include "framework/form_test.h"
#include "framework/forms/containers.h"
#include "framework/forms/main_window.h"
#include "framework/forms/tree_picker.h"

#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>

namespace korvel::test {
namespace {

using FormsTest = FormTest;

TEST_F(FormsTest, ToolbarsShareTheExtensionArrowsOfQtsOwnLook)
{
    const std::unique_ptr<QStyle> qts{QStyleFactory::create("Fusion")};
    const auto pictures = [](const QIcon& icon) {
        std::vector<QImage> images;
        // The pictures are brought to one format because QImage objects of different formats
        // compare as unequal.
        for (const QSize size : icon.availableSizes())
            images.push_back(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32));
        return images;
    };
    for (const auto kind : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QStyleOption option;
            option.direction = direction;
            const QIcon ours = QApplication::style()->standardIcon(kind, &option);
            // Equal keys show that the second request got the same icon and not a new drawing of
            // it.
            EXPECT_EQ(ours.cacheKey(), QApplication::style()->standardIcon(kind, &option).cacheKey()) << kind;
            const QIcon original = qts->standardIcon(kind, &option);
            // Two icons without sizes would give two empty lists, and the comparison of pictures
            // would pass on nothing.
            ASSERT_FALSE(original.availableSizes().isEmpty());
            EXPECT_EQ(ours.availableSizes(), original.availableSizes()) << kind << direction;
            EXPECT_EQ(pictures(ours), pictures(original)) << kind << direction;
        }
    }

    QToolBar one, two;
    const auto arrowOf = [](const QToolBar& toolbar) {
        // Qt itself gives the extension button this name; under another one findChild() would
        // return null.
        return toolbar.findChild<QToolButton*>("qt_toolbar_ext_button")->icon().cacheKey();
    };
    EXPECT_EQ(arrowOf(one), arrowOf(two));
}

TEST_F(FormsTest, ConfirmationClosesOnlyOnceItIsAgreedTo)
{
    tformmsgconfirm warning{ws, "O estoque será zerado."};
    // A key, Esc, the window's close button and OK all fail while the box is unticked. The click
    // ticks it and the space clears it again, so Alt+O fails too, until another space ticks it for
    // good.
    user.type("x").press(Qt::Key_Escape).closeWindow().click("OK").click(warning.chkConcordo).type(" ");
    user.press(Qt::ALT | Qt::Key_O).type(" \t\n");
    warning.run();
    EXPECT_EQ(warning.lsMensagem, "O estoque será zerado.");
    EXPECT_EQ(warning.edtMensagem.size(), warning.edtMensagem.sizeHint()) << "a nested control gets its room";
}

TEST_F(FormsTest, AFormIsWideEnoughForItsWholeCaption)
{
    tform narrow{ws, "Orçamentos - Montagem de Conjuntos"};
    tbuttoncancel close{ws, "\\<Fechar"};
    arrange(narrow, vertical({close}));
    user.check([&] {
        QFont bold = narrow.font();
        bold.setBold(true);
        EXPECT_GT(narrow.width(), QFontMetrics{bold}.horizontalAdvance(narrow.windowTitle()));
    });
    user.press(Qt::Key_Escape);
    narrow.run();
}

TEST_F(FormsTest, AboutNamesTheBuildOfAFiscalPrinterProgram)
{
    ws.program.cNomeSistema = "Korvel - Checkout";
    ws.program.mVersaoW = "1.2";
    ws.company.mEmpresa = "Casa das Tintas";
    user.expectText("Versão: 1.2").expectText("Casa das Tintas").type("\n");
    tformabout{ws}.run();

    ws.ecf.glECF = true;
    // The flag makes 6.3 the version and moves 1.2 to the build.
    user.expectText("Versão: 6.3 - Build: 1.2").type("\n");
    tformabout{ws}.run();
}

TEST_F(FormsTest, TimedMessageCountsDownAndClosesAlsoAcrossMidnight)
{
    // The fifth tick reaches midnight, where the time of day falls back to 0 and a plain
    // difference of times would turn negative.
    clock->moment.setTime({23, 59, 55});
    frmmsgtimeout message{ws, "Caixa", "Aguarde o supervisor.", 10};
    const auto tick = [&] {
        clock->wait(std::chrono::seconds{1});
        message.Tmr1.onTick();
    };
    // The real timer must not add ticks of its own to those made here.
    message.Tmr1.stop();

    user.expectText("10 segundos restantes...").check(tick).expectText("09 segundos restantes...");
    for (int second = 2; second <= 10; ++second)
        user.check(tick);
    // Ten ticks bring the message to 00, and the eleventh closes it; nothing else in the script
    // does.
    user.expectText("00 segundos restantes...").check(tick);
    message.run();
}

TEST_F(FormsTest, MessageThatIsNotModalLetsItsCallerGoOn)
{
    frmmsgtimeout message{ws, "Caixa", "Gaveta aberta."};
    message.open();
    // Without a number of seconds there is no countdown, so neither its label nor its timer is in
    // use.
    EXPECT_TRUE(message.isVisible() && !message.lblTimeout.isVisible() && !message.Tmr1.isActive());

    user.type("\n").play();
    EXPECT_FALSE(message.isVisible());
}

TEST_F(FormsTest, FindDialogReturnsTheRowFoundOrMovedTo)
{
    frmdlgpesquisa dialog{ws};
    dialog.cboCampos.setChoices(QStringList{"Descrição"});
    dialog.cboCampos.choose(0);
    dialog.showRows(products, {{"CODPRO", "Código"}, {"DESCR", "Descrição"}});
    dialog.cmdLocalizarAgora.onClick = [&] {
        // The search itself is left to this handler: it moves the cursor and reports the row,
        // which is black after refresh().
        products.locate("DESCR", dialog.txtProcurar.value());
        dialog.lNumeroRegistroEncontrado = products.rowNumber();
        dialog.refresh();
    };
    arrange(dialog, vertical({dialog.searchBar(), dialog.results()}));
    const auto background = [&](int line) {
        return dialog.grdPlanilha.model()->index(line, 1).data(Qt::BackgroundRole);
    };

    user.press(Qt::Key_Escape);
    EXPECT_EQ(dialog.find(), 0);

    user.type("\tTorneira\n\n").check([&] {
        EXPECT_EQ(background(2), QColor{Qt::black});
        EXPECT_EQ(background(0), QColor{Qt::white});
    });
    user.clickCell(1).press(Qt::Key_Escape);
    // The row that the user moved to wins over row 3, which the search had found.
    EXPECT_EQ(dialog.find(), 2);
}

TEST_F(FormsTest, TreeOpensLevelByLevel)
{
    Cursor chart{{Column::integer("Nivel"), Column::text("HierarquiaMascara", 12), Column::text("Nome", 20),
                  Column::integer("Atualizado")}};
    const auto pick = [&] {
        // The tree leaves marks in Atualizado for the rows it has loaded, so those of the previous
        // run must go first.
        for (const Row& row : chart)
            chart.setAt(row.rowNumber(), "Atualizado", 0);
        return tformtreeview{ws, chart, "Plano de Contas"}.pick();
    };
    prompts.expect("Não existem dados para pesquisar!");
    user.click("OK");
    EXPECT_EQ(pick(), "");

    // Nivel is the number of points plus one, which puts 1.01.1 on level 3.
    for (const auto& [code, name] : std::vector<std::pair<QString, QString>>{
             {"1", "Ativo"}, {"1.01", "Caixa"}, {"1.01.1", "Loja"}, {"10", "Custos"}, {"10.01", "Fretes"}})
        chart.append({{"Nivel", code.count('.') + 1}, {"HierarquiaMascara", code}, {"Nome", name}});

    user.click("OK");
    EXPECT_EQ(pick(), "1");

    user.click("Ativo").click("Caixa").click("Ativo").click("Loja").click("OK");
    EXPECT_EQ(pick(), "1.01.1");
    EXPECT_EQ(chart.row(5).integer("Atualizado"), 0) << "10.01 begins with 1, but is no child of it";

    // Right opens Custos, so that the next Down reaches Fretes inside it.
    user.press(Qt::Key_Down).press(Qt::Key_Down).press(Qt::Key_Right).press(Qt::Key_Down).type("\n\n");
    EXPECT_EQ(pick(), "10.01");

    user.click("Custos").press(Qt::Key_Escape);
    EXPECT_EQ(pick(), "");
}

// Draws the bar as text: |<>| with all four buttons enabled, >| on the first row and |< on the
// last.
QString enabledButtons(const tnavegadorsimples& bar)
{
    return QString{bar.cmdPrimeiro.isEnabled() ? "|" : ""} + (bar.cmdAnterior.isEnabled() ? "<" : "") +
           (bar.cmdProximo.isEnabled() ? ">" : "") + (bar.cmdUltimo.isEnabled() ? "|" : "");
}

TEST_F(FormsTest, NavigatorWalksTheVisibleRowsOfItsOwnArea)
{
    // The deleted first row is not visible, so the walk starts at Cimento.
    products.markDeleted();
    products.goTop();
    Cursor& rows = ws.areas.open("produto", products);
    // Opened last, this area is the selected one; the bar has to move produto without touching it.
    ws.areas.open("outra", makeProducts());
    tnavegadorsimples bar{ws, "produto"};
    txt name{ws};
    name.bind(rows, "DESCR");
    const auto standsOn = [&](const char* product, const char* buttons) {
        user.expectText(product).check([&bar, buttons] { EXPECT_EQ(enabledButtons(bar), buttons); });
    };

    standsOn("Cimento", ">|");
    user.click("Último Registro");
    standsOn("Areia", "|<");
    user.click("Registro Anterior");
    standsOn("Torneira", "|<>|");
    // antesdemover is asked before a move, and false stops it.
    user.check([&] { bar.antesdemover = [] { return false; }; }).click("Primeiro Registro");
    standsOn("Torneira", "|<>|");
    user.click("OK");
    run(vertical({name, bar}));

    EXPECT_EQ(ws.areas.selectedAlias().toLower(), "outra");
    EXPECT_EQ(ws.areas.selected()->rowNumber(), 1);
}

TEST_F(FormsTest, NavigatorWithoutItsAreaSaysSo)
{
    prompts.expect("Não há tabela selecionada.");
    EXPECT_EQ(enabledButtons(tnavegadorsimples{ws}), "");

    ws.areas.open("outra", products);
    // After the message the bar falls back on the selected area, which stands on its first row.
    prompts.expect("A tabela \"produto\" não está aberta. A tabela atual será utilizada.");
    EXPECT_EQ(enabledButtons(tnavegadorsimples{ws, "produto"}), ">|");

    // An empty table brings no message, just four disabled buttons.
    ws.areas["outra"].clear();
    EXPECT_EQ(enabledButtons(tnavegadorsimples{ws}), "");
}

TEST_F(FormsTest, ContingencyMarkBlinks)
{
    QWidget window;
    window.setWindowTitle("Checkout");
    const ttimercontingencia timer{ws, window};
    // The mark goes on at one tick and off at the next, which brings back the plain caption.
    timer.onTick();
    EXPECT_EQ(window.windowTitle(), "Checkout - Contingência");
    timer.onTick();
    EXPECT_EQ(window.windowTitle(), "Checkout");
}

} // namespace
} // namespace korvel::test
