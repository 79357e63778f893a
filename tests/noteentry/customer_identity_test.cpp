/*
 * Tests the customer identity dialog of an exit note: a CPF or CNPJ is checked and looked up, the
 * name and the coupon's data are settled, and OK puts the outcome on the note and, after a Yes, in
 * the store. One NoteScreen and one IdentityDialogState pass through the check, the fill and the
 * confirmation of a test, so each call sees what the ones before it left. Prompts are queued
 * before the call that raises them. OK also rewrites the note's street, which a test must set anew
 * before it confirms again.
 */
#include "credit/persons/getters.h"
#include "datalayer/sql/sql.h"
#include "noteentry/header/customer_identity.h"
#include "support/notes/note_context.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

// Rows the prepared store must already hold: the two customers are found by their documents in the
// first test, and the city is what OK writes to OIDCidade.
constexpr Oid maria{50101}, ipeRoxo{50103}, campinas{50804};
// Masked form of a CPF that no customer has until a test registers it. Its check digits hold: the
// first nine digits weighted 10 down to 2 sum to 295, and 2950 mod 11 is 2; the first ten weighted
// 11 down to 2 sum to 347, and 3470 mod 11 is 5.
constexpr auto newCpf = "529.982.247-25";
// One text serves for a missing street, city, state or city OID alike.
constexpr auto missingPlace = "Campos endereço, cidade e/ou estado não estão preenchidos !\rPara prosseguir é "
                              "necessário informá-los ! ";

/// An exit note without a registered customer, whose dialog has a street, a number, a complement and Campinas.
class CustomerIdentityTest : public StoreTest {
protected:
    CustomerIdentityTest()
    {
        prepareNoteContext(ws);
        note.screen = screen::exitNote;
        note.tiposaida = "12";
        // The cursor starts on a registered customer although no document is typed, so a test can
        // tell a check that leaves it alone from one that replaces it.
        note.Cliente = query(ws, ws.nhHv, {"select * from CLIENTECAD where OID = ?", maria});
        note.typed.pcNome = "João Batista Teixeira";
        // Street, number and complement are separate until OK joins them in mendereco as "Rua das
        // Acácias, 12 Sala 2".
        note.mendereco = "Rua das Acácias";
        note.typed.pcNumero = "12";
        note.typed.pcComplemento = "Sala 2";
        note.mbairro = "Centro";
        note.mcep = "13010-050";
        note.typed.pcTelefone = "(19) 3333-4444";
    }

    // Presses OK with a complete place unless the test passes another. False means that the dialog
    // stays open.
    bool ok(const ChosenPlace& place = {"SP", "Campinas", campinas}, bool contributor = false)
    {
        return confirmIdentity(ws, note, dialog, place, contributor);
    }

    // Finds a customer by the document stored as an ADITIVO value, which is masked, so `document`
    // must carry its dots and dash. The result is 0 when nobody has it.
    Oid customerWithDocument(const QString& document)
    {
        return store.value({"select RITEM from ADITIVO where SVALOR = ?", document}).integer();
    }

    NoteScreen note;
    // The check sets InclusaoCli for an unknown document and takes it back for a registered one,
    // so the state must be the same object throughout a test.
    IdentityDialogState dialog;
};

