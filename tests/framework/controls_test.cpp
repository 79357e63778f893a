/*
 * Types, clicks and drags in the controls of a running form and checks what reaches the variables
 * and cursor rows bound to them. The steps queued on user are played once run() has laid out the
 * controls and opened the form, so a script stands before run() and the final results after it; a
 * check() step looks at the state in between. The script itself has to close the form, by OK, Esc
 * or Cancelar. A validation that refuses keeps the focus where it is.
 */
#include "framework/controls/shortcut_menu.h"
#include "framework/form_test.h"

#include <QStyledItemDelegate>
#include <QTest>

namespace korvel::test {
namespace {

using ControlsTest = FormTest;

TEST_F(ControlsTest, MasksDatesAndAmountsAreTypedWhollyFromTheKeyboard)
{
    QString postcode;
    Date due;
    Decimal price = 7;
    tedittext cep{ws, mmasccep}, password{ws};
    teditdate first{ws}, second{ws};
    teditval amount{ws};
    cep.bind(postcode);
    first.bind(due);
    amount.bind(price);
    password.setPassword();

    // The x is refused. The two Backspaces take away the 1 and the hyphen, and the hyphen comes
    // back with the digits that follow.
    user.type("01310x1").press(Qt::Key_Backspace).press(Qt::Key_Backspace).type("200");
    // A full box passes the focus on by itself, as the postcode and the first date do; 1/2/49 is
    // shorter and needs Enter.
    user.type("10032025").type("1/2/49\n").type("1234,5\n").type("abc");
    user.expectText("01310-200").expectText("01/02/2049").expectText("1.234,50").expectText("***").type("\n\n");
    run(table({{"CEP:", cep}, {"Vencimento:", first, "até", second}, {"Valor:", amount}, {"Senha:", password}}));

    EXPECT_EQ(postcode, "01310200");
    EXPECT_EQ(due, Date(2025, 3, 10));
    EXPECT_EQ(price, 1234.5_d);
    EXPECT_EQ(password.value(), "abc");
}

TEST_F(ControlsTest, ADigitBeyondTheDecimalsIsRefusedAndTheUserIsToldWhy)
{
    Decimal price = 0, rate = 0;
    Editor priceBox{ws, 0, "999,999,999.99"}, rateBox{ws, 0, "999.9"}, wholeBox{ws, 0, "9999"};
    priceBox.bind(price);
    rateBox.bind(rate);
    ws.component<Keyboard>().confirm = true;
    user.type("1,2345").check([&] {
        EXPECT_EQ(priceBox.text(), "1,23");
        EXPECT_EQ(prompts.bells, 2);
        EXPECT_EQ(prompts.notices.count("Este campo aceita no máximo 2 casas decimais."), 2);
    });
    // In the box without decimals 12,5 must stay 12: the 5 may not join the whole digits and make
    // 125.
    user.type("\t7,55\t12,5").check([&] {
        EXPECT_EQ(prompts.notices.count("Este campo aceita no máximo 1 casa decimal."), 1);
        EXPECT_EQ(prompts.notices.count("Este campo não aceita casas decimais."), 1);
        EXPECT_EQ(wholeBox.value().number(), 12);
    });
    user.press(Qt::Key_Escape);
    run(vertical({priceBox, rateBox, wholeBox}));
    // The values stay although the form was left by Esc, for the bound variables were written
    // before it closed.
    EXPECT_EQ(price, 1.23_d);
    EXPECT_EQ(rate, 7.5_d);
}

TEST_F(ControlsTest, DateThatIsNoneOrCannotBeStoredIsRefused)
{
    teditdate day{ws};
    user.type("31122025").press(Qt::Key_Up).type("31121752").expectFocus(day);
    // 31/12/1752 keeps the focus but gives no notice; the two notices below come from 30 February
    // and from the unfinished 1003.
    user.check([&] { EXPECT_THAT(prompts.notices, testing::IsEmpty()); });
    user.type("30022025").expectFocus(day).type("1003\t").expectFocus(day);
    user.type("01011753").expectFocus("OK").click("OK");
    run(day);

    EXPECT_EQ(day.date(), Date(1753, 1, 1));
    EXPECT_EQ(prompts.notices, (QStringList{"Data inválida.", "Data inválida."}));
}

TEST_F(ControlsTest, TextBoxBoundToADateRefusesWhatIsNone)
{
    tedittext day{ws};
    // The type of the field brings the date check into a plain text box; Esc gets out in spite of
    // it.
    day.bind(products, "ENTRADA");
    user.type("30022025").expectFocus(day).press(Qt::Key_Escape);
    run(day);
}

TEST_F(ControlsTest, BoundBoxesFollowTheCurrentRowAndWriteOnlyWhatWasChanged)
{
    txt branch{ws}, price{ws, 0, "9,999.9"};
    branch.bind(products, "FILIAL");
    price.bind(products, "PRECO");
    // With confirm a full box waits for Tab or Enter, so the D typed after ABC is dropped and does
    // not land in the next box.
    form.keyboard.confirm = true;

    user.expectText("1.234,5").check([&] {
        products.goBottom();
        form.refresh();
    });
    // The amount is shown rounded, and passing through it must not store that.
    user.type("ABCD\t").expectText("4,3").type("\t\n");
    run(horizontal({branch, price}));

    // The row that was current when the form opened is left as it was.
    EXPECT_EQ(products.row(1).text("FILIAL"), "002");
    EXPECT_EQ(products.text("FILIAL"), "ABC");
    EXPECT_EQ(products.number("PRECO"), 4.25_d);
}

TEST_F(ControlsTest, ChoicesAreMadeWithKeysAndClicks)
{
    std::int64_t state = 7;
    int urgent = 0;
    tcombobox code{ws, tcombobox::Style::Typed, "999999"}, states{ws, tcombobox::Style::List};
    tcheckbox tick{ws, "\\<Urgente"};
    OptionGroup delivery{ws, {"\\<Balcão", "R\\<etira", "En\\<trega"}, Qt::Horizontal};
    tspinner copies{ws, 1, 3, "99"};
    ListBox list{ws};
    Memo note{ws, 30, 2};
    code.setChoices(choicesOf(products, "CODPRO", {}, "DESCR"));
    states.setChoices(Choices{{"Bahia", 29}, {"Paraná", 41}, {"São Paulo", 35}});
    states.bind(state);
    tick.bind(urgent);
    delivery.option(2).setEnabled(false);
    list.setChoices(Choices{{"Um", 1}, {"Dois", 2}});

    user.type("1x5").check([&] { EXPECT_EQ(code.value(), "15"); });
    // The p finds Paraná by its first letter, and Down goes on to São Paulo, whose value is 35.
    user.press(Qt::ALT | Qt::Key_Down).click("000007").type("\tp").press(Qt::Key_Down);
    // The second option is disabled, so Down goes from the first to the third.
    user.press(Qt::ALT | Qt::Key_U).type("\t").press(Qt::Key_Down).check([&] { EXPECT_EQ(delivery.chosen(), 3); });
    // 9 lies outside 1 to 3 and keeps the focus; from 2, the second Up stops at the limit of 3.
    user.click("Balcão").type("\t9\t").expectFocus(copies).type("2").press(Qt::Key_Up).press(Qt::Key_Up);
    // In the memo Enter starts a new line, so it takes Tab to leave it.
    user.click("Dois").type("\tum\ndois").type("\t\n");
    run(vertical({table({{"Produto:", code}, {"Estado:", states, tick}, {"Entrega:", delivery}, {"Vias:", copies}}),
                  group("Lista", list), note}));

    EXPECT_EQ(code.value(), "000007");
    EXPECT_EQ(state, 35);
    EXPECT_EQ(urgent, 1);
    EXPECT_EQ(delivery.chosen(), 1);
    EXPECT_EQ(copies.value(), 3);
    EXPECT_EQ(list.value(), 2);
    EXPECT_EQ(note.value(), "um\ndois");
}

TEST_F(ControlsTest, PageTurnsOnlyWhenItsFieldAcceptsAndComesUpForAFieldOnIt)
{
    tpageframe pages{ws};
    tedittext name{ws}, hidden{ws}, street{ws};
    hidden.setShown(false);
    name.onValid = [&] { return acceptIf(!name.isEmpty()); };
    int departures = 0;
    name.onLostFocus = [&] { ++departures; };
    arrange(pages.addPage("\\<Dados"), horizontal({"Nome:", name}));
    arrange(pages.addPage("\\<Endereço"), horizontal({hidden, "Rua:", street}));

    // isShown() tells what setShown() asked for, not what is on the screen: street counts as shown
    // while its page is still behind the first.
    user.check([&] { EXPECT_TRUE(street.isShown() && !hidden.isShown()); });
    user.click("Endereço").press(Qt::ALT | Qt::Key_E).press(Qt::CTRL | Qt::Key_Tab).expectFocus(name);
    // The focus goes past hidden, the first field of the page, to street. Focusing name then
    // brings its own page up again.
    user.type("Ana").press(Qt::CTRL | Qt::Key_Tab).expectFocus(street).check([&] { name.focus(); });
    user.expectText("Ana").type("\t").expectFocus("OK").click("Endereço").expectFocus(street).click("OK");
    run(pages);
    EXPECT_EQ(departures, 2) << "by Ctrl+Tab and by Tab";
}

TEST_F(ControlsTest, CursorFollowsTheGridAndTheGridFollowsTheCursor)
{
    products.addIndex("DESCR", {"DESCR"});
    Grid grid{ws};
    grid.setCursor(products, {{"DESCR", "Descrição"}, {"ENTRADA", "Entrada"}, {"PRECO", "Preço", "9,999.99"}});
    QStringList visited;
    grid.onChange = [&] { visited << products.trimmed("DESCR"); };

    user.expectText("1.234,50").expectText("30/06/2024").press(Qt::Key_Down).clickCell(3, 1).check([&] {
        products.setFilter([](const Record& row) { return row.is("FILIAL", "001"); });
        // The filter leaves Areia and Cimento, and the cursor goes to Cimento. onChange does not
        // report this move made by code: the next visit listed is Areia, reached by Up.
        products.goBottom();
        form.refresh();
        EXPECT_EQ(grid.lineCount(), 2);
    });
    user.press(Qt::Key_Up).type("\n\n");
    run(grid);
    EXPECT_EQ(visited, (QStringList{"Cimento", "Torneira", "Areia"}));
}

TEST_F(ControlsTest, GridDrawsItsCellsAsTheStyleDoesAndRedrawsWhatChanges)
{
    Grid grid{ws};
    // A name cut short, an amount on the right, an empty date, a tick, and a row of another colour.
    grid.setCursor(products, {{.field = "MARCA", .title = "", .width = 2},
                              {.field = "DESCR", .title = "Descrição", .width = 8},
                              {"PRECO", "Preço", "9,999.99", 9},
                              {.field = "CODPRO", .title = "Código", .width = 7},
                              {.field = "ENTRADA", .title = "Entrada", .width = 10}});
    grid.colors = [](const Row& row, int) {
        return row.is("FILIAL", "001") ? CellColors{Qt::blue, {}} : CellColors{Qt::black, {}};
    };
    products.setAt(2, "ENTRADA", Date{});
    products.setAt(3, "MARCA", true);

    // The style's own drawing, with nothing of the grid's delegate.
    const auto drawnByTheStyle = [&grid] {
        QAbstractItemDelegate* own = grid.itemDelegate();
        QStyledItemDelegate plain;
        // setItemDelegate() takes no ownership, so the grid's own delegate must be back in place
        // before plain goes out of scope.
        grid.setItemDelegate(&plain);
        const QImage image = grid.grab().toImage();
        grid.setItemDelegate(own);
        return image;
    };
    const auto expectSameDrawing = [&] {
        const QImage drawn = grid.grab().toImage();
        EXPECT_EQ(drawn, drawnByTheStyle());
        return drawn;
    };
    user.press(Qt::Key_Down).check([&] {
        const QImage before = expectSameDrawing();
        products.setAt(2, "DESCR", "Cal");
        products.setAt(1, "PRECO", 7);
        // No refresh() was called: the grid has to notice the changed rows itself. The comparison
        // with before rules out that both drawings agree merely because both are old.
        EXPECT_NE(expectSameDrawing(), before);
    });
    user.click("OK");
    run(grid);
}

TEST_F(ControlsTest, GridCellIsEditedUnderItsValidation)
{
    Grid grid{ws};
    // Reads the row and not the box, so the typed amount must be in the row before the check runs.
    const auto isCheap = [&] { return acceptIf(products.number("PRECO") < 100); };
    grid.setCursor(products, {{.field = "MARCA", .title = "Marca", .editable = true},
                              {"DESCR", "Descrição"},
                              {.field = "PRECO", .title = "Preço", .editable = true, .onValid = isCheap}});

    // The click ticks row 2 of the cursor, whose rows count from 1, and the space ticks row 3.
    user.clickCell(1, 0).press(Qt::Key_Down).type(" ").clickCell(2, 2).type("500");
    // 500 is refused on Down, on OK and on a click elsewhere. Esc then puts back 59 and ends the
    // edit alone, not the form.
    user.press(Qt::Key_Down).click("OK").clickCell(0, 1).press(Qt::Key_Escape);
    user.check([&] { EXPECT_EQ(products.number("PRECO"), 59); }).type("61,5").click("OK");
    run(grid);

    EXPECT_FALSE(form.wasCancelled());
    EXPECT_EQ(products.row(3).number("PRECO"), 61.5_d);
    EXPECT_TRUE(!products.row(1).flag("MARCA") && products.row(2).flag("MARCA") && products.row(3).flag("MARCA"));
}

TEST_F(ControlsTest, RefusedClickThatSlipsLeavesTheGridOnItsRow)
{
    txt name{ws};
    Grid grid{ws};
    name.bind(products, "DESCR");
    name.onValid = [&] { return acceptIf(!name.isEmpty()); };
    grid.setCursor(products,
                   {{.field = "PRECO", .editable = true, .onValid = [] { return Verdict::Refuse; }}, {"DESCR"}});
    // In a Qt view a move with the button down can drag the selection along, so a refused press
    // must hold off the slip as well.
    const auto clickAndSlip = [&] {
        const QPoint cell = grid.viewport()->mapTo(&form, grid.visualRect(grid.model()->index(2, 1)).center());
        QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, cell);
        QTest::mouseMove(form.windowHandle(), cell + QPoint{2, 0});
        QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, cell + QPoint{2, 0});
    };
    const auto isOnFirstRow = [&] { EXPECT_EQ(products.rowNumber(), 1); };

