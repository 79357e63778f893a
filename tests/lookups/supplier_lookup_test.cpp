/*
 * Checks how a supplier is found, by a name typed into the box or through the search dialog opened
 * by F3 or directly by `brwForne`. The box holds a text and an OID together, and the tests watch
 * that the OID stays with the supplier chosen when names repeat, a search misses or the form is
 * refreshed. Extra rows are written to the store before the steps are played, so the searches see
 * them.
 */
#include "lookups/lookup_test.h"
#include "lookups/persons/person_lookups.h"
#include "lookups/persons/supplier_search.h"

namespace korvel::test {
namespace {

using SupplierTest = LookupTest;

TEST_F(SupplierTest, TheFirstNameThatBeginsSoIsTakenAndAMissKeepsTheReference)
{
    QString MCodFor;
    tfornecedor supplier{ws};
    supplier.txtCodFor.bind(MCodFor);
    supplier.obriga = true;

    user.type("\t").expectFocus(supplier.txtCodFor).type("t\t").check([&] { EXPECT_EQ(MCodFor, "Tintas Sete Cores"); });
    prompts.expect("Valor digitado não encontrado!");
    user.press(Qt::Key_Backtab).type("Maria\t").expectFocus(supplier.txtCodFor);
    // Maria is a customer and not found here as a supplier, so validation refuses the text. The
    // OID checked at the end is still that of Tintas Sete Cores, found before.
    user.check([&] { EXPECT_EQ(supplier.Valid(true), Verdict::Refuse); }).press(Qt::Key_Escape);
    run(supplier);
    EXPECT_EQ(supplier.txtCodFor.oid, 50202);
}

TEST_F(SupplierTest, EveryCharacterTypedIsSoughtAsItStands)
{
    // These names hold the characters that mean something in SQL. As a wildcard, % would match any
    // supplier and 1_0 would match "100% Ferragens"; the apostrophe would end a quoted text.
    rename(50204, "100% Ferragens");
    rename(50203, "Olaria D'Ávila");
    tfornecedor supplier{ws};
    for (int miss = 0; miss < 3; ++miss)
        prompts.expect("Valor digitado não encontrado!");
    user.type("%\t").expectFocus(supplier.txtCodFor);
    erase().type("_\t").expectFocus(supplier.txtCodFor);
    erase().type("1_0\t").expectFocus(supplier.txtCodFor);
    erase().type("100%\t").check([&] { EXPECT_EQ(supplier.txtCodFor.oid, 50204); }).press(Qt::Key_Backtab);
    erase().type("Olaria D'\t").check([&] { EXPECT_EQ(supplier.txtCodFor.oid, 50203); }).press(Qt::Key_Escape);
    run(supplier);
}

TEST_F(SupplierTest, ASupplierFromTheSearchIsNotExchangedForANamesake)
{
    // Gives 50204 the name of another supplier. Leaving the box must keep the OID from the search,
    // since a new search by name could end at the namesake.
    rename(50204, "Cimentos Pedra Alta");
    tfornecedor supplier{ws};
    user.press(Qt::Key_F3).expectForm("Consulta Fornecedor").click("Cancelar");
    user.press(Qt::Key_F3).type("000204").click("OK").expectForm("Nota").click("OK");
    run(supplier);
    EXPECT_EQ(supplier.txtCodFor.oid, 50204);
    EXPECT_EQ(ws.areas["Fornece"].trimmed("CGC"), "51.837.409/0001-06");
}

TEST_F(SupplierTest, OnASaleReturnTheCustomerOutlivesARefresh)
{
    tfornecedor supplier{ws};
    // With this entry type the box seeks customers too. The refresh and the second leaving of the
    // box must both keep the customer.
    supplier.tipoentra = "3";
    user.type("Maria\t").check([&] { form.refresh(); }).press(Qt::Key_Backtab).click("OK");
    run(supplier);
    EXPECT_EQ(supplier.txtCodFor.oid, 50101);
    EXPECT_EQ(supplier.txtCodFor.trimmed(), "Maria da Conceição Souza");
}

TEST_F(SupplierTest, EachBoxOfTheSearchFindsItsSuppliers)
{
    // Sets up the odd rows: 50203 loses its registrations, 50202 gets a second document and so
    // appears twice under "t", and 50204 begins with "t" but is marked as deleted and must not
    // appear.
    store.run("delete from ADITIVO where RITEM = 50203");
    store.run("insert into ADITIVO (OID, RITEM, RDEFINICAO, SVALOR) values (70001, 50202, 9044, '111.222.333-96')");
    store.run("update ITEM set EXCLUIDO = 1, NOME = 'Telhas' where OID = 50204");

    // Codes and registrations list the result rows from top to bottom, parted by "|". The empty
    // text after the last bar is the registration that 50203 no longer has.
    const std::tuple<const char*, const char*, const char*, const char*> cases[]{
        {"Nome:", "t", "000202|000202|000203", "110.396.152.118|110.396.152.118|"},
        {"CNPJ/CPF:", "285941760001", "000201", "067.285941.0077"},
        {"Insc.Estadual:", "1", "000202", "110.396.152.118"},
    };
    for (const auto& [box, typed, codes, registrations] : cases) {
        user.click(box).type(typed).check([&] { EXPECT_FALSE(user.widget("Código:").isEnabled()); });
        user.click("OK").expectForm("Procura Fornecedor");
        expectColumn(2, codes);
        expectColumn(3, registrations).press(Qt::Key_Return);
        EXPECT_TRUE(brwForne(ws));
    }

    prompts.expect("Pesquisa não pode ser realizada c/filtro vazio!");
    prompts.expect("Não há registros para pesquisar");
    prompts.expect("Não há registros para pesquisar!");
    // A code is sought in full: 201 finds nothing, although 000201 is a supplier.
    user.click("OK").expectFocus("Código:").type("201").click("OK").click("Código:");
    erase().click("CNPJ/CPF:").type("31847295673").click("OK").click("Cancelar");
    EXPECT_FALSE(brwForne(ws));
}

TEST_F(SupplierTest, TheCustomerWhoHasTheDocumentCanBeMadeASupplier)
{
    // An object that is no customer has the same CPF, in an earlier row.
    store.run("insert into ADITIVO (OID, RITEM, RDEFINICAO, SVALOR) values (60999, 50131, 9044, '318.472.956-73')");
    const QString question = "Deseja classificar o cliente como fornecedor?";

    prompts.expect("Valor Informado não Cadastrado!!");
    // Refusing leaves the search open, so the same document can be sought again and the question
    // accepted. A part of the number, 318472, leads to a plain message without the question.
    prompts.expect(question, Answer::No);
    prompts.expect(question, Answer::Yes);
    user.click("CNPJ/CPF:").type("318472").click("OK").click("CNPJ/CPF:");
    erase().type("31847295673").click("OK").click("OK").click("OK").press(Qt::Key_Return);
    ASSERT_TRUE(brwForne(ws, true));
    // The customer keeps the OID 50101 as a supplier; 50131, which has the same CPF, must not be
    // taken.
    EXPECT_EQ(ws.areas["Fornece"].integer("OID"), 50101);
    EXPECT_EQ(store.value("select count(*) from FORNECECAD"), 5);
    EXPECT_EQ(prompts.shown.back().preselected, Answer::No);
}

} // namespace
} // namespace korvel::test