TEST_F(CustomerIdentityTest, TheDocumentIsCheckedMaskedAndLookedUp)
{
    // The order of the rows counts: the three without a lookup come first and still see the
    // fixture's customer, and each Unknown row is followed by a Found one that must take
    // InclusaoCli back.
    const struct {
        QString typed;
        DocumentCheck check;
        QString shown;
        QString kind;
        Oid customer; ///< where `Cliente` stands after the check: a lookup replaces it, an unknown one by nobody
    } cases[] = {
        {"  ", DocumentCheck::Empty, "", "F", maria},
        {"1234567890", DocumentCheck::Refused, "", "F", maria},
        {"52998224724", DocumentCheck::Refused, "", "F", maria}, // a wrong check digit
        {"52998224725", DocumentCheck::Unknown, newCpf, "F", 0},
        {"63948521000195", DocumentCheck::Found, "63.948.521/0001-95", "J", ipeRoxo},
        {"11222333000181", DocumentCheck::Unknown, "11.222.333/0001-81", "J", 0},
        {"318.472.956-73", DocumentCheck::Found, "318.472.956-73", "F", maria},
    };
    for (const auto& [typed, check, shown, kind, customer] : cases) {
        note.typed.mcgccpf = typed;
        // Reset for each row, so that a "J" afterwards proves that the fourteen digits of a CNPJ
        // switched it.
        note.typed.mpessoa = "F";
        // Ten digits are refused for their number, eleven ending in 24 instead of 25 for the check
        // digit, each with its own text. An empty document asks nothing.
        if (typed == "1234567890")
            prompts.expect("CNPJ/CPF com número de dígitos incorreto.");
        else if (check == DocumentCheck::Refused)
            prompts.expect("C.P.F. Incorreto!");
        EXPECT_EQ(checkIdentityDocument(ws, note, dialog), check) << qPrintable(typed);
        EXPECT_EQ(note.typed.mcgccpf, shown);
        EXPECT_EQ(note.typed.mpessoa, kind);
        EXPECT_EQ(dialog.InclusaoCli, check == DocumentCheck::Unknown) << qPrintable(typed);
        EXPECT_EQ(note.Cliente.integer("OID"), customer) << qPrintable(typed);
    }

    // A registered company fills the dialog, address and contributor flag included.
    note.typed.mcgccpf = "63.948.521/0001-95";
    ASSERT_EQ(checkIdentityDocument(ws, note, dialog), DocumentCheck::Found);
    // Takes the OID from the cursor that the check has just moved to the company, so it cannot
    // come before the check.
    ASSERT_TRUE(fillIdentityFrom(ws, note, dialog, note.Cliente.integer("OID")));
    EXPECT_EQ(note.mrazsoc, "Ipê Roxo Engenharia Ltda");
    EXPECT_EQ(note.mendereco, "Rua dos Tipógrafos");
    EXPECT_EQ(note.typed.pcNumero, "910");
    EXPECT_EQ(note.mestado, "SP");
    EXPECT_EQ(note.mcidade, "São Paulo");
    EXPECT_EQ(note.typed.mcontrib, "S");
    EXPECT_GT(dialog.oidendereco, 7);
}

TEST_F(CustomerIdentityTest, ANameIsTheCompanysNameOnlyForACompany)
{
    // The fixture sets no mpessoa, and the default counts as an individual, for whom a company
    // name already present is blanked.
    note.mrazsoc = "Teixeira";
    EXPECT_TRUE(checkIdentityName(note));
    EXPECT_EQ(note.mrazsoc, "") << "an individual has none";

    note.typed.mpessoa = "J";
    EXPECT_TRUE(checkIdentityName(note));
    // An empty company name takes the typed name; one that is filled in, as below, stays.
    EXPECT_EQ(note.mrazsoc, "João Batista Teixeira");
    note.mrazsoc = "Teixeira Ltda";
    EXPECT_TRUE(checkIdentityName(note));
    EXPECT_EQ(note.mrazsoc, "Teixeira Ltda");

    // A name of blanks is refused without a prompt.
    note.typed.pcNome = " ";
    EXPECT_FALSE(checkIdentityName(note));
}

TEST_F(CustomerIdentityTest, OnlyAConsumerNoteWithoutCustomerOffersItsCouponsComplementAndAPersonHasNoCompanyName)
{
    // NUMORD ties this row to the note through gcNumordCupom. Its CGC is a CPF, which makes the
    // customer a person and sends RAZSOC to pcNome.
    store.run({"insert into COMPLNFFAT (NUMORD, RAZSOC, CGC, ENDERECO, BAIRRO, CIDADE, ESTADO, CEP, FONE) values "
               "(9102, 'Marcos Vieira', '529.982.247-25', 'Rua Goiás, 18', 'Centro', 'Campinas', 'SP', '13010050', "
               "'(19) 3222-0000')"});
    note.gcNumordCupom = 9102;
    // Without a question, nothing changes.
    for (const auto& [consumer, customer] : {std::pair{false, oid::none}, {true, maria}}) {
        // Each pair breaks one of the two conditions, a consumer note and no customer, so the
        // coupon's name must not arrive.
        note.NFConsum = consumer;
        note.mcodclie = customer;
        offerCouponComplement(ws, note);
        EXPECT_EQ(note.typed.pcNome, "João Batista Teixeira");
    }
    note.NFConsum = true;
    note.mcodclie = 0;
    // A leftover that the offer has to blank, not merely leave unfilled.
    note.mrazsoc = "Outra";
    prompts.expect("Deseja assumir os dados do endereço do cliente\rinformados no complemento do Cupom Fiscal ?",
                   Answer::Yes);
    offerCouponComplement(ws, note);
    EXPECT_EQ(note.typed.mpessoa, "F");
    EXPECT_EQ(note.typed.pcNome, "Marcos Vieira");
    EXPECT_EQ(note.mrazsoc, "") << "a person";
    EXPECT_EQ(note.typed.mcgccpf, newCpf);
    EXPECT_EQ(note.mendereco, "Rua Goiás, 18");
    EXPECT_EQ(note.mcidade, "Campinas");
    EXPECT_EQ(note.mestado, "SP");
    // The CEP arrives as stored, without the dash that the dialog's own value had.
    EXPECT_EQ(note.mcep, "13010050");
    EXPECT_EQ(note.typed.pcTelefone, "(19) 3222-0000");
}