    // Delete empties the name, which then refuses to let go; in the next step the price cell
    // refuses whatever is typed.
    user.press(Qt::Key_Delete).check(clickAndSlip).check(isOnFirstRow).expectFocus(name);
    user.type("Cal").clickCell(0).type("5").check(clickAndSlip).check(isOnFirstRow).click("Cancelar");
    run(vertical({name, grid}));
}

TEST_F(ControlsTest, ClickIntoABoxLeavesItSelectedAsTabDoesAndAClickInsideItPlacesTheCaret)
{
    QString name = "Maria";
    Decimal price = 0;
    tedittext customer{ws};
    teditval amount{ws};
    customer.bind(name);
    amount.bind(price);
    // The mouse moves a little while its button is down.
    const auto pressAndSlip = [&] {
        const QPoint centre = amount.mapTo(&form, amount.rect().center());
        QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, centre);
        QTest::mouseMove(form.windowHandle(), centre + QPoint{3, 0});
        QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, centre + QPoint{3, 0});
    };

    // The click selects the old amount, so 250 replaces it, and price follows before the box is
    // left.
    user.click(amount).type("250").check([&] { EXPECT_EQ(price, 250); });
    // The middle of the box lies past the end of a short name.
    user.click(customer).type("Ana").click(customer).type("s").check([&] { EXPECT_EQ(name, "Anas"); });
    user.check(pressAndSlip).type("7").click("OK");
    run(horizontal({customer, amount}));

    EXPECT_EQ(price, 7);
}

