/*
 * Plays sessions of the exit and entry note screens, with keys, clicks, expected texts and answers
 * to messages, and in some tests then reads what the store holds. In the fixture's tests the calls
 * on user and prompts only queue up what is to happen; it is played while KorwSaid or KorwEntr
 * runs the screen, and that call comes back once Escape has closed it. Steps and answers must
 * therefore be queued before the screen is opened, and whatever looks at a field's state goes into
 * a check, because the form does not exist earlier. The last test starts the program itself
 * instead.
 */
#include "datalayer/format/formatting.h"
#include "standins/notes/entry_note_screen.h"
#include "standins/notes/exit_note_screen.h"
#include "support/forms/form_driver.h"
#include "support/notes/note_context.h"
#include "support/programs/running_program.h"
#include "support/store/store_test.h"

#include <numeric>

namespace korvel::test {
namespace {

/// The lamp 00029 comes in boxes of twelve at R$ 90,00; the mortar 00011 costs R$ 14,99 with at most 10 % off, and
/// 100 bags are in stock.
class NoteScreensTest : public StoreTest {
protected:
    // The note screens read their surroundings from ws, so it is prepared here, before a test adds
    // rows or settings of its own and opens a screen.
    NoteScreensTest() { prepareNoteContext(ws); }

    // Holds the steps queued so far. A test that opens several screens queues the steps of one,
    // opens it, and then queues those of the next.
    FormDriver user;
};

// Follows two lines through their amounts. Two boxes at 90,00 make 180,00; 5 % off leaves 171,00,
// and the 10 % is taken of the full 180,00, so 171,00 + 18,00 = 189,00. Three boxes make 270,00,
// of which 256,50 is left, with 27,00 for the 10 %.
TEST_F(NoteScreensTest, AnExitLineTypedByKeysCarriesTheNoteTotalsToTheCentAndOnlyOnce)
{
    // The store's types block an exit beyond the balance.
    store.run({"update TPOINTERFERENCIA set VALOR = '17729' where RTPOINTEGRACAO = 17747"});
    // The second line asks for 200 bags of the 100 in stock and is held at the quantity. With 50
    // bags, 1,60 off 14,99 is 10,67 %, above the 10 % allowed, which is why the release form comes
    // up. The line is then 50 × 13,39 = 669,50.
    user.expectForm("Nota Fiscal de Saída")
        .expectFocus("Filial")
        .click("Código")
        .type("29\nCX\n2\n\n5\n\n10\n")
        .expectText("00029")
        .expectText("171,00")
        .expectText("189,00")
        // Back to the quantity: the line is counted again, not added again.
        .click("Quantidade")
        .press(Qt::CTRL | Qt::Key_A)
        .type("3\n")
        .expectText("256,50")
        .expectText("27,00")
        .click("Preço")
        .type("\n\n\n")
        .expectText("256,50")
        .press(Qt::Key_F5)
        .expectFocus("Código")
        .type("11\nSC\n200\n")
        .check([&] { EXPECT_TRUE(user.field("Quantidade").isCurrent()); })
        // With its decimals typed the box is full and passes the focus on: an Enter after it would be typed ahead,
        // and the release drops it.
        .type("50\n\n\n1,60")
        .expectForm("Liberação de Desconto")
        .expectFocus("Senha:")
        .type("super\n")
        .expectForm("Nota Fiscal de Saída")
        .expectText("10,67")
        .expectText("926,00") // 256,50 + 669,50
        .expectText("1.000,000")
        .press(Qt::Key_Escape);
    // Messages are listed in the order in which the steps raise them: first the 200 bags, and at
    // the end Escape, which asks because F5 has put a line on the note.
    prompts.expect("Quantidade informada acima do disponível. Disponível = 100,000");
    prompts.expect("Abandonar a nota digitada?", Answer::Yes);
    KorwSaid(ws, {});
}

// Checks that a refused price changes no amount: the box goes on showing what was typed and keeps
// the focus, while the line's value stays at the last accepted one. Both screens have to behave
// alike.
TEST_F(NoteScreensTest, APriceTooLargeForTheNoteLeavesItsFiguresAsTheyWereAndItsTextToBeCorrected)
{
    // Both screens must give the same message, so the text is shared. The limit is on the product,
    // not on the price: 999999 × 999.999.999,99 is close to a thousand million million, far beyond
    // it, though either factor alone fits its box.
    const QString tooLarge = "Valor grande demais: a nota guarda valores até 9.999.999.999.999,99.";
    prompts.expect("Quantidade informada acima do disponível. Disponível = 100,000");
    prompts.expect(tooLarge);
    // The line never gets its F5, so nothing has been added to the note and Escape closes it
    // without a question; no answer is queued for one.
    user.expectForm("Nota Fiscal de Saída")
        .click("Código")
        .type("11\nSC\n999999\n")
        .expectText("14.989.985,01") // at R$ 14,99
        .type("999999999,99")        // the box is full, and passes the focus on
        .expectFocus("Preço")
        .expectText("999.999.999,99")
        .expectText("14.989.985,01")
        .press(Qt::Key_Escape);
    KorwSaid(ws, {});

    prompts.expect(tooLarge);
    // Here the price is first accepted as 10, giving 999999 × 10 = 9.999.990,00. Key_Up goes back
    // to it, and 99.999.999,00 × 999999 is again over the limit. The old total must still be there
    // beside the refused price.
    user.expectForm("Nota Fiscal de Entrada")
        .click("Fornecedor")
        .press(Qt::CTRL | Qt::Key_A)
        .type("50201\n")
        .click("Código")
        .type("00012\nUN\n999999\n10\n")
        .expectText("9.999.990,00")
        .press(Qt::Key_Up)
        .type("99999999\n")
        .expectFocus("Preço")
        .expectText("99.999.999,00")
        .expectText("9.999.990,00")
        .press(Qt::Key_Escape);
    KorwEntr(ws, {});
}

// An incomplete code such as T0 opens the list of texts, and Down before Return takes its second
// entry, T0002.
TEST_F(NoteScreensTest, AStandardTextIsChosenAndItsLinesStoredUnderTheNote)
{
    user.expectForm("Nota Fiscal de Saída")
        .click("Código")
        .type("T0\n")
        .expectForm("Texto Livre")
        .press(Qt::Key_Down)
        .press(Qt::Key_Return)
        .expectForm("Nota Fiscal de Saída")
        .expectText("T0002")
        .press(Qt::Key_Escape);
    KorwSaid(ws, {});
    // The note was left by Escape without an item added, and still the row is there: the chosen
    // text is stored at once, not together with the note.
    EXPECT_EQ(store.value("select DESCR from FORAESTFAT where ITEM = '00001'").text(), "Corte de madeira sob medida");
}

// Fills the six description lines exactly: the text T1001 takes two, the product 12 one each time
// it is entered, and the mortar two with its exemption, 2 + 1 + 1 + 2 = 6. The next product is
// then refused at its code, before a quantity can be typed.
TEST_F(NoteScreensTest, TextLinesAndMessagesFillTheFormUntilAnItemIsRefused)
{
    // The second description is what makes this text two lines long. Without it the form would
    // still have a line free when the last product is typed, and the refusal would not come.
    store.run("insert into CADTEXTCAD (CODPRO, DESCR, DESCTEXT2, UNID1, PRECOVEN) values "
              "('T1001', 'Montagem de prateleira', 'com fixação na parede', 'SV', 50)");
    // Sets how many description lines the form holds. It has to be set before the screen opens,
    // and the count worked out above depends on it.
    ws.branch.mDescMerc = 6;
    user.expectForm("Nota Fiscal de Saída")
        .click("Código")
        .type("T1\n")
        .expectForm("Texto Livre")
        .expectText("T1001")
        .press(Qt::Key_Return)
        .expectForm("Nota Fiscal de Saída")
        .type("SV\n1\n")
        .press(Qt::Key_F5)
        // No description lines are asked for a product that prints none.
        .type("12\nUN\n1\n")
        .press(Qt::Key_F5)
        .type("12\nUN\n1\n")
        .press(Qt::Key_F5)
        // The mortar's exemption takes a line of its own: the form's six are full with it.
        .type("21\nSC\n1\n")
        .press(Qt::Key_F5)
        .type("12\n")
        .check([&] { EXPECT_TRUE(user.field("Código").isCurrent()); })
        .press(Qt::Key_Escape);
    // The refusal leaves the lines already added alone, so Escape still finds a note with items
    // and asks.
    prompts.expect("Não há mais lugar para descrição de item na nota.");
    prompts.expect("Abandonar a nota digitada?", Answer::Yes);
    KorwSaid(ws, {});
    // Ordered by OID, the rows come in the order they were written, which must be that of the
    // printed text. A fresh cursor stands on the first row, and row(2) is the second, counted from
    // one.
    const Cursor lines = store.rows("select DESCR from FORAESTFAT where ITEM = '00001' order by OID");
    ASSERT_EQ(lines.rowCount(), 2);
    EXPECT_EQ(lines.trimmed("DESCR"), "Montagem de prateleira");
    EXPECT_EQ(lines.row(2).trimmed("DESCR"), "com fixação na parede");
}

// Both lists are opened from the keyboard and answered with Return, which takes the entry they
// stand on. After the classification the focus must already be on the message, since F3 is pressed
// there without a click.
TEST_F(NoteScreensTest, DownOffersTheClassificationsAndF3TheMessageCodes)
{
    user.expectForm("Nota Fiscal de Saída")
        .click("Código")
        .type("21\nSC\n1\n")
        .click("Classificação")
        .press(Qt::Key_Down)
        .expectForm("Classificação Fiscal")
        .press(Qt::Key_Return)
        .expectForm("Nota Fiscal de Saída")
        .expectText("0001")
        .expectFocus("Mensagem")
        .press(Qt::Key_F3)
        .expectForm("Código de Mensagem")
        .press(Qt::Key_Return)
        .expectForm("Nota Fiscal de Saída")
        .expectText("01")
        .press(Qt::Key_Escape);
    KorwSaid(ws, {});
}

// Types a code into one header field after another and expects the name or rate that its register
// holds. Short numbers are filled up with zeros, as 123 to 000123 and 4 to 00004.
TEST_F(NoteScreensTest, TheHeadersRegistersFillInTheirNames)
{
    // The 12 expected as 12,00 after the customer is typed comes from this update. Both states are
    // given the same rate, so the result does not hang on which of the two is used.
    store.run({"update ESTADOSCAD set CODICMS = '1', CONICM2FTE = 12 where SIGLA in ('MG', 'SP')"});
    user.expectForm("Nota Fiscal de Saída")
        .click("Cliente")
        .press(Qt::CTRL | Qt::Key_A)
        .type("50103\n")
        .expectText("Ipê Roxo Engenharia Ltda")
        .expectText("12,00")
        .click("Pedido")
        .press(Qt::CTRL | Qt::Key_A)
        .type("1001\n")
        .expectText("50101")
        .click("Nota")
        .type("123\n")
        .expectText("000123")
        .click("Vendedor")
        .press(Qt::CTRL | Qt::Key_A)
        .type("4\n")
        .expectText("00004")
        .expectText("3,00")
        .click("Transportadora")
        .type("1\n")
        .expectText("Transportes Trem Bão Ltda")
        .click("Meio de transporte")
        .type("2\n")
        .expectText("Aéreo")
        .click("Destino")
        .type("1\n")
        .check([&] { EXPECT_TRUE(user.field("Destino").isCurrent()) << "the note's own branch"; })
        .press(Qt::CTRL | Qt::Key_A)
        .type("2\n")
        .expectText("Filial Campinas")
        .click("Depósito de destino")
        .press(Qt::CTRL | Qt::Key_A)
        .type("DA\n")
        .expectText("Depósito Anel Rodoviário")
        .press(Qt::Key_Escape);
    // Raised once, by the first destination typed, 1. With 2 the same field is accepted, and the
    // screen shows that branch's name.
    prompts.expect("Filial destino deve ser diferente da outra filial informada.");
    KorwSaid(ws, {});
}

// Enters a customer by hand from the note, lets the dialog register it, and then looks for it in
// the store. The dialog must hand it back to the note as well, where Enter on the customer field
// brings up the name and the state's 12,00.
TEST_F(NoteScreensTest, ANoteWithoutCustomerRegistersTheOneTypedInItsDialog)
{
    store.run({"update ESTADOSCAD set CODICMS = '1', CONICM2FTE = 12 where SIGLA in ('MG', 'SP')"});
    prompts.expect("Deseja efetuar a inclusão do cliente no banco de dados ?", Answer::Yes);
    // Boxes with a fixed length pass the focus on when full: the eight digits of the postcode lead
    // to the telephone without an Enter. An Enter added there would skip a field and shift
    // everything typed after it.
    user.expectForm("Nota Fiscal de Saída")
        .press(Qt::ALT | Qt::Key_E)
        .expectForm("Endereço de Cliente")
        .expectFocus("Nome:")
        .type("João Batista Teixeira\n")
        .type("52998224725\n")
        .expectText("529.982.247-25")
        .expectFocus("Inscrição:")
        .type("\nRua das Acácias\t12\nSala 2\nCentro\n13010050")
        .expectFocus("Telefone:")
        .type("(19) 3333-4444\n\n")
        .type("SP\tCampinas\t")
        .click("Contribuinte")
        .click("OK")
        .expectForm("Nota Fiscal de Saída")
        .expectFocus("Cliente")
        .type("\n")
        .expectText("João Batista Teixeira")
        .expectText("12,00")
        .press(Qt::Key_Escape);
    KorwSaid(ws, {});

    // The CPF was typed as bare digits but is stored with its punctuation, so the search has to
    // use the formatted text. The customer is there although the note itself was abandoned: the
    // dialog registers it, not the note.
    const Oid created = store.value({"select RITEM from ADITIVO where SVALOR = '529.982.247-25'"}).integer();
    ASSERT_GT(created, 7);
    // Counts classifications rather than addresses, as one address may carry several of them; the
    // join gives a row for each.
    const Cursor kinds = store.rows(
        {"select k.RCATEGORIA from ENDERECO e join CLASSIFICACAO k on k.RITEM = e.OID where e.RITEM = ?", created});
    EXPECT_EQ(kinds.rowCount(), 3) << "main, billing and delivery";
}

/// The complement that the checkout wrote for the fiscal coupon 9101, of the company customer 50102.
void writeCouponComplement(Store& store, const QString& city)
{
    // The city is the one value left to the caller, since the offer to take over the address
    // depends on it. The CNPJ has to stay that of customer 50102, because OK finds the customer by
    // it.
    store.run({"insert into COMPLNFFAT (NUMORD, RAZSOC, PESSOA, CGC, INSCREST, ENDERECO, BAIRRO, CIDADE, ESTADO, CEP, "
               "FONE) values (9101, 'Construtora Serra Azul Ltda', 'J', '52.837.419/0001-04', '186.528374.0022', "
               "'Avenida do Minério, 3400', 'Eldorado', ?, 'MG', '32310040', '(31) 3555-0102')",
               city});
}

// Asked when the dialog opens for a coupon whose complement has a city. The break between its two
// lines is a carriage return and belongs to the text that is expected.
const QString couponQuestion =
    "Deseja assumir os dados do endereço do cliente\rinformados no complemento do Cupom Fiscal ?";

/// Makes the exit note from the fiscal coupon 9101, and opens the dialog of its customer.
FormDriver& openTheCouponsCustomer(FormDriver& user)
{
    // Returns the driver it was given, so that a test can go on with its own steps inside the
    // dialog. Nothing runs yet: the answer to the coupon's question can be queued before or after
    // this call, as long as it is there when KorwSaid opens the screen.
    return user.expectForm("Nota Fiscal de Saída")
        .press(Qt::ALT | Qt::Key_C)
        .type("9101\n")
        .press(Qt::ALT | Qt::Key_E)
        .expectForm("Endereço de Cliente");
}

// The coupon leads to its complement, the complement fills the dialog, and OK turns the document
// found there into customer 50102 on the note. Declining the update must not keep that customer
// from being taken.
TEST_F(NoteScreensTest, AConsumerNoteFromACouponTakesTheCustomerOfItsComplement)
{
    writeCouponComplement(store, "Contagem");
    prompts.expect(couponQuestion, Answer::Yes);
    // Filled from the complement, the document was never looked up: OK finds its customer.
    prompts.expect("Deseja atualizar os dados do cliente ?", Answer::No);
    openTheCouponsCustomer(user)
        .check([&] {
            // The captions are looked up while the dialog is open; the same names would not find
            // these fields on the note. Values are trimmed because only their text matters here,
            // not the padding of a box.
            for (const auto& [caption, shown] : {std::pair{"Razão Social:", "Construtora Serra Azul Ltda"},
                                                 {"Nome:", "Construtora Serra Azul Ltda"},
                                                 {"CNPJ/CPF:", "52.837.419/0001-04"},
                                                 {"Inscrição:", "186.528374.0022"},
                                                 {"Rua / N°:", "Avenida do Minério, 3400"},
                                                 {"Bairro:", "Eldorado"},
                                                 {"Telefone:", "(31) 3555-0102"}})
                EXPECT_EQ(user.field(caption).value().text().trimmed(), shown) << caption;
        })
        .expectText("Contagem")
        .click("OK")
        .expectForm("Nota Fiscal de Saída")
        .check([&] { EXPECT_EQ(user.field("Cliente").value().integer(), 50102); })
        .expectText("Construtora Serra Azul Ltda")
        .press(Qt::Key_Escape);
    KorwSaid(ws, {});
}

// Two ways to the same empty dialog: the user says no, or the complement has no city and the
// question is not asked. In both a name typed by hand, without a document, must reach the note,
// and nothing is asked about registering it.
TEST_F(NoteScreensTest, AComplementDeclinedOrWithoutItsCityLeavesTheDialogEmpty)
{
    // An empty optional stands for no question at all, which is not the same as the answer No. The
    // first entry fixes the types, and the braced second one is converted to them.
    for (const auto& [city, answer] :
         {std::pair{QString{"Contagem"}, std::optional{Answer::No}}, {QString{""}, std::optional<Answer>{}}}) {
        // Both passes write the coupon number 9101, so the complement of the pass before has to go
        // first; otherwise the one with a city would still be found in the second pass.
        store.run({"delete from COMPLNFFAT where NUMORD = 9101"});
        writeCouponComplement(store, city);
        if (answer)
            prompts.expect(couponQuestion, *answer);
        openTheCouponsCustomer(user)
            .check([&] {
                // A sample of fields that the complement would have filled. One of them with text
                // in it would mean that the address was taken over in spite of the answer or the
                // missing city.
                for (const char* caption : {"Nome:", "CNPJ/CPF:", "Rua / N°:", "Telefone:"})
                    EXPECT_EQ(user.field(caption).value().text().trimmed(), "") << caption;
            })
            .type("Cliente avulso\n")
            .click("Estado:")
            .type("SP\tCampinas\t")
            .click("OK")
            .expectForm("Nota Fiscal de Saída")
            .expectText("Cliente avulso")
            .press(Qt::Key_Escape);
        // Opened within the loop, so that each pass plays its own steps and answers against the
        // complement it has just written.
        KorwSaid(ws, {});
    }
}

// Two steps to the right of the grid's first cell is the value, and one more the bill number. The
// number 901 goes on the second line and then on the first as well, which is refused as a
// duplicate; 902 in its place raises no further message.
TEST_F(NoteScreensTest, TheInstalmentsTakeAValueAndABillNumberOfTheirOwn)
{
    user.expectForm("Nota Fiscal de Entrada")
        .click("Número de parcelas")
        .type("2\n")
        .click("Parcelas da nota")
        .press(Qt::CTRL | Qt::Key_Home)
        .press(Qt::Key_Right)
        .press(Qt::Key_Right)
        .type("150,50")
        .press(Qt::Key_Down)
        .press(Qt::Key_Right)
        .type("901")
        .press(Qt::Key_Up)
        .type("901")
        .press(Qt::Key_Down)
        .type("902")
        .press(Qt::Key_Down)
        .press(Qt::Key_Escape);
    prompts.expect("Já Existe Duplicata com Este Número!");
    KorwEntr(ws, {});
}

// Checks which amounts each percentage is taken of. The commission of 2 % is on the goods of
// 100,00 and not on the 150,00 with freight, hence 2,00. A 10 % discount takes 10,00 off the
// goods, leaving 150,00 − 10,00 = 140,00 for the note and 2 % of 90,00 = 1,80 for the commission.
TEST_F(NoteScreensTest, TheTotalsWorkOutWhatFollowsAndStepOverIt)
{
    // The code is stored with its leading zeros, and typing 12 has to find it.
    store.run({"insert into CENCUSTCAD (CCUSTO, DESCR, ANAL, CLASCCUS) values ('00012', 'Loja', 'S', '1.01')"});
    user.expectForm("Nota Fiscal de Saída")
        .click("Centro de custo")
        .type("12\n")
        .expectText("00012")
        .expectText("Loja")
        // Ten tubes of grout make a note of 100,00, and 50,00 of freight one of 150,00.
        .click("Código")
        .type("12\nUN\n10\n")
        .press(Qt::Key_F5)
        .click("Frete")
        .press(Qt::CTRL | Qt::Key_A)
        .type("50\n")
        .expectText("150,00")
        .click("Comissão % da nota")
        .press(Qt::CTRL | Qt::Key_A)
        .type("2\n")
        .expectText("2,00")
        .check([&] { EXPECT_TRUE(user.field("Desconto %").isCurrent()) << "over the commission's value"; })
        .press(Qt::CTRL | Qt::Key_A)
        .type("10\n")
        // The discount of the goods, and the note's value and commission less it.
        .expectText("10,00")
        .expectText("140,00")
        .expectText("1,80")
        .press(Qt::Key_Escape);
    prompts.expect("Abandonar a nota digitada?", Answer::Yes);
    KorwSaid(ws, {});
}

// Walks backwards through the totals, where a field is stepped over when another one already
// settles it, and then tries the ICMS slots around their tolerance. No item is entered, so Escape
// closes the note without asking.
TEST_F(NoteScreensTest, TheTotalsStepBackOverWhatFollowsAndWorkOutTheirIcmsSlots)
{
    user.expectForm("Nota Fiscal de Saída")
        .click("Frete")
        .press(Qt::CTRL | Qt::Key_A)
        .type("50\n")
        .expectFocus("Seguro %")
        .press(Qt::Key_Backtab)
        .expectFocus("Frete")
        .press(Qt::Key_Backtab)
        .check([&] { EXPECT_TRUE(user.field("Valor da nota").isCurrent()) << "over the rate of a typed freight"; })
        // Without a seller, the commission is passed over on the way back; an insurance value needs no rate.
        .click("Desconto %")
        .press(Qt::Key_Up)
        .expectFocus("Centro de custo")
        .click("Seguro")
        .press(Qt::CTRL | Qt::Key_A)
        .type("8\n")
        .press(Qt::Key_Backtab)
        .expectFocus("Seguro")
        .press(Qt::Key_Backtab)
        .check([&] { EXPECT_TRUE(user.field("Frete").isCurrent()); })
        // A carrier that is no independent driver: back from the plate over the means of transport.
        .click("Transportadora")
        .type("1\n")
        .click("Placa")
        .press(Qt::CTRL | Qt::Key_A)
        .type("ABC1D23")
        .press(Qt::Key_Backtab)
        .expectFocus("Transportadora")
        .click("UF do veículo")
        .press(Qt::CTRL | Qt::Key_A)
        .type("XX")
        .expectFocus("UF do veículo")
        .press(Qt::CTRL | Qt::Key_A)
        .type("MG")
        .expectFocus("Destino");
    // Each slot's ICMS is worked out from its base and rate; a value typed within ten cents of that stays.
    user.press(Qt::ALT | Qt::Key_M);
    // With a base of 1000 at 17 % each slot works out 170,00. An amount of 170,05 is five cents
    // off and 169,91 nine, so both stay; 170,20 is twenty cents off and goes back to 170,00, as
    // does 0,00.
    for (const auto& [slot, typed, kept] : {std::tuple{"1", "0,00", "170,00"},
                                            {"2", "170,05", "170,05"},
                                            {"3", "170,20", "170,00"},
                                            {"5", "169,91", "169,91"}}) {
        // Going back to the rate and leaving it again makes the slot be worked out once more with
        // the typed amount in place, and that is the moment at which it is kept or replaced.
        user.click(QString{"Base "} + slot)
            .press(Qt::CTRL | Qt::Key_A)
            .type("1000\n")
            .press(Qt::CTRL | Qt::Key_A)
            .type("17\n")
            .press(Qt::CTRL | Qt::Key_A)
            // Its last decimal passes the focus on; back to the rate, and on again.
            .type(typed)
            .press(Qt::Key_Backtab)
            .press(Qt::Key_Backtab)
            .press(Qt::Key_Tab)
            .check([&, slot, kept] {
                // The slot and the expected amount are captured by value, since the checks run
                // when the screen opens, after the loop and its variables are gone. The number is
                // compared as formatted text, with two decimals.
                EXPECT_EQ(PontVirg(user.field(QString{"ICMS "} + slot).value().number(), "999,999.99").trimmed(), kept)
                    << "slot " << slot;
            });
    }
    // The additional base follows the same rule of base times rate, 200 × 12 % = 24,00. Ticking
    // the tax substitution must enable its percentage, which is read straight from the widget.
    user.press(Qt::ALT | Qt::Key_D)
        .click("Base adicional 2")
        .press(Qt::CTRL | Qt::Key_A)
        .type("200\n")
        .press(Qt::CTRL | Qt::Key_A)
        .type("12\n")
        .expectText("24,00")
        .press(Qt::ALT | Qt::Key_V)
        .click("Substituição tributária")
        .check([&] { EXPECT_TRUE(user.field("Substituição %").widget().isEnabled()); })
        .press(Qt::Key_Escape);
    // Comes from the state XX typed for the vehicle, which also keeps the focus there until MG
    // replaces it.
    prompts.expect("Estado não Cadastrado.");
    KorwSaid(ws, {});
}

// The note's 100,00 is first paid as the condition says, then under a plan corrected by hand. The
// screen must show what the payments are worth today, and must not accept a plan whose parts miss
// the total.
TEST_F(NoteScreensTest, WhereTheCostFollowsThePaymentsTheConditionsPlanIsOfferedAndCorrected)
{
    // Turns on the behaviour under test, and has to be stored before the screen opens.
    store.setSetting("Notas", "CustoPeloPagamento", "S");
    store.run({"insert into TABVENCCAD (CONDPAG, DESCRICAO, PERCENTR, PRAZOPA1, PRAZOPA2) "
               "values (40, 'Entrada e 30/60', 30, 30, 60)"});
    // 30 now, 35 in 30 days and 35 in 60, at 3 % a month.
    prompts.expect("Confirma processamento?", Answer::Yes);
    // The 96,97 is the plan brought back to today at the 3 % typed: 30 + 35 ÷ 1,03 + 35 ÷ 1,03² =
    // 30 + 33,98 + 32,99.
    user.expectForm("Nota Fiscal de Saída")
        .click("Código")
        .type("12\nUN\n10\n")
        .press(Qt::Key_F5)
        .click("Condição de pagamento")
        .type("40\n")
        .press(Qt::CTRL | Qt::Key_A)
        .type("3\n")
        .expectFocus("Entrada")
        .type("\n")
        .expectText("96,97");
    // Declined, the plan becomes monthly, and its amounts are corrected until they add up.
    prompts.expect("Confirma processamento?", Answer::No);
    // Two refusals are needed before the amounts can be edited: the form Parcelas comes up after
    // them.
    prompts.expect("Confirma processamento?", Answer::No);
    // In three equal parts the first takes the odd cent, 33,34 + 33,33 + 33,33. With 40 in its
    // place the sum is 106,66 and the form stays open; 26,67 in the third makes it 40 + 33,33 +
    // 26,67 = 100,00.
    user.click("Entrada")
        .type("\n")
        .expectForm("Parcelas")
        .expectText("33,34")
        .press(Qt::CTRL | Qt::Key_A)
        .type("40\n\n\n")
        .expectForm("Parcelas")
        .press(Qt::Key_Down)
        .press(Qt::Key_Down)
        .press(Qt::CTRL | Qt::Key_A)
        .type("26,67\n")
        .expectForm("Nota Fiscal de Saída")
        .press(Qt::Key_Escape);
    // The answers continue the two refusals queued above: the wrong sum is reported first, and the
    // confirmation is asked again once the amounts add up.
    prompts.expect("Soma dos pagamentos difere do valor da nota");
    prompts.expect("Confirma processamento?", Answer::Yes);
    prompts.expect("Abandonar a nota digitada?", Answer::Yes);
    KorwSaid(ws, {});
}

// The shortcut Alt+R is what writes the document. Supplier and note number are typed before it
// because the document is found by the one and must carry the other.
TEST_F(NoteScreensTest, TheFinancialSideIsMadeAnewUnderAnEmptyDocumentOfTheNote)
{
    user.expectForm("Nota Fiscal de Entrada")
        .click("Fornecedor")
        .press(Qt::CTRL | Qt::Key_A)
        .type("50201\n")
        .click("Nota")
        .type("123")
        .press(Qt::ALT | Qt::Key_R)
        .press(Qt::Key_Escape);
    KorwEntr(ws, {});
    // Read after the screen was left by Escape, so the document stays although the note was not
    // saved. Its number is stored filled up to six digits.
    const Cursor document = store.rows("select d.RFORNECEDOR from ITEM i join DOCDEORIGEM d on d.OID = i.OID"
                                       " where i.CID = 142 and i.CODIGO = '000123'");
    // One row exactly: a second would mean that the document was written twice. Without a row
    // there is nothing to read the supplier from, so the test stops here.
    ASSERT_EQ(document.rowCount(), 1);
    EXPECT_EQ(document.integer("RFORNECEDOR"), 50201);
}

// The same line under two suppliers, who differ in what their IPI is taken of: 3 × 10 = 30,00,
// less 10 % is 27,00.
TEST_F(NoteScreensTest, AnEntryLineTakesTheIpiOfItsSupplier)
{
    // For 50201 the 10 % IPI is on the 27,00 after discount, 2,70, and the line comes to 29,70.
    // For 50202 it is on the full 30,00, so 3,00 and a line of 30,00.
    for (const auto& [supplier, ipi, withIpi] : {std::tuple{"50201", 2.7_d, "29,70"}, {"50202", 3.0_d, "30,00"}}) {
        user.expectForm("Nota Fiscal de Entrada")
            .click("Fornecedor")
            .press(Qt::CTRL | Qt::Key_A)
            .type(QString{supplier} + "\n")
            .click("Código")
            .type("00012\nUN\n3\n10\n10\n\n10\n")
            .check([&, ipi] { EXPECT_EQ(user.field("IPI").value().number(), ipi) << supplier; })
            .expectText("27,00")
            .expectText(withIpi)
            .press(Qt::Key_Escape);
        KorwEntr(ws, {});
    }
}

// The order number fills in supplier, branch and totals, counting just what is still to come.
// Typing it on an item as well checks that item against the order's open quantities.
TEST_F(NoteScreensTest, APurchaseOrderGivesTheEntryNoteItsHeaderAndChecksTheItemsOrder)
{
    // Two lamps of five are still to come, at R$ 100,00 less 10 % with 10 % IPI; the grout has all come.
    store.run("insert into PEDIFORCAD (FILIAL, NUMPED, CODFOR, TPO, CONDPAG, DESCONTO, VALFRETE, DESPINCL) values"
              " ('02', 601, 50204, '101', 50503, 8, 15, 5)");
    // What is open is QUANT less QUANTREC: 5 − 3 = 2 lamps, and 4 − 4 = 0 of the grout. The lamps
    // then give 2 × 100 × 0,90 × 1,10 = 198,00.
    store.run("insert into ITEMFORCAD (FILIAL, NUMPED, CODPRO, QUANT, QUANTREC, PRECO, DESCUNIT, ALIQIPI) values"
              " ('02', 601, '00029', 5, 3, 100, 10, 10), ('02', 601, '00012', 4, 4, 20, 0, 0)");
    // The item is typed by hand with product 00012, of which nothing is open, so its order number
    // is refused and the focus stays on it.
    user.expectForm("Nota Fiscal de Entrada")
        .click("Pedido")
        .press(Qt::CTRL | Qt::Key_A)
        .type("601\n123\n")
        .expectText("50204")
        .expectText("198,00")
        .expectText("210,00") // 198 + 5 + 15 − 8
        .check([&] { EXPECT_EQ(user.field("Filial").value().text(), "02"); })
        .click("Código")
        .type("00012\nUN\n3\n10\n")
        .click("Pedido do item")
        .press(Qt::CTRL | Qt::Key_A)
        .type("601\n")
        .check([&] { EXPECT_TRUE(user.field("Pedido do item").isCurrent()); })
        .press(Qt::Key_Escape);
    prompts.expect("O pedido 601 nao possui o produto 00012 em aberto");
    KorwEntr(ws, {});
}

// Takes a half-delivered order and then a finished one into the same note. The first must bring
// its terms and its remaining lines, and the second must be refused without leaving the first
// one's lines behind.
TEST_F(NoteScreensTest, APartlyDeliveredOrderBringsItsTermsAndOnlyWhatIsLeftToDeliver)
{
    // Of order 1002 the wire went out whole and 5 of the 20 bars; all of order 1003 went out.
    store.run({"update ITEMCLICAD set QUANTENT = QUANT where NUMPED = 1002 and CODPRO = '00020'"});
    // 20 − 5 = 15 bars are left, which the grid shows as 15,000.
    store.run({"update ITEMCLICAD set QUANTENT = 5 where NUMPED = 1002 and CODPRO = '00014'"});
    store.run({"update ITEMCLICAD set QUANTENT = QUANT where NUMPED = 1003"});
    // Looks the grid up anew at each call, so it can be used only from a check, while the form is
    // open.
    const auto toDeliver = [&] { return static_cast<Grid&>(user.widget("Itens do pedido a entregar")).lineCount(); };
    user.expectForm("Nota Fiscal de Saída")
        .click("Pedido")
        .press(Qt::CTRL | Qt::Key_A)
        .type("1002\n")
        .expectText("Construtora Serra Azul Ltda")
        .expectText("Transportes Trem Bão Ltda")
        .expectText("00002")
        .expectText("100,00") // the quote's freight
        .expectText("60,00")  // the order's discount
        .type("123\n")
        // What is left to deliver has a page of its own beside the totals.
        .press(Qt::ALT | Qt::Key_P)
        .expectText("15,000")
        .expectText("46,000")
        .check([&] { EXPECT_EQ(toDeliver(), 2); })
        .click("Pedido")
        .press(Qt::CTRL | Qt::Key_A)
        .type("1003\n")
        .check([&] {
            // A refused order keeps the focus on its number, and the two lines of order 1002 are
            // gone from the grid.
            EXPECT_TRUE(user.field("Pedido").isCurrent());
            EXPECT_EQ(toDeliver(), 0);
        })
        .press(Qt::Key_Escape);
    prompts.expect("Pedido não possui item em aberto.");
    KorwSaid(ws, {});
}

// The number of instalments comes with the order's condition as soon as the order is read, even
// while the note is worth nothing. When the value changes they are shared out again and must add
// up to it exactly.
TEST_F(NoteScreensTest, AnOrdersConditionLaysOutTheInstalmentsAsTheOrderIsReadAndTheyFollowTheNotesValue)
{
    // The value of each instalment on the screen, and the note's value.
    const auto instalments = [&] {
        // Column 2 of the grid is the value. It is shown the Brazilian way, so 1.234,56 has to
        // become 1234.56 before it can be parsed.
        const Grid& grid = dynamic_cast<Grid&>(user.widget("Parcelas da nota"));
        std::vector<Decimal> values;
        for (int line = 0; line < grid.lineCount(); ++line)
            values.push_back(Decimal::parse(grid.cellText(line, 2).trimmed().remove('.').replace(',', '.')).value());
        return values;
    };
    // The count is asserted first, as a sum of zero would also come out right with no instalments
    // at all. Decimals are added and compared exactly, without a tolerance.
    const auto expectLaidOver = [&](const Decimal& value) {
        const std::vector<Decimal> laid = instalments();
        ASSERT_EQ(laid.size(), 3u) << "condition 50502 pays at 30, 60 and 90 days";
        EXPECT_EQ(user.field("Valor da nota").value().number(), value);
        EXPECT_EQ(std::accumulate(laid.begin(), laid.end(), Decimal{}), value);
    };
    // The empty grid at the start shows that the three lines come from the order and were not
    // there before.
    user.expectForm("Nota Fiscal de Saída")
        .check([&] { EXPECT_TRUE(instalments().empty()); })
        .click("Pedido")
        .press(Qt::CTRL | Qt::Key_A)
        .type("1002\n")
        .type("123\n")
        // Nothing of the order is on the note yet, and its value is worked out as the items come.
        .check([&] { expectLaidOver(0); })
        .click("Frete")
        .press(Qt::CTRL | Qt::Key_A)
        .type("130\n")
        .check([&] {
            expectLaidOver(130);
            // A third of 130 is 43,333…, and three times 43,33 leaves a cent over: 130,00 −
            // 129,99. It belongs to the second instalment.
            EXPECT_THAT(instalments(), testing::ElementsAre(43.33_d, 43.34_d, 43.33_d));
        })
        .press(Qt::Key_Escape);
    KorwSaid(ws, {});
}

// The last choice decides: a new condition replaces the instalments of the one before instead of
// adding to them, and a number typed afterwards replaces those of the condition. The freight gives
// the note a value of 120,00 to share out.
TEST_F(NoteScreensTest, AnotherConditionLaysOutItsOwnInstalments)
{
    const auto instalments = [&] { return dynamic_cast<Grid&>(user.widget("Parcelas da nota")).lineCount(); };
    user.expectForm("Nota Fiscal de Saída")
        .click("Frete")
        .press(Qt::CTRL | Qt::Key_A)
        .type("120\n")
        .click("Condição de pagamento")
        .type("50502\n")
        .check([&] { EXPECT_EQ(instalments(), 3); })
        .click("Condição de pagamento")
        .press(Qt::CTRL | Qt::Key_A)
        .type("50503\n")
        // All of it at 30 days, rather than in the three instalments of the condition before.
        .check([&] { EXPECT_EQ(instalments(), 1); })
        .expectText("120,00")
        .click("Número de parcelas")
        .press(Qt::CTRL | Qt::Key_A)
        .type("2\n")
        .check([&] { EXPECT_EQ(instalments(), 2) << "a count typed over the condition's"; })
        .press(Qt::Key_Escape);
    KorwSaid(ws, {});
}

// A note number does not settle which sale is returned, so the user picks from a list, and the
// quantity is then held against the note picked. 7 is refused because the second note sold 5,
// although the first sold 10.
TEST_F(NoteScreensTest, AReturnAgainstANumberThatTwoNotesShareLetsTheUserChooseAndRefusesTooMuch)
{
    // Maria bought the screws 00012 on two notes 000123: 10 on the first, 5 on the second, sold by Otávio.
    for (const auto& [numOrd, sold, seller] : {std::tuple{9001, 10, "00001"}, {9002, 5, "00004"}}) {
        // The two sales agree in branch, number, series and customer, which is what makes the
        // number ambiguous. They are told apart by NUMORD and by the seller.
        store.run({"insert into NFSAIDACAD (NUMORD, FILIAL, NUMNOTA, SERIE, DTEMIS, CODCLIE, CODVEND, VALCONTAB) "
                   "values (?, '01', '000123', '1', '20250310', 50101, ?, ?)",
                   numOrd, seller, sold * 10});
        store.run({"insert into ITNFSAICAD (NUMORD, CODPRO, QUANT) values (?, '00012', ?)", numOrd, sold});
    }
    // Queues the steps for the list of notes; Down leads to the second one, 9002. It is needed
    // after each entry of the number, since the choice is asked for again.
    const auto chooseSecond = [&] {
        user.expectForm("Notas com o mesmo número").press(Qt::Key_Down).press(Qt::Key_Return);
    };
    // The digits 0001231 are the six of the number followed by the series 1.
    user.expectForm("Nota Fiscal de Entrada")
        .click("Fornecedor")
        .press(Qt::CTRL | Qt::Key_A)
        .type("50101\n")
        .click("Código")
        .type("00012\nUN\n7\n10\n")
        .click("Nota de venda")
        .type("0001231\n");
    chooseSecond();
    // Refused: the number is cleared to go back to the quantity.
    user.expectForm("Nota Fiscal de Entrada")
        .check([&] { EXPECT_TRUE(user.field("Nota de venda").isCurrent()) << "7 of the 5 sold"; })
        .press(Qt::CTRL | Qt::Key_A)
        .press(Qt::Key_Delete)
        .click("Quantidade")
        .press(Qt::CTRL | Qt::Key_A)
        .type("5\n")
        .click("Nota de venda")
        .type("0001231\n");
    chooseSecond();
    // Now 5 are returned of the 5 sold, and an equal quantity is accepted. The note takes over the
    // order 9002 and its seller 00004.
    user.expectForm("Nota Fiscal de Entrada").expectText("9002").expectText("00004").press(Qt::Key_Escape);
    prompts.expect("Foram localizadas Notas com a mesma numeração !");
    prompts.expect("Quantidade devolvida deve ser menor ou igual a vendida");
    prompts.expect("Foram localizadas Notas com a mesma numeração !");
    KorwEntr(ws, {});
}

// The product exists but is switched off for one branch, and both screens must stop at its code
// before any other field of the line is reached.
TEST_F(NoteScreensTest, AProductThatTheBranchDoesNotDealInStaysOutOfBothNotes)
{
    store.run("update ITEMFILEST set UTILIZADO = 0 where CODPRO = '00012' and FILIAL = '01'");
    // The two functions that open the screens have the same signature, so their addresses can
    // stand in one list next to the title of the form they show.
    for (const auto& [screen, open] :
         {std::pair{"Nota Fiscal de Entrada", &KorwEntr}, {"Nota Fiscal de Saída", &KorwSaid}}) {
        user.expectForm(screen)
            .click("Código")
            .type("12\n")
            .check([&] { EXPECT_TRUE(user.field("Código").isCurrent()) << screen; })
            .press(Qt::Key_Escape);
        // Queued once per pass, as each screen has to give the message itself.
        prompts.expect("Este produto não é utilizado nesta filial.");
        open(ws, {});
    }
}

// Each field of the header refuses a wrong value by keeping the focus, and takes a right one typed
// over it. The two dates are compared whichever of them is typed last, which is why the same
// message is expected twice.
TEST_F(NoteScreensTest, TheEntryHeaderRefusesAnUnknownSenderADateAheadOrOutOfOrderAndAnUnknownState)
{
    prompts.expect("Fornecedor não cadastrado.");
    prompts.expect("A data de emissão não pode ser posterior à data do movimento.");
    // Each time at the date typed last.
    prompts.expect("A data de emissão não pode ser posterior à data de chegada.");
    prompts.expect("A data de emissão não pode ser posterior à data de chegada.");
    prompts.expect("Estado não Cadastrado.");
    // Selecting everything first makes the new text replace the old one. The return type is
    // spelled out because a lambda would otherwise return a copy of the driver, and steps added to
    // it would not be played.
    const auto retype = [&](const char* caption, const QString& text) -> FormDriver& {
        return user.click(caption).press(Qt::CTRL | Qt::Key_A).type(text);
    };
    // The caption is captured by value: it is a parameter of this lambda, which has long returned
    // when the check is played.
    const auto stays = [&](const char* caption) {
        user.check([&, caption] { EXPECT_TRUE(user.field(caption).isCurrent()) << caption; });
    };
    user.expectForm("Nota Fiscal de Entrada");
    retype("Fornecedor", "99999\n");
    stays("Fornecedor");
    user.press(Qt::CTRL | Qt::Key_A).type("50201\n").expectText("Cimentos Pedra Alta");
    // The processing date is 10/03/2025; a date box that is full passes the focus on.
    retype("Emissão", "31/12/2027");
    stays("Emissão");
    user.press(Qt::CTRL | Qt::Key_A).type("05/03/2025");
    // The arrival of 04/03 lies before the issue of 05/03 just accepted, so it is the arrival that
    // is refused; 06/03 then passes.
    retype("Chegada", "04/03/2025");
    stays("Chegada");
    user.press(Qt::CTRL | Qt::Key_A).type("06/03/2025");
    // The same rule from the other side: an issue on 07/03 lies after the arrival on 06/03.
    retype("Emissão", "07/03/2025");
    stays("Emissão");
    // Issue and arrival on the same day are allowed.
    user.press(Qt::CTRL | Qt::Key_A).type("06/03/2025");
    retype("UF de destino", "XX");
    stays("UF de destino");
    user.press(Qt::CTRL | Qt::Key_A).type("SP").check([&] {
        EXPECT_FALSE(user.field("UF de destino").isCurrent());
        EXPECT_EQ(user.field("Emissão").value().date(), (Date{2025, 3, 6}));
    });
    user.press(Qt::Key_Escape);
    KorwEntr(ws, {});
}

// F5 has put the item on the note, and from then on Escape has something to lose. After No the
// same form must be there with its item, and a second Escape asks again.
TEST_F(NoteScreensTest, EscAsksBeforeANoteWithTypedItemsIsDroppedAndNoKeepsIt)
{
    // The entry line needs a price typed, while the exit line stops after the quantity; otherwise
    // both screens go through the same steps.
    for (const auto& [screen, item, open] : {std::tuple{"Nota Fiscal de Entrada", "00012\nUN\n3\n10\n", &KorwEntr},
                                             {"Nota Fiscal de Saída", "12\nUN\n1\n", &KorwSaid}}) {
        prompts.expect("Abandonar a nota digitada?", Answer::No);
        prompts.expect("Abandonar a nota digitada?", Answer::Yes);
        user.expectForm(screen)
            .click("Código")
            .type(item)
            .press(Qt::Key_F5)
            .press(Qt::Key_Escape)
            .expectForm(screen)
            .expectText("00012")
            .press(Qt::Key_Escape);
        open(ws, {});
    }
}

// Runs the built program rather than calling the screens, to see that the menu's shortcuts reach
// them and that it comes back to the menu after each.
TEST(NoteScreensExecutable, TheToolbarsNoteOptionsOpenTheScreens)
{
    // Declared before the program, so that it is destroyed after it and the folder outlasts the
    // process working in it.
    Store store;
    RunningProgram menu{"korvel", store.folder()};
    menu.expectWindow("Senhas").type("\ndemo\n\n");
    menu.expectWindow("Menu").press("alt+a");
    // Windows of another process are worked by keys alone here, so the tabs carry the focus from
    // the header to the product code. Their number follows the tab order: a field added or removed
    // on the way changes it. The line is not added with F5, so Escape closes the note without a
    // question.
    menu.expectWindow("Nota Fiscal de Saída")
        .type("01\n\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t29\nCX\n2\n")
        .press("Escape");
    menu.expectWindow("Menu").press("alt+e");
    menu.expectWindow("Nota Fiscal de Entrada").press("Escape");
    menu.expectWindow("Menu").press("alt+s");
    // Ending with 0 also shows that the program closed by itself after the last shortcut.
    EXPECT_EQ(menu.exitCode(), 0);
}

} // namespace
} // namespace korvel::test