TEST_F(CustomerIdentityTest, OkWantsAPlaceAndOnSomeExitsAStreet)
{
    // Exit type 12 closes without a street and 512 does not. The last three rows leave out the
    // city, the state and the city's OID in turn.
    const struct {
        QString tiposaida;
        QString street;
        ChosenPlace place;
        bool closes;
    } cases[] = {
        {"12", "", {"SP", "Campinas", campinas}, true},
        {"512", "", {"SP", "Campinas", campinas}, false},
        {"512", "Rua das Acácias", {"SP", "Campinas", campinas}, true},
        {"12", "Rua das Acácias", {"SP", "", campinas}, false},
        {"12", "Rua das Acácias", {"", "Campinas", campinas}, false},
        {"12", "Rua das Acácias", {"SP", "Campinas", oid::none}, false},
    };
    for (const auto& [tiposaida, street, place, closes] : cases) {
        note.tiposaida = tiposaida;
        // Set for every row, since a successful OK has appended the number and the complement to
        // it.
        note.mendereco = street;
        if (!closes)
            prompts.expect(missingPlace);
        EXPECT_EQ(ok(place), closes) << qPrintable(tiposaida + "/" + street + "/" + place.city);
    }
}

TEST_F(CustomerIdentityTest, WithoutADocumentTheNoteHasNoCustomerAndCarriesTheTypedIdentity)
{
    // A customer left from before must go when no document is typed.
    note.mcodclie = maria;
    ASSERT_TRUE(ok());
    EXPECT_EQ(note.mcodclie, oid::none);
    // OK copies the typed name to the company name even for an individual, whereas
    // checkIdentityName blanks it there.
    EXPECT_EQ(note.mrazsoc, "João Batista Teixeira");
    EXPECT_EQ(note.typed.cNomeclie, "João Batista Teixeira");
    EXPECT_EQ(note.mendereco, "Rua das Acácias, 12 Sala 2");
    EXPECT_EQ(note.typed.OIDCidade, campinas);
}

