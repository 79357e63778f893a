/*
 * Plays the customer box of a note and the customer search behind it, checking which customer is
 * held after typing, picking, cancelling and searching. The tests of the box queue steps on user
 * and let run play them on the host form; those of the search let brwClien play them without a
 * host. Steps and expected messages must be queued before that call, in the order in which they
 * come up. The rows of a list are compared as one text joined by '|', so their order counts too.
 */
#include "lookups/lookup_test.h"
#include "lookups/persons/customer_search.h"
#include "lookups/persons/person_lookups.h"

namespace korvel::test {
namespace {

constexpr auto notFound = "Valor digitado não encontrado!";

class CustomerLookupTest : public LookupTest {
protected:
    // The check runs only when the script is played, so reference and name are copied into it. The
    // driver is returned to let the steps go on in one chain.
    FormDriver& expectCustomer(Oid reference, const QString& name)
    {
        return user.check([this, reference, name] {
            EXPECT_EQ(customer.txtCodClie.oid, reference);
            EXPECT_EQ(customer.txtCodClie.trimmed(), name);
        });
    }

    tcliente customer{ws};
};

TEST_F(CustomerLookupTest, TheNamesakeThatWasPickedSurvivesTabbingThrough)
{
    rename(50107, "João Silva");
    rename(50108, "João Silva");
    ws.areas.open("Nota", Cursor{{Column::integer("N")}});

    user.type("joão\t").expectForm("Seleção de Clientes de Mesmo Nome");
    expectColumn(1, "429.583.167-00|531.694.278-73").doubleClickCell(1).expectFocus("Outro:");
    // With a customer held, F3 opens no search and Tab no second picker, although the name alone
    // would still be ambiguous.
    user.press(Qt::Key_Backtab).press(Qt::Key_F3).expectForm("Nota").type("\t");
    expectCustomer(50108, "João Silva").click("OK");
    run(customer);
    EXPECT_EQ(ws.areas["Cliente"].integer("OID"), 50108);
    EXPECT_EQ(ws.areas.selectedAlias(), "Nota");
}

TEST_F(CustomerLookupTest, AMissOrACancelledPickerDropsTheCustomer)
{
    customer.txtCodClie.oid = 50101;
    expectCustomer(50101, "Maria da Conceição Souza");
    prompts.expect(notFound);
    user.type("João\t").click("Cancelar").expectFocus(customer.txtCodClie);
    // The text stays as typed while the reference is dropped, so a cancelled pick cannot leave
    // 50101 behind another name.
    expectCustomer(oid::none, "João");
    prompts.expect(notFound);
    // The apostrophe has to be matched as part of the name, not end a string in the query.
    user.type("Cimentos\t").expectFocus(customer.txtCodClie).type("Ângela D'\t");
    expectCustomer(50109, "Ângela D'Ávila Prado").press(Qt::Key_Backtab);
    erase().click("OK");
    run(customer);
    EXPECT_EQ(customer.txtCodClie.oid, oid::none);
    EXPECT_TRUE(ws.areas["Cliente"].isEmpty());
}

TEST_F(CustomerLookupTest, OnlyAPickInTheSearchChangesTheBox)
{
    user.press(Qt::Key_F3).expectForm("Consulta Cliente").click("Cancelar");
    // The leading Tab steps from the code box to the name box.
    user.press(Qt::Key_F3).type("\tJoão").click("OK").expectForm("Procura Cliente").click("Cancelar");
    user.expectForm("Consulta Cliente").click("Cancelar");
    expectCustomer(oid::none, "");

    user.doubleClick(customer.txtCodClie).type("\tJoão").click("OK").doubleClickCell(1);
    expectCustomer(50108, "João Carlos Nogueira").click("OK");
    run(customer);
    EXPECT_EQ(customer.txtCodClie.oid, 50108);
}

TEST_F(CustomerLookupTest, APurchaseReturnNamesASupplier)
{
    customer.tiposaida = "3";
    user.type("T\t").expectForm("Seleção de Fornecedores de Mesmo Nome").doubleClickCell(1);
    // A refresh after the pick must keep the supplier chosen, the second of the two rows.
    user.check([&] { form.refresh(); });
    expectCustomer(50203, "Tubos Rio Claro do Sul").click("OK");
    run(customer);
}

class CustomerSearchTest : public LookupTest {
protected:
    void offerEveryFilter()
    {
        store.setParameter("VISUALIZA_APELIDO_CONTATO_CREDIARIO", "s");
        store.setParameter("VISUALIZA_CIDADE_ESTADO_PROCURA_CLIENTE", "S");
    }

