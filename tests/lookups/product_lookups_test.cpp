/*
 * Checks how the product and class lookups turn typed codes, references and picks from a search
 * into a product or class. The company settings `mDvProduto` and `mChaveMovim` decide how the text
 * is read, so the tests set them before they build the control. The area `Produto` holds the
 * product found and stands at its end after a refusal.
 */
#include "lookups/lookup_test.h"
#include "lookups/products/product_lookups.h"

namespace korvel::test {
namespace {

class ProductLookupTest : public LookupTest {
protected:
    FormDriver& expectProduct(const tproduto& product, const QString& code, const QString& description)
    {
        return user.check([&product, code, description] {
            EXPECT_EQ(product.TxtCodPro.trimmed(), code);
            EXPECT_EQ(product.lblDescr.text(), description);
        });
    }

    bool isProductEmpty() { return ws.areas["Produto"].atEnd(); }
};

TEST_F(ProductLookupTest, WithCheckDigitsTheSixthDigitMustBeTheCodes)
{
    ws.company.mDvProduto = "S";
    tproduto product{ws};
    // Six digits are the five of the code and a check digit: 000116 is product 00011 with the
    // digit 6, and 000117 is refused. The sixth digit moves the focus on without a Tab.
    user.type("000116").expectFocus("Outro:");
    expectProduct(product, "00011", "Argamassa colante AC-I 20 kg").press(Qt::Key_Backtab);
    prompts.expect("Código de Produto inválido.");
    erase().type("000117").expectFocus("Produto:");
    expectProduct(product, "00011", "").check([&] {
        EXPECT_TRUE(isProductEmpty()) << "a refused code leaves no product to read";
    });
    erase().type("12\t").expectFocus("Outro:") /* five digits or fewer carry none */;
    expectProduct(product, "00012", "Rejunte branco 1 kg").click("OK");
    run(product);
}

TEST_F(ProductLookupTest, ByReferenceTheBoxTakesTheInternalCodeAlsoFromTheQuery)
{
    ws.company.mChaveMovim = "R";
    tproduto product{ws, true};
    // Stands in for the stock query opened by F4 and returns the internal code 00013, which the
    // box must show as the reference TIJ-8F. The description stays empty until Tab validates the
    // box.
    product.KorCsEst = [] { return QString{"00013"}; };
    user.type("REJ-BR-1\t").expectFocus("Outro:");
    expectProduct(product, "REJ-BR-1", "Rejunte branco 1 kg").press(Qt::Key_Backtab);
    prompts.expect("Referência de Produto inválida.");
    // An internal code is no reference: 12 is refused here, although product 00012 exists.
    erase().type("12\t").expectFocus("Produto:").check([&] { EXPECT_TRUE(isProductEmpty()); });
    erase().press(Qt::Key_F4);
    expectProduct(product, "TIJ-8F", "").press(Qt::Key_Tab).expectFocus("Outro:");
    expectProduct(product, "TIJ-8F", "Tijolo cerâmico 8 furos").click("OK");
    run(product);
}

TEST_F(ProductLookupTest, ItsSearchesKeepTheCallersSelection)
{
    tproduto product{ws};
    product.KorCsEst = [] { return QString{"00013"}; };
    tclasse productClass{ws};
    // Plays the caller's area. After each search the selected alias must still be this one, so a
    // lookup has to restore the selection it found.
    ws.areas.open("Nota", Cursor{{Column::integer("N")}});
    const auto expectNota = [this] { EXPECT_EQ(ws.areas.selectedAlias(), "Nota"); };

    user.press(Qt::Key_F3).expectForm("Cadastro de Produtos").doubleClickCell(0);
    user.expectForm("Nota").check(expectNota);
    erase().press(Qt::Key_F4).check(expectNota);
    expectProduct(product, "00013", "").press(Qt::Key_Tab).check(expectNota);
    user.press(Qt::Key_F3).click("Material básico").click("Estrutura").click("OK");
    user.expectForm("Nota").check([&] {
        EXPECT_EQ(productClass.txtClasse.trimmed(), "0102");
        expectNota();
    });
    user.click("OK");
    run(vertical({product, productClass}));
}

} // namespace
} // namespace korvel::test