TEST_F(CustomerIdentityTest, AnUnknownDocumentIsRegisteredWithOneAddressOfEveryKind)
{
    note.typed.mcgccpf = "52998224725";
    ASSERT_EQ(checkIdentityDocument(ws, note, dialog), DocumentCheck::Unknown);
    prompts.expect("Deseja efetuar a inclusão do cliente no banco de dados ?", Answer::Yes);
    ASSERT_TRUE(ok({"SP", "Campinas", campinas}, true));

    const Oid created = customerWithDocument(newCpf);
    ASSERT_GT(created, 7);
    EXPECT_EQ(note.mcodclie, created);
    EXPECT_EQ(note.Cliente.integer("OID"), created);
    const Oid address = store.value({"select OID from ENDERECO where RITEM = ?", created}).integer();
    EXPECT_EQ(store.rows({"select OID from ENDERECO where RITEM = ?", created}).rowCount(), 1);
    // The store keeps the bare street, unlike the joined address that OK leaves on the note.
    EXPECT_EQ(store.value({"select RUA from ENDERECO where OID = ?", address}).text(), "Rua das Acácias");
    EXPECT_EQ(store.value({"select RCIDADE from ENDERECO where OID = ?", address}).integer(), campinas);
    // Category 1068 is left out here and counted by itself below: the single address must carry
    // the billing kind, the delivery kind and 1068 once each.
    const Cursor kinds =
        store.rows({"select c.NOMEINTERNO from CLASSIFICACAO k join CATEGORIA c on c.OID = k.RCATEGORIA"
                    " where k.RITEM = ? and k.RCATEGORIA <> 1068 order by c.NOMEINTERNO",
                    address});
    ASSERT_EQ(kinds.rowCount(), 2);
    EXPECT_EQ(kinds.row(1).trimmed("NOMEINTERNO"), "ENDERECO_COBRANCA");
    EXPECT_EQ(kinds.row(2).trimmed("NOMEINTERNO"), "ENDERECO_ENTREGA");
    EXPECT_EQ(
        store.value({"select count(*) from CLASSIFICACAO where RITEM = ? and RCATEGORIA = 1068", address}).integer(),
        1);
    // The masked document is stored twice, here under the address and as the ADITIVO value by
    // which the customer was found above.
    EXPECT_EQ(store.value({"select VALOR from COMUNICACAO where RENDERECO = ? and RTIPO = 19526", address}).text(),
              newCpf);
    EXPECT_EQ(store.value({"select SVALOR from ADITIVO where RITEM = ? and RDEFINICAO = 17648", created}).text(), "S");

    // No registers nothing, and the note keeps no customer.
    note.typed.mcgccpf = "11222333000181";
    // The note still has the customer created above, so none after OK shows that a declined
    // registration removes it.
    ASSERT_EQ(checkIdentityDocument(ws, note, dialog), DocumentCheck::Unknown);
    prompts.expect("Deseja efetuar a inclusão do cliente no banco de dados ?", Answer::No);
    ASSERT_TRUE(ok());
    EXPECT_EQ(note.mcodclie, oid::none);
    EXPECT_EQ(customerWithDocument("11.222.333/0001-81"), 0);
}

TEST_F(CustomerIdentityTest, ADocumentNeverCheckedIsLookedUpAtOkWithoutRefillingTheDialog)
{
    // `Cliente` stands on Maria, but the document typed is the company's: the update is offered for the company.
    note.typed.mcgccpf = "63.948.521/0001-95";
    note.mrazsoc = "Ipê Roxo (typed)";
    prompts.expect("Deseja atualizar os dados do cliente ?", Answer::No);
    ASSERT_TRUE(ok());
    // No declines the update of the stored data, yet the note takes the customer that the lookup
    // found.
    EXPECT_EQ(note.mcodclie, ipeRoxo);
    EXPECT_EQ(note.mrazsoc, "Ipê Roxo (typed)");
    EXPECT_EQ(note.mendereco, "Rua das Acácias, 12 Sala 2");

    // An unknown document checked first and a registered one typed after it: OK offers the update.
    note.typed.mcgccpf = "52998224725";
    // Leaves InclusaoCli set. OK must look up the document typed afterwards, or it would offer to
    // register a customer who exists.
    ASSERT_EQ(checkIdentityDocument(ws, note, dialog), DocumentCheck::Unknown);
    note.typed.mcgccpf = "318.472.956-73";
    // The first OK joined number and complement into this field; without the reset they would end
    // up in the stored street.
    note.mendereco = "Rua das Acácias";
    // Counted before the update, because the customer may have more than one address.
    const std::int64_t addresses = store.value({"select count(*) from ENDERECO where RITEM = ?", maria}).integer();
    prompts.expect("Deseja atualizar os dados do cliente ?", Answer::Yes);
    ASSERT_TRUE(ok());
    EXPECT_EQ(note.mcodclie, maria);
    EXPECT_EQ(customerWithDocument(newCpf), 0);
    EXPECT_EQ(store.value({"select NOME from ITEM where OID = ?", maria}).text(), "João Batista Teixeira");
    EXPECT_EQ(store.value({"select count(*) from ENDERECO where RITEM = ?", maria}).integer(), addresses)
        << "the main address is rewritten, not doubled";
    EXPECT_EQ(firstAddress(ws, maria).street, "Rua das Acácias");

    // One that the check refuses keeps the dialog open.
    note.typed.mcgccpf = "123";
    prompts.expect("CNPJ/CPF com número de dígitos incorreto.");
    EXPECT_FALSE(ok());
}

} // namespace
} // namespace korvel::test