    /// Presses OK, sees those names, and leaves both dialogs.
    void expectFound(const QString& names, CustomerKind kind = CustomerKind::Any)
    {
        user.click("OK");
        // A search that finds nothing shows a message and leaves one dialog to escape from; a list
        // of results needs an Escape of its own first.
        if (names.isEmpty())
            prompts.expect("Não há registros para pesquisar!");
        else
            expectColumn(0, names).press(Qt::Key_Escape);
        user.press(Qt::Key_Escape);
        // This call plays the queued steps; it returns false because Escape picks nobody.
        EXPECT_FALSE(brwClien(ws, kind));
    }
};

TEST_F(CustomerSearchTest, EveryCriterionFindsItsCustomersOnce)
{
    offerEveryFilter();
    // Maria now has two addresses in one city and one in another, and below she gets a second
    // alias starting with Dona; each search must still list her once.
    store.run("insert into ENDERECO (OID, RITEM, RCIDADE) values (70001, 50101, 50801), (70002, 50101, 50804)");
    store.run("insert into ADITIVO (OID, RITEM, RDEFINICAO, SVALOR) values (70003, 50101, 23735, 'Dona Maria')");
    const QString maria = "Maria da Conceição Souza";

    // Estado starts out as MG, so Campinas alone finds nobody and Campinas with sp finds two
    // customers. A code must be typed in full: 3 does not find 000003.
    const std::tuple<const char*, const char*, QString> cases[]{
        {"Código:", "000003", "Engenharia Ipê Roxo"},
        {"Código:", "3", ""},
        {"Nome:", "jo", "João Batista Pereira"},
        {"Nome:", "jo\tCamp\tsp", "João Carlos Nogueira"},
        {"CNPJ/CPF:", "318.472.956-73", maria},
        {"CNPJ/CPF:", "3184", maria},
        {"CNPJ/CPF:", "63948521000195", "Engenharia Ipê Roxo"},
        {"CNPJ/CPF:", "28594176000138", ""},
        {"Apelido:", "dona", maria},
        {"Cidade:", "Belo", "Consumidor Final|João Batista Pereira|" + maria + "|Revenda Bom Reboco"},
        {"Cidade:", "Campinas", ""},
        {"Cidade:", "Campinas\tsp", "João Carlos Nogueira|" + maria},
        {"Estado:", "ba", "Condomínio Mar de Dentro"},
    };
    for (const auto& [box, typed, names] : cases) {
        SCOPED_TRACE(typed);
        user.click(box);
        erase().type(typed);
        expectFound(names);
    }
    user.expectForm("Consulta Revenda");
    expectFound("Revenda Bom Reboco", CustomerKind::Reseller);
}

TEST_F(CustomerSearchTest, ThePickLeavesTheCustomerWithAddressPhoneAndAlias)
{
    offerEveryFilter();
    user.click("Nome:").type("Maria").click("OK").press(Qt::Key_Return);
    ASSERT_TRUE(brwClien(ws));

    QStringList cells;
    for (const char* column : {"CodClie", "CGC", "Endereco", "Telefone", "Apelido", "Cidade", "Sigla"})
        cells << ws.areas["Cliente"].trimmed(column);
    EXPECT_EQ(cells.join('|'),
              "000001|318.472.956-73|Rua das Hortênsias 87|(31) 3555-0101|Dona Ceição|Belo Horizonte|MG");
}

TEST_F(CustomerSearchTest, ACustomerWithoutAnAddressIsListedAndAnEmptyFilterIsRefused)
{
    // Both names are still expected below, so the search must not require an address.
    store.run("delete from ENDERECO where RITEM = 50112");
    prompts.expect("Pesquisa não pode ser realizada com filtro vazio.");
    user.click("OK").click("Nome:").type("Cons");
    expectFound("Construtora Serra Azul|Consumidor Final");
    EXPECT_FALSE(ws.areas["Cliente"].has("Apelido"));
}

TEST_F(CustomerSearchTest, OneKindOfFilterShutsTheOthersUntilItIsEmptied)
{
    offerEveryFilter();
    const auto expectOpen = [&](const QString& boxes, const QString& state) {
        user.check([this, boxes, state] {
            // One character for each box in this order: --x--- means that only CNPJ/CPF is open.
            QString open;
            for (const char* box : {"Código:", "Nome:", "CNPJ/CPF:", "Apelido:", "Cidade:", "Estado:"})
                open += user.widget(box).isEnabled() ? 'x' : '-';
            EXPECT_EQ(open, boxes);
            EXPECT_EQ(user.field("Estado:").value(), state);
        });
    };

    // The letter is dropped and the eleven digits left are formatted as a CPF. Estado loses its MG
    // meanwhile and regains it once the box is emptied.
    user.click("CNPJ/CPF:").type("31a847295673\t").expectText("318.472.956-73");
    expectOpen("--x---", "");
    user.press(Qt::Key_Backtab);
    erase().type("\t");
    expectOpen("xxxxxx", "MG");
    user.click("Cidade:").type("Betim").press(Qt::Key_Backtab).type("\t");
    expectOpen("-x--xx", "MG");
    user.press(Qt::Key_Escape);
    brwClien(ws);
}

} // namespace
} // namespace korvel::test
