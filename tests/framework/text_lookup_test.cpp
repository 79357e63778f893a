/*
 * Tests a text box that completes the typed start of a name from the server and keeps the oid of
 * the record found, and that also lets a record be picked from a list. Each test queues keys and
 * checks, then plays them by running the form.
 */
#include "support/forms/form_driver.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

/// A box for the payment condition, of which "ZZ Boleto" is the start of an older one's name.
class TextLookupTest : public StoreTest {
protected:
    TextLookupTest()
    {
        store.run("update ITEM set NOME = 'ZZ Boleto 30/60' where OID = 50501");
        store.run("update ITEM set NOME = 'ZZ Boleto' where OID = 50502");
        store.run("insert into CATEGORIA (OID, NOMEINTERNO) values (99001, 'FORMADEPAGAR')");
        box.nomeinterno = "FORMADEPAGAR";
        box.sqltabela = "FORMADEPAGAR_R";
        box.sqlcoluna = "NOME";
        box.setup();
        arrange(form, vertical({box, form.buttons()}));
    }

    void leavesWith(const char* name, Oid reference)
    {
        // Tab must come before the check, since leaving the box is what completes the name; Up
        // then returns to the box for the next step.
        user.type("\t").expectFocus("OK").check([=, this] {
            EXPECT_EQ(box.value(), name);
            EXPECT_EQ(box.oid, reference);
        });
        user.press(Qt::Key_Up);
    }

    FormDriver user;
    tformmov form{ws};
    tedittext box{ws};
};

TEST_F(TextLookupTest, TypedStartIsCompletedFromTheServer)
{
    user.type("ZZ Boleto 3");
    leavesWith("ZZ Boleto 30/60", 50501);
    user.press(Qt::Key_Delete);
    leavesWith("", oid::none);

    prompts.expect("Descrição não foi encontrada!");
    user.type("d'água\t").expectFocus(box).press(Qt::Key_F3).expectFocus(box).press(Qt::Key_Escape);
    form.run();
}

TEST_F(TextLookupTest, APercentSignOrAnUnderscoreIsACharacterOfTheName)
{
    // As patterns, % would match any name and Z_ would match "ZZ Boleto"; one message for each
    // shows that both were sought literally.
    prompts.expect("Descrição não foi encontrada!");
    prompts.expect("Descrição não foi encontrada!");
    user.type("%\t").expectFocus(box).press(Qt::Key_Backspace).type("Z_\t").expectFocus(box);
    user.press(Qt::Key_Escape);
    form.run();
}

TEST_F(TextLookupTest, PickedConditionIsNotLookedUpAgain)
{
    // The picked name is also the start of "ZZ Boleto 30/60", so a second search by start could
    // end at 50501 instead of 50502.
    user.press(Qt::Key_F3).expectForm("Procurar").doubleClick("ZZ Boleto");
    leavesWith("ZZ Boleto", 50502);

    user.press(Qt::Key_Delete).doubleClick(box).press(Qt::CTRL | Qt::Key_End).type("\n");
    leavesWith("Consolidado", 99);
    user.press(Qt::Key_Escape);
    form.run();
}

} // namespace
} // namespace korvel::test