TEST_F(ControlsTest, BoxWithoutAMenuOfItsOwnOffersTheEditMenuInPortuguese)
{
    QString name;
    txt customer{ws};
    customer.bind(name);
    // Bia replaces Ana only if the menu's command has selected the text; otherwise the name would
    // hold both.
    user.type("Ana").rightClick(customer).click("Selecionar tudo").type("Bia").click("OK");
    run(customer);
    EXPECT_EQ(name, "Bia");
}

TEST_F(ControlsTest, RightClickChoosesTheOperatorOfTheSearch)
{
    teditval amount{ws};
    // Esc closes the second menu alone: the operator chosen before and the form both stay.
    user.rightClick(amount).click("#   Diferente de").rightClick(amount).press(Qt::Key_Escape).click("OK");
    run(amount);
    EXPECT_EQ(amount.sqloperador, "<>");
}

TEST_F(ControlsTest, MenuRunsTheItemsOwnHandlerElseTheDefaultOne)
{
    std::vector<int> ran;
    const std::vector<menulib::Item> items{{"Saldo", [&](int number) { ran.push_back(-number); }}, {"Ficha"}};
    const auto byDefault = [&](int number) { ran.push_back(number); };
    menulib menu;

    // Saldo is item 1 and its own handler stores -1; Ficha is item 2 and goes to byDefault. With
    // no default, choosing Ficha gives false, as Esc does.
    user.click("Saldo").click("Ficha").click("Ficha").press(Qt::Key_Escape);
    EXPECT_TRUE(menu.showmenu(items, byDefault));
    EXPECT_TRUE(menu.showmenu(items, byDefault));
    EXPECT_FALSE(menu.showmenu(items));
    EXPECT_FALSE(menu.showmenu(items, byDefault));
    EXPECT_EQ(ran, (std::vector{-1, 2}));
}

} // namespace
} // namespace korvel::test
