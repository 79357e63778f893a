/*
 * Tests the product register screen: what it saves in its own tables, what it copies into the
 * purchasing tables, and which entries it refuses. The mirror is tested by saving the same class
 * and product in stores that differ in one setting, then reading both sets of tables. Where a test
 * opens the screen itself, the steps, expected prompts and class structure must be in place before
 * cadwprod is called. One test goes through the whole program by keys instead and reads the store
 * after it has ended.
 */
#include "datalayer/services/code_structures.h"
#include "standins/register/product_register.h"
#include "support/forms/form_driver.h"
#include "support/programs/running_program.h"
#include "support/store/row_lines.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Saves the class 03 "Elétrica", and the lamp 00029 (in units, and in boxes of twelve) under it with a third unit,
/// the pack of six.
void saveAClassAndAProduct(Workstation& ws)
{
    FormDriver user;
    user.expectForm("Cadastro de Produtos")
        .click("Classe")
        .type("03\nElétrica\n")
        .click("Gravar classe")
        .expectText("Classe 03 gravada.")
        .click("Código")
        .type("29\n")
        .expectText("Lâmpada LED 9 W")
        .click("Classe do produto")
        .press(Qt::CTRL | Qt::Key_A)
        .type("03\n")
        .click("Terceira unidade")
        .type("PC\n6\n")
        .click("Gravar produto")
        .expectText("Produto 00029 gravado.")
        .press(Qt::Key_Escape);
    // Opens the screen, which plays the steps above; the final Escape lets the call return.
    cadwprod(ws, {});
}

TEST(ProductRegisterTest, SavingAClassAndAProductMirrorsThemWhereTheStationWorksWithPurchasing)
{
    // Absent, the key switches the mirror off; present, even empty, on.
    const std::pair<std::optional<QString>, bool> settings[]{{std::nullopt, false}, {"", true}, {"compras", true}};
    for (const auto& [setting, mirrors] : settings) {
        SCOPED_TRACE(setting.value_or("(absent)").toStdString());
        // Each setting gets its own store, so rows mirrored in one round cannot satisfy the checks
        // of another.
        Store store;
        if (setting)
            store.setSetting("Pelmora", "Usuario", *setting);
        store.run("insert into CATEGORIA (OID, RSUPER) values (21445, 21445)");
        Desk desk{store};
        // The mask gives class codes three levels of two digits: 03 is a code of the first level,
        // 0102 one of the second.
        montestr(desk.ws, "99.99.99", Structure::PRO);

        saveAClassAndAProduct(desk.ws);

        // These two checks stand outside the branch below because the register's own tables are
        // written whether or not the mirror is on.
        EXPECT_EQ(store.value("select DESCR from CLASSIFCAD where CLASPROD = '03'").text().trimmed(), "Elétrica");
        EXPECT_EQ(store.value("select UNID3 from PRODUTOCAD where CODPRO = '00029'").text().trimmed(), "PC");
        // The name is held in ITEM under the same OID as the INSUMO row. With inner joins, an item
        // lacking its name or its category would give no line at all.
        const Cursor input = store.rows("select i.NOME, s.RUNIDADE, c.NOMEINTERNO from INSUMO s join ITEM i"
                                        " on i.OID = s.OID join CATEGORIA c on c.OID = s.RCATEGORIA"
                                        " where s.CODIGOEXTERNO = '00029'");
        // 42101 is the unit that the mirrored item refers to. The smaller factor comes first, so
        // the pack of six precedes the box of twelve, which the lamp had before this save.
        const Cursor conversions = store.rows("select u.SIMBOLO, c.FATOR from CONVERSAO c join UNIDADE u"
                                              " on u.OID = c.RDESTINO where c.RBASE = 42101 order by c.FATOR");
        if (mirrors) {
            EXPECT_THAT(lines(input), ElementsAre("Lâmpada LED 9 W|42101|CATINSUMO03"));
            EXPECT_THAT(lines(conversions), ElementsAre("PC|6", "CX|12"));
        } else {
            EXPECT_THAT(lines(input), IsEmpty());
            // The category inserted at the start was given no NOMEINTERNO, so it does not count
            // here.
            EXPECT_EQ(store.value("select count(*) from CATEGORIA where NOMEINTERNO like 'CATINSUMO%'").integer(), 0);
            EXPECT_THAT(lines(conversions), IsEmpty());
        }
    }
}

