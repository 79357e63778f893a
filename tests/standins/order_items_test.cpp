/*
 * Exercises the order-items screen in two ways: through a form driver inside the test, and as the
 * running program driven by window titles and keystrokes. In the fixture's tests the steps and the
 * expected prompts are set down first, and the call to orderItems at the end opens the screen that
 * plays them. Checks placed among the steps therefore run while the form is open and can change
 * the store under it.
 */
#include "datalayer/format/check_digits.h"
#include "standins/orders/order_items.h"
#include "support/forms/form_driver.h"
#include "support/programs/running_program.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

class OrderItemsTest : public StoreTest {
protected:
    // Finds the grid by its title. The cast is unchecked, so that title must stay the name of a
    // Grid.
    int listed() { return static_cast<Grid&>(user.widget("Itens do pedido")).lineCount(); }

    FormDriver user;
};

TEST_F(OrderItemsTest, ARouteIsPaddedCheckedOnceForEachChangeAndNinetyNineTakesTheFirst)
{
    store.run({"insert into TABROTECAD (CODROTE, DESCROT) values ('05', 'Zona Norte')"});
    user.expectForm("Itens do Pedido")
        .click("Roteiro")
        .type("5\n")
        .expectText("Zona Norte")
        .expectFocus("Produto")
        .check([&] {
            // The single 5 that was typed has been padded to the register's two-character code.
            EXPECT_EQ(user.field("Roteiro").value().text(), "05");
            // Gone from the register, the route still passes once unchecked when it is left again as it stands.
            store.run({"delete from TABROTECAD where CODROTE = '05'"});
            ws.areas.close("tabrote");
        })
        .click("Roteiro")
        .type("\n")
        .expectFocus("Produto")
        .click("Roteiro")
        .type("\n")
        .expectFocus("Roteiro")
        .check([&] { EXPECT_EQ(user.field("Roteiro").value().text(), "05"); })
        .press(Qt::CTRL | Qt::Key_A)
        .type("99\n")
        .expectText("Centro e Zona Sul")
        .check([&] { EXPECT_EQ(user.field("Roteiro").value().text(), "01"); })
        .press(Qt::Key_Escape);
    // One refusal for three Returns on 05: the first finds the route, the second passes on the
    // unchanged value, and the third looks it up again and keeps the focus in the box.
    prompts.expect("Roteiro nao Cadastrado");
    orderItems(ws, {});
}

TEST_F(OrderItemsTest, AProductNeedsItsCheckDigitAndIsNotTakenTwiceIntoTheOrder)
{
    ws.company.mChaveMovim = "C";
    ws.company.mDvProduto = "S";
    // Order 1002 holds 00020, 00014 and 00022.
    const QString nails = "20" + Dig("00020");
    // With a correct digit, 777 gets past the digit check and is refused for not being in the
    // register.
    const QString unknown = "777" + Dig("00777");
    user.expectForm("Itens do Pedido")
        .click("Pedido")
        .type("1002\n")
        .check([&] { EXPECT_EQ(listed(), 3); })
        .click("Produto")
        .type("123\n")
        .expectFocus("Produto")
        .check([&] { EXPECT_EQ(user.field("Produto").value().text(), ""); })
        .type("124\n")
        .expectText("Rejunte branco 1 kg")
        // Gone over again, the box still holds the code as typed, with its digit.
        .click("Produto")
        .type("\n")
        .check([&] { EXPECT_EQ(user.field("Produto").value().text().trimmed(), "124"); })
        .press(Qt::Key_F5)
        .check([&] { EXPECT_EQ(listed(), 4); })
        .expectFocus("Produto")
        .type("124\n")
        .expectFocus("Produto")
        .type(nails + "\n")
        .expectFocus("Produto")
        .type(unknown + "\n")
        .expectFocus("Produto")
        .press(Qt::Key_Escape);
    // In the order of the typing: 123 has the wrong digit, 124 is already in after F5, 00020 came
    // with the order, and 777 is unknown.
    for (const char* refusal :
         {"Dígito Inválido!", "Item já cadastrado!", "Item já cadastrado!", "Produto não cadastrado!"})
        prompts.expect(refusal);
    orderItems(ws, {});
}

} // namespace
} // namespace korvel::test

namespace korvel::test {
namespace {

TEST(OrderItemsExecutable, TheMenusKeyOpensTheScreenAndItsProductIsChecked)
{
    Store store;
    RunningProgram menu{"korvel", store.folder()};
    menu.expectWindow("Senhas").type("\ndemo\n\n");
    // The key at once, as the menu appears.
    menu.expectWindow("Menu").press("alt+i");
    // Order 1002 holds product 00020 already.
    menu.expectWindow("Itens do Pedido").type("\t1002\t\t20\t");
    menu.expectAnotherWindow("Korvel").press("Return"); // "Item já cadastrado!"
    menu.expectWindow("Itens do Pedido").press("Escape");
    menu.expectWindow("Menu").press("alt+s");
    EXPECT_EQ(menu.exitCode(), 0);
}

} // namespace
} // namespace korvel::test
