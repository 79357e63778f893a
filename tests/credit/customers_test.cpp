/*
 * Checks how customers and suppliers are written, changed and read back, and how a supplier's
 * quality index is worked out and classed. The tests call the writing functions and then look both
 * at the tables and at what the reading functions give, so that the two sides must agree. A
 * person's details are spread over ADITIVO, COMUNICACAO and the addresses, which dataOf, valuesOf
 * and firstAddress read. The fixture's entry is an individual with all details filled in, and
 * tests change their copy before writing it.
 */
#include "credit/persons/customers.h"
#include "credit/persons/supplier_quality.h"
#include "credit_test.h"

namespace korvel::test {
namespace {

constexpr Oid beloHorizonte{50801}, campinas{50804};

class CustomersTest : public CreditTest {
protected:
    auto dataOf(Oid person)
    {
        // Ordered by definition, so the expected lists do not depend on the order in which the
        // details were written.
        return stored({"select RDEFINICAO, SVALOR, DTVALOR from ADITIVO where RITEM = ? order by RDEFINICAO", person});
    }
    auto valuesOf(Oid person)
    {
        return stored({"select RTIPO, VALOR from COMUNICACAO where RITEM = ? order by OID", person});
    }

    // The blanks around the name and the street are deliberate: they must be gone when the data is
    // read back.
    PersonEntry entry{.nome = " Dalva D'Ávila ",
                      .address = {"Rua do Ouro ", "12", "Casa", "Serra", beloHorizonte, "30220000", "3555-0199"},
                      .document = "864.937.512-04",
                      .stateRegistration = "062.1",
                      .birthDate = Date{1970, 5, 4}};
};

TEST_F(CustomersTest, NewCustomerIsFoundAgainByCpf)
{
    const Oid created =
        fLevarNovoCliente(ws, "F", entry, {.creditSheet = {{CreditKind::Released, 1500, {2025, 3, 1}}}});
    const Oid main = firstAddress(ws, created).oid;
    // The address equals the one written with the customer, so no second one arises. The call
    // gives back main and adds the two uses to it.
    EXPECT_EQ(fLevarNovoEndereco(ws, created, entry.address, {billingAddress, deliveryAddress}, main), main);
    // The second call has the same type and address and replaces the first value, which is why
    // valuesOf shows one row of 19526.
    fLevarNovaComunicacao(ws, oid::addressDocument, main, created, "mistyped");
    fLevarNovaComunicacao(ws, oid::addressDocument, main, created, entry.document);

    const Cursor found = store.rows("select c.OID, c.CID, c.NOME from CLIENTECAD c join ADITIVO a on a.RITEM = c.OID"
                                    " where a.SVALOR = '864.937.512-04'");
    EXPECT_EQ(found.integer("OID"), created);
    EXPECT_THAT(lines(found, "CID NOME"), ElementsAre("45|Dalva D'Ávila"));
    EXPECT_THAT(dataOf(created), ElementsAre("9044|864.937.512-04|", "16353||04/05/70", "17648|N|"));
    EXPECT_THAT(valuesOf(created), ElementsAre("1071|3555-0199", "19526|864.937.512-04"));

    const Address billing = firstAddress(ws, created, "endereco_cobranca");
    EXPECT_EQ(billing.oid, main);
    EXPECT_EQ((QStringList{billing.street, billing.number, billing.complement, billing.district, billing.cep,
                           billing.city.trimmed(), billing.stateName, billing.state, billing.country,
                           billing.areaCode.trimmed()}
                   .join('|')),
              "Rua do Ouro|12|Casa|Serra|30220000|Belo Horizonte|Minas Gerais|MG|Brasil|31");
    EXPECT_EQ(fObterEstado(ws, created), "MG");
    EXPECT_EQ(fObterTelefone(ws, created).trimmed(), "3555-0199");
    // The entry has a state registration, but it is not kept for a person of kind F.
    EXPECT_EQ(fObterInscrEst(ws, created), "");

    const Cursor sheet = store.rows({"select * from FICHADECREDITO where RPESSOA = ?", created});
    EXPECT_THAT(lines(sheet, "TIPODECREDITO LIMITEDECREDITO RMOEDA RUSUARIO"), ElementsAre("3|1500|50701|1"));
    // The day is the one given with the sheet, and the time of day is added on writing.
    EXPECT_EQ(sheet.dateTime("LIMITEDATA"), DateTime({2025, 3, 1}, 14, 5, 9));
}

TEST_F(CustomersTest, NewSupplierGetsCompanyDataAndOnlyItsFreeFields)
{
    // A supplier gets the free fields of type 11 set up for item 46 or 2121. Item 45 is the class
    // of customers and 900004 has type 12. The field 99999 matches in item and type and still is
    // left out.
    store.run("insert into DADOADICIONAL (OID, RITEM, RTIPO) values"
              " (900001, 2121, 11), (900002, 46, 11), (900003, 45, 11), (900004, 46, 12), (99999, 46, 11)");
    const Oid created = fLevarNovoCliente(ws, "J",
                                          {.nome = "Brita Fina",
                                           .document = "11.222.333/0001-81",
                                           .stateRegistration = " 062.1 ",
                                           .contributor = true,
                                           .suframa = "2007",
                                           .birthDate = Date{}},
                                          {.supplier = true, .freeFieldTypes = {11}});

    EXPECT_THAT(stored({"select CID from FORNECECAD where OID = ?", created}), ElementsAre("46"));
    EXPECT_THAT(stored({"select OID from CLIENTECAD where OID = ?", created}), IsEmpty());
    // For a company the registration is stored without its blanks and the document goes to 9038
    // instead of 9044. The birth date leaves no row.
    EXPECT_THAT(dataOf(created), ElementsAre("3009|062.1|", "9038|11.222.333/0001-81|", "17648|S|", "18028|2007|",
                                             "900001||", "900002||"));
    EXPECT_THAT(valuesOf(created), IsEmpty());
    EXPECT_EQ(fObterInscrEst(ws, created), "062.1");
    EXPECT_EQ(firstAddress(ws, created).state, "  ") << "an address without a city lies in the undetermined state";
}

TEST_F(CustomersTest, UpdateKeepsWhatIsNotGiven)
{
    entry.contributor = true;
    const Oid customer = fLevarNovoCliente(ws, "F", entry);
    const Oid address = firstAddress(ws, customer).oid;

    // An absent contributor or birth date keeps the stored one. An address without a city leaves
    // the street as it was, yet the missing phone empties the stored number.
    fAlterarCliente(ws, customer, address, {.nome = "Dalva", .address = {.rua = "Sem cidade"}, .document = "1"});
    EXPECT_THAT(dataOf(customer), ElementsAre("9044|1|", "16353||04/05/70", "17648|S|"));
    EXPECT_THAT(valuesOf(customer), ElementsAre("1071|"));
    EXPECT_EQ(firstAddress(ws, customer).street, "Rua do Ouro");
    EXPECT_EQ(store.value({"select NOME from CLIENTECAD where OID = ?", customer}), "Dalva");

    // A date that is given but empty clears the stored one, unlike a date left out. With a city
    // the address is now rewritten, and the state follows from it.
    fAlterarCliente(ws, customer, address,
                    {.address = {.rua = "Rua Nova", .cidade = campinas},
                     .document = "1",
                     .contributor = false,
                     .birthDate = Date{}});
    EXPECT_THAT(dataOf(customer), ElementsAre("9044|1|", "16353||", "17648|N|"));
    EXPECT_EQ(fObterEstado(ws, customer), "SP");
}

TEST_F(CustomersTest, FailedReadDoesNotMakeACpfACnpj)
{
    const Oid customer = fLevarNovoCliente(ws, "F", entry);
    entry.contributor = true;
    prompts.allow("");
    // The kind of person is read from PESSOAFISICA. When that fails, the document must stay under
    // 9044 and not move to 9038, while the rest of the update, such as the S for contributor, is
    // still written.
    wiretap.fail("from PESSOAFISICA");
    fAlterarCliente(ws, customer, firstAddress(ws, customer).oid, entry);
    EXPECT_THAT(dataOf(customer), ElementsAre("9044|864.937.512-04|", "16353||04/05/70", "17648|S|"));
}

TEST_F(CustomersTest, UpdateWithoutAnAddressAddsAMainOne)
{
    entry.address.rua = "Alameda Nova";
    // Without an address Oid nothing is overwritten. The new address becomes the first in the
    // list, the old one moves to second place, and its phone number stays beside the new one.
    fAlterarCliente(ws, serraAzul, oid::none, entry);

    const std::vector<Address> addresses = fObterEndereco(ws, serraAzul);
    ASSERT_EQ(addresses.size(), 2U);
    EXPECT_EQ(addresses[0].street, "Alameda Nova");
    EXPECT_EQ(firstAddress(ws, serraAzul, {}, addresses[1].oid).street, "Avenida do Minério");
    EXPECT_THAT(valuesOf(serraAzul), ElementsAre("1071|(31) 3555-0102", "1071|3555-0199"));
    EXPECT_THAT(stored({"select RAZSOC, CGC from CLIENTECAD where OID = ?", serraAzul}),
                ElementsAre("Construtora Serra Azul Ltda|864.937.512-04"));
    // This customer is a company, so the registration is kept, although the document has the form
    // of a CPF.
    EXPECT_EQ(fObterInscrEst(ws, serraAzul), "062.1");
}

TEST_F(CustomersTest, EqualAddressIsWrittenOnceAndKeepsItsCreator)
{
    entry.address.complemento.clear();
    const Oid address = fLevarNovoEndereco(ws, maria, entry.address, {deliveryAddress});
    // Another user and another day, to tell the creation stamps from the update stamps below.
    ws.user.m_rUsuario = 55;
    ws.program.mDataProc = {2025, 4, 1};
    // The postal code takes no part in the comparison: the address still counts as equal and just
    // gets the new code.
    entry.address.cep = "30220999";

    prompts.expect("Tipo de endereço não cadastrado: FERIAS");
    // An unknown use raises a message and an empty one is passed over, and neither stops the
    // writing. The delivery use, given a second time, is not stored twice.
    EXPECT_EQ(fLevarNovoEndereco(ws, maria, entry.address, {deliveryAddress, "FERIAS", ""}), address);
    EXPECT_THAT(
        stored({"select CRIADOPOR, CRIADOEM, ATUALIZADOPOR, ATUALIZADOEM, NOME from ITEM where OID = ?", address}),
        ElementsAre("1|10/03/25|55|01/04/25|Rua do Ouro12"));
    EXPECT_THAT(stored({"select RCATEGORIA from CLASSIFICACAO where RITEM = ? order by OID", address}),
                ElementsAre("40102", "1068"));
    EXPECT_EQ(firstAddress(ws, maria, deliveryAddress, address).cep, "30220999");

    // 987654 is no address of hers. The call then writes a new address under a number of its own,
    // even though an equal one exists.
    const Oid another = fLevarNovoEndereco(ws, maria, entry.address, {}, 987654);
    EXPECT_NE(another, address);
    EXPECT_NE(another, 987654);
}

TEST_F(CustomersTest, AliasContactAndFax)
{
    // Without its blanks this is the alias already stored, so no update may be sent.
    fLevarApelido(ws, maria, " Dona Ceição ");
    EXPECT_THAT(wiretap.textsWith("update"), IsEmpty());
    fLevarApelido(ws, maria, "Ceiça");
    fLevarApelido(ws, joao, "Jota");
    EXPECT_THAT(stored("select SVALOR from ADITIVO where RDEFINICAO = 23735 order by RITEM"),
                ElementsAre("Ceiça", "Jota"));

    fLevarContatoCliente(ws, joao, "Rita");
    EXPECT_THAT(
        stored(
            {"select c.CID, c.NOME from CONTATO_R c join AGRUPAMENTO g on g.RITEM = c.OID where g.RGRUPO = ?", joao}),
        ElementsAre("7|Rita"));

    constexpr Oid fax{40103};
    // The same type at two addresses makes two entries. Without an address the reader gives the
    // first, and with one it gives that address's own.
    fLevarNovaComunicacao(ws, fax, 52101, maria, "1111");
    fLevarNovaComunicacao(ws, fax, 52999, maria, "2222");
    EXPECT_EQ(fObterFax(ws, maria).trimmed(), "1111");
    EXPECT_EQ(fObterFax(ws, maria, 52999).trimmed(), "2222");
    EXPECT_EQ(fObterFax(ws, joao), "");
    EXPECT_THAT(fObterEndereco(ws, maria, "NO_SUCH_KIND"), IsEmpty());
}

TEST(PersonKind, FollowsTheLengthWithoutTheMask)
{
    EXPECT_EQ(vTipoPessoa(""), "F");
    EXPECT_EQ(vTipoPessoa("318.472.956-73      "), "F");
    EXPECT_EQ(vTipoPessoa("52.837.419/0001-04"), "J");
    // Dots, dashes, slashes and trailing blanks do not count, but inner blanks do: these are 14
    // characters, the length of a CNPJ.
    EXPECT_EQ(vTipoPessoa("318 472 956 73"), "J");
}

TEST_F(CreditTest, SupplierIndexWeighsOnlyTheMarksOfPostedNotes)
{
    // Note 9005 is not posted and 9006 has an unknown mark. The one note of supplier 2 has a blank
    // mark, so there is no index at all, which is not the same as an index of 0.
    store.run(
        "insert into NFENTRACAD (NUMORD, CODFOR, ATUALIZ, AVALIACAOREC) values (9001, 1, 1, 'RA'), (9002, 1, 1, 'RC'),"
        " (9003, 1, 1, 'RA'), (9004, 1, 1, 'RR'), (9005, 1, 0, 'RR'), (9006, 1, 1, 'XX'), (9007, 2, 1, ' ')");
    EXPECT_EQ(CalcularIQF(ws, 1), 57.5_d);
    EXPECT_EQ(CalcularIQF(ws, 2), std::nullopt);

    // The upper bounds belong to their band: 70 is still 27102 and 85 still 27101. At the bottom
    // 50 itself is already in the better band.
    const std::vector<std::pair<Decimal, Oid>> bands{{49.99_d, 27103}, {50, 27102}, {70, 27102},
                                                     {70.01_d, 27101}, {85, 27101}, {85.01_d, 27100}};
    for (const auto& [index, classification] : bands) {
        EXPECT_EQ(ClassificarFornecedor(index), classification);
        EXPECT_EQ(QualificarFornecedor(classification), index < 50 ? 27105 : 27104);
    }
}

} // namespace
} // namespace korvel::test