TEST(ProductRegisterExecutable, TheToolbarsProductsSaveAndMirrorAClassAndAProduct)
{
    Store store;
    store.setSetting("Pelmora", "Usuario", "compras");
    RunningProgram menu{"korvel", store.folder()};
    menu.expectWindow("Senhas").type("\ndemo\n\n");
    menu.expectWindow("Menu").press("alt+p");
    menu.expectWindow("Cadastro de Produtos").type("03\nElétrica\n").press("alt+c");
    // The lamp, moved to the new class and given a third unit.
    menu.type("\t29\n").press("ctrl+a").type("03\n\n\n\n\nPC\n6\n").press("alt+p").press("Escape");
    menu.expectWindow("Menu").press("alt+s");
    // The store is read once the program has ended well; after a failed run the queries below
    // would tell nothing.
    ASSERT_EQ(menu.exitCode(), 0);

    EXPECT_EQ(store
                  .value("select NOME from ITEM i join CATEGORIA c on c.OID = i.OID"
                         " where c.NOMEINTERNO = 'CATINSUMO03'")
                  .text()
                  .trimmed(),
              "Elétrica");
    // Selects the conversions by the item they belong to, where the test above selects them by
    // base unit.
    EXPECT_THAT(lines(store.rows("select u.SIMBOLO, c.FATOR from CONVERSAO c join UNIDADE u on u.OID = c.RDESTINO"
                                 " join INSUMO s on s.OID = c.RITEM where s.CODIGOEXTERNO = '00029' order by c.FATOR")),
                ElementsAre("PC|6", "CX|12"));
}

TEST(ProductRegisterTest, AProductsClassMustBeRegisteredAtTheLevelOfItsCode)
{
    Store store;
    Desk desk{store};
    montestr(desk.ws, "99.99.99", Structure::PRO);
    // One refusal for two codes: 0109 is not registered and keeps the focus in the box, while 0102
    // is accepted and moves on to the description.
    desk.prompts.expect("Classe não cadastrada !");
    FormDriver user;
    user.expectForm("Cadastro de Produtos")
        .click("Código")
        .type("29\n")
        .click("Classe do produto")
        .press(Qt::CTRL | Qt::Key_A)
        .type("0109\n")
        .expectFocus("Classe do produto")
        .press(Qt::CTRL | Qt::Key_A)
        .type("0102\n")
        .expectFocus("Descrição")
        .press(Qt::Key_Escape);
    cadwprod(desk.ws, {});
}

TEST(ProductRegisterTest, ANewCodeStartsABlankProductThatIsSavedOnlyWithItsClassAndTrueFactors)
{
    Store store;
    Desk desk{store};
    montestr(desk.ws, "99.99.99", Structure::PRO);
    // The prompts come in this order: letters in the code, saving with no class, and saving with a
    // factor of -5.
    desk.prompts.expect("O código do produto tem só algarismos.");
    desk.prompts.expect("Informe a classe do produto.");
    desk.prompts.expect("O fator de conversão da unidade deve ser maior que zero.");
    FormDriver user;
    // The check runs later, when the form is open, so box is captured by value; a reference to the
    // parameter would be dangling by then.
    const auto expectBlank = [&user](const char* box) {
        user.check([&user, box] { EXPECT_EQ(user.field(box).value().text().trimmed(), "") << box; });
    };
    user.expectForm("Cadastro de Produtos").click("Código").type("29\n").expectText("Lâmpada LED 9 W");
    user.click("Código").press(Qt::CTRL | Qt::Key_A).type("abc\n").expectFocus("Código");
    user.press(Qt::CTRL | Qt::Key_A).type("77\n");
    // These boxes held the lamp's data a moment ago, so blanks show that nothing of it carried
    // over to the new code.
    for (const char* box : {"Descrição", "Classe do produto", "Unidade", "Segunda unidade"})
        expectBlank(box);
    user.check([&user] { EXPECT_EQ(user.field("Fator da segunda").value().number(), 0); });
    user.click("Descrição").type("Lâmpada LED 12 W\n");
    // The refused save puts the focus on the missing class, so the code can be typed with no
    // click.
    user.click("Gravar produto").expectFocus("Classe do produto").type("0102\n");
    user.click("Segunda unidade").type("CX\n-5\n").click("Gravar produto").expectFocus("Fator da segunda");
    user.press(Qt::CTRL | Qt::Key_A).type("12\n").click("Gravar produto").expectText("Produto 00077 gravado.");
    user.press(Qt::Key_Escape);
    cadwprod(desk.ws, {});

    // 00ABC is the refused code padded to five places. Asking for it as well shows that it was not
    // saved in that form either.
    EXPECT_THAT(lines(store.rows("select CODPRO, DESCR, CLASPROD, UNID2, FACONV from PRODUTOCAD"
                                 " where CODPRO in ('00077', '00ABC')")),
                ElementsAre("00077|Lâmpada LED 12 W|0102|CX|12"));
    // The lamp was loaded in the same session, and the new description must not have been written
    // over its own.
    EXPECT_EQ(store.value("select DESCR from PRODUTOCAD where CODPRO = '00029'").text().trimmed(), "Lâmpada LED 9 W");
}

} // namespace
} // namespace korvel::test
