/*
 * Posts entry and exit notes through their screens and reads the tables to see what was written,
 * refused or undone. A screen test queues its typing and checks in user and its messages in
 * prompts; nothing of that happens until KorwEntr or KorwSaid opens the screen and plays it. F6
 * posts the note and F7 takes it back. The wiretap makes chosen statements fail, and a second Desk
 * on the same store acts as another workstation. The later tests deal with a posting cut off
 * between the commits of the back office and the company, which leaves marks in CHAVEUNICA.
 */
#include "comum/branch_stock.h"
#include "datalayer/services/identifiers.h"
#include "standins/notes/entry_note_screen.h"
#include "standins/notes/exit_note_screen.h"
#include "stock/notes/deposit_notes.h"
#include "support/forms/form_driver.h"
#include "support/journeys/journeys.h"
#include "support/notes/note_context.h"
#include "support/store/row_lines.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

using testing::ElementsAre;

/// What posting an entry note may touch, read whole: the notes, the titles and documents, the stock, the orders and
/// the registered numbers.
std::vector<std::string> tablesOf(Store& store)
{
    // Every statement has an order by, so two readings of unchanged tables give equal vectors. The
    // statement in front of each line tells in a failed comparison which table differs.
    std::vector<std::string> all;
    for (const char* statement :
         {"select * from NFENTRACAD order by NUMORD", "select * from ITNFENTCAD order by NUMORD, ITEM",
          "select * from CONTAAPAGAR order by OID", "select * from DOCDEORIGEM order by OID",
          "select OID, CID, CODIGO from ITEM order by OID", "select * from CLASSIFICACAO order by OID",
          "select * from ITEMFILEST order by CODPRO, FILIAL", "select * from ITEMFORCAD order by NUMPED, CODPRO",
          "select CODPRO, QTFISCAL, QTREAL from PRODUTOCAD order by CODPRO",
          // The screen holds the note's internal number from its opening.
          "select * from CHAVEUNICA where DESCRICAO not like '##NO##%' order by DESCRICAO"})
        for (const std::string& line : lines(store.rows(statement)))
            all.push_back(std::string{statement} + ": " + line);
    return all;
}

/// The supplier 50201 sends ten bags of mortar at R$ 30,00 and 25 grout at R$ 9,02: 525,50 of goods.
class EntryPostingTest : public StoreTest {
protected:
    EntryPostingTest() { prepareNoteContext(ws); }

    // Leaves the note typed but not posted, and returns the driver so that the caller can carry on
    // the chain. The screen pads what is typed: 11 becomes 00011 and 777 becomes 000777. The goods
    // are 10 x 30,00 + 25 x 9,02 = 300,00 + 225,50.
    FormDriver& typeTheNote(const QString& number = "777")
    {
        return user.expectForm("Nota Fiscal de Entrada")
            .click("Fornecedor")
            .press(Qt::CTRL | Qt::Key_A)
            .type("50201\n")
            .click("Pedido")
            .press(Qt::CTRL | Qt::Key_A)
            .type("7\n" + number + "\n")
            .click("Código")
            .type("11\nSC\n10\n30\n")
            .press(Qt::Key_F5)
            .type("12\nUN\n25\n9,02\n")
            .press(Qt::Key_F5);
    }

    /// With a discount of 10,00 on condition 50502: 515,50 in three instalments at 30, 60 and 90 days.
    FormDriver& typeTheTerms(FormDriver& note)
    {
        // The first instalment is 515,50 / 3 = 171,83; the second is half of the remaining 343,67,
        // or 171,835, rounded to 171,84; the last takes the 171,83 that is left. So the three add
        // up to the note to the cent.
        return note.click("Desconto da nota")
            .press(Qt::CTRL | Qt::Key_A)
            .type("10\n")
            .click("Condição de pagamento")
            .type("50502\n")
            .click("Número de parcelas")
            .press(Qt::CTRL | Qt::Key_A)
            .type("3\n");
    }

    // Takes the highest internal number for the note just posted. Call it inside a check after F6,
    // because before that it finds an older note or none.
    std::int64_t lastNote() { return store.value("select max(NUMORD) from NFENTRACAD").integer(); }

    /// The bills of the note's origin document: number, value, due date and supplier.
    std::vector<std::string> payables(std::int64_t numOrd)
    {
        // A bill is spread over three tables under one OID: CONTAAPAGAR has the due date,
        // DOCDEORIGEM the value and supplier, ITEM the number. The note is reached through its own
        // origin document, to which RDOCDEORIGEM of each bill points. A line reads, for example,
        // 000777/01|171.83|09/04/25|50201.
        const Value document = store.value({"select OIDDOCDEORIGEM from NFENTRACAD where NUMORD = ?", numOrd});
        return lines(store.rows({"select i.CODIGO, d.VALORNAMOEDA1, p.VENCIMENTO, d.REMITENTE from CONTAAPAGAR p"
                                 " join DOCDEORIGEM d on d.OID = p.OID join ITEM i on i.OID = p.OID"
                                 " where p.RDOCDEORIGEM = ? order by p.VENCIMENTO",
                                 document}));
    }

    Decimal stockOf(const char* product, const char* column = "QUANT")
    {
        // A column name cannot be bound as a parameter, so it is put into the text, while the
        // product is bound. Give the product with its zeros, as 00011; only branch 01 is read.
        return store
            .value({QString{"select %1 from ITEMFILEST where CODPRO = ? and FILIAL = '01'"}.arg(column), product})
            .number();
    }

    /// The value of an instalment as the screen shows it.
    QString instalment(int line)
    {
        // Lines count from 0, and column 2 holds the value. The cast to a reference throws if the
        // widget found is not a Grid, so a wrong name fails at once.
        return dynamic_cast<Grid&>(user.widget("Parcelas da nota")).cellText(line, 2).trimmed();
    }

    FormDriver user;
};

TEST_F(EntryPostingTest, APurchaseIsPostedWithItsValueInstalmentsPayablesAndStockAndTakenBackWhole)
{
    // Both readings are made before the screen opens. The checks hold these locals by reference,
    // which works because they run inside KorwEntr below, before the function returns.
    const std::vector<std::string> before = tablesOf(store);
    // The demo store already has stock of these products, so the checks compare with the
    // quantities found here and not with fixed numbers.
    const Decimal mortar = stockOf("00011"), grout = stockOf("00012");
    typeTheTerms(typeTheNote())
        .expectText("525,50")
        .expectText("515,50")
        .expectText("171,84") // 515,50 in thirds: 171,83, what is left halved, and the rest
        .expectText("08/06/2025")
        .press(Qt::Key_F6)
        .expectText("Gravada na ordem")
        .check([&] {
            const Cursor note = store.rows({"select * from NFENTRACAD where NUMORD = ?", lastNote()});
            // An assertion that fails here leaves only this lambda; the rest of the queued keys
            // still play.
            ASSERT_EQ(note.rowCount(), 1);
            EXPECT_EQ(note.number("VALCONTAB"), 515.50_d);
            EXPECT_EQ(note.integer("CONDPAG"), 50502);
            EXPECT_EQ(note.number("DESCONTO"), 10);
            EXPECT_EQ(note.integer("ATUALIZ"), 1);
            EXPECT_EQ(note.trimmed("TPO"), "101");
            EXPECT_EQ(note.trimmed("EST"), "3"); // fiscal and real
            EXPECT_EQ(note.trimmed("CFO"), "1102");
            EXPECT_EQ(lines(store.rows({"select ITEM, CODPRO, QUANT, NUMNOTA, ATUAITEM from ITNFENTCAD where NUMORD = ?"
                                        " order by ITEM",
                                        lastNote()})),
                      (std::vector<std::string>{"00001|00011|10|000777|1", "00002|00012|25|000777|1"}));
            // Three bills of the supplier, dated from the issue on 10/03/2025, that add up to the note.
            EXPECT_THAT(payables(lastNote()),
                        ElementsAre("000777/01|171.83|09/04/25|50201", "000777/02|171.84|09/05/25|50201",
                                    "000777/03|171.83|08/06/25|50201"));
            EXPECT_EQ(stockOf("00011"), mortar + 10);
            EXPECT_EQ(stockOf("00012"), grout + 25);
            EXPECT_EQ(stockOf("00012", "ESTESTRATE") - grout, 25);
        })
        .press(Qt::Key_F7)
        .expectText("Nota estornada.")
        .check([&] { EXPECT_EQ(tablesOf(store), before); })
        .press(Qt::Key_Escape);
    prompts.expect("Nota gravada.\rFicaram de fora os livros fiscais da entrada");
    // Escape asks this because the note taken back is still typed on the screen, no longer posted.
    // Tests that leave right after a successful F6 do not get the question.
    prompts.expect("Abandonar a nota digitada?", Answer::Yes);
    KorwEntr(ws, {});
}

TEST_F(EntryPostingTest, InstalmentsThatDoNotAddUpToTheNoteAreRefusedAndATypedBillNumberIsKept)
{
    // With 200,00 in the first line the sum is 200,00 + 171,84 + 171,83 = 543,67 against a note of
    // 515,50, so F6 refuses. Down leaves the value's cell, and Right and Up come back to the first
    // line one column further on, where the bill number 901 is typed. It must outlive the refusal
    // and the corrected value.
    typeTheTerms(typeTheNote())
        .click("Parcelas da nota")
        .press(Qt::CTRL | Qt::Key_Home)
        .press(Qt::Key_Right)
        .press(Qt::Key_Right)
        .type("200")
        .press(Qt::Key_Down)
        .press(Qt::Key_Right)
        .press(Qt::Key_Up)
        .type("901")
        .press(Qt::Key_Down)
        .press(Qt::Key_F6)
        .check([&] { EXPECT_EQ(store.value("select count(*) from NFENTRACAD").integer(), 0); })
        .click("Parcelas da nota")
        .press(Qt::CTRL | Qt::Key_Home)
        .press(Qt::Key_Right)
        .press(Qt::Key_Right)
        .type("171,83")
        .press(Qt::Key_Down)
        .press(Qt::Key_F6)
        .check([&] {
            EXPECT_THAT(payables(lastNote()),
                        ElementsAre("901|171.83|09/04/25|50201", "000777/02|171.84|09/05/25|50201",
                                    "000777/03|171.83|08/06/25|50201"));
        })
        .press(Qt::Key_Escape);
    prompts.expect("Soma dos pagamentos difere do valor da nota");
    prompts.expect("Nota gravada.");
    KorwEntr(ws, {});
}

TEST_F(EntryPostingTest, APurchaseOrderDeliveredWholeIsReceivedAndClosedAndOpenAgainOnceTakenBack)
{
    // Order 501 buys twelve hammers at R$ 35,00, on condition 50503: all in 30 days.
    ASSERT_EQ(supplierOrders(ws, "01", "00040").rowCount(), 1);
    // Read before the delivery, as the stock must rise by twelve with F6 and return to exactly
    // this with F7.
    const Decimal hammers = stockOf("00040");
    user.expectForm("Nota Fiscal de Entrada")
        .click("Pedido")
        .press(Qt::CTRL | Qt::Key_A)
        .type("501\n778\n")
        .click("Código")
        .type("40\nUN\n12\n35\n")
        .press(Qt::Key_F5)
        .expectText("420,00")
        .press(Qt::Key_F6)
        .expectText("Gravada na ordem")
        .check([&] {
            // Neither the supplier nor the payment condition was typed: both come from order 501.
            // The value is 12 x 35,00 = 420,00, due in one bill 30 days after 10/03/2025.
            const Cursor note = store.rows({"select * from NFENTRACAD where NUMORD = ?", lastNote()});
            EXPECT_EQ(note.number("VALCONTAB"), 420);
            EXPECT_EQ(note.integer("CONDPAG"), 50503);
            EXPECT_EQ(note.integer("CODFOR"), 50204);
            EXPECT_THAT(payables(lastNote()), ElementsAre("000778/01|420|09/04/25|50204"));
            EXPECT_EQ(store.value("select QUANTREC from ITEMFORCAD where NUMPED = 501").number(), 12);
            // The product query lists the hammers as delivered.
            EXPECT_EQ(supplierOrders(ws, "01", "00040").rowCount(), 0);
            EXPECT_EQ(stockOf("00040"), hammers + 12);
        })
        .press(Qt::Key_F7)
        .check([&] {
            // Taking the note back must also undo what it did to the order: with nothing received
            // the hammers are awaited again, and the product query lists the order once more.
            EXPECT_EQ(store.value("select QUANTREC from ITEMFORCAD where NUMPED = 501").number(), 0);
            EXPECT_EQ(supplierOrders(ws, "01", "00040").rowCount(), 1);
            EXPECT_EQ(stockOf("00040"), hammers);
            EXPECT_EQ(store.value("select count(*) from CONTAAPAGAR").integer(), 0);
        })
        .press(Qt::Key_Escape);
    prompts.expect("Nota gravada.");
    prompts.expect("Abandonar a nota digitada?", Answer::Yes);
    KorwEntr(ws, {});
}

TEST_F(EntryPostingTest, APartOfTheOrderDeliveredIsWorthWhatItBrings)
{
    // The order alone gives the note the value 420,00. As soon as goods are typed, their value
    // replaces it: 5 x 35,00 = 175,00. The instalment has to be worked out again at that moment,
    // or F6 would post a bill for the whole order.
    user.expectForm("Nota Fiscal de Entrada")
        .click("Pedido")
        .press(Qt::CTRL | Qt::Key_A)
        .type("501\n778\n")
        .expectText("420,00") // the order, until goods are typed
        .check([&] { EXPECT_EQ(instalment(0), "420,00"); })
        .click("Código")
        .type("40\nUN\n5\n35\n")
        .press(Qt::Key_F5)
        .expectText("175,00")
        // The instalment on the screen is the one that F6 posts.
        .check([&] { EXPECT_EQ(instalment(0), "175,00"); })
        .press(Qt::Key_F6)
        .check([&] {
            // Five of the twelve hammers arrived, so the order stays open with 12 - 5 = 7 still to
            // be delivered.
            EXPECT_EQ(store.value({"select VALCONTAB from NFENTRACAD where NUMORD = ?", lastNote()}).number(), 175);
            EXPECT_THAT(payables(lastNote()), ElementsAre("000778/01|175|09/04/25|50204"));
            EXPECT_EQ(store.value("select QUANTREC from ITEMFORCAD where NUMPED = 501").number(), 5);
            EXPECT_EQ(supplierOrders(ws, "01", "00040").number("NaoEntr"), 7);
        })
        .press(Qt::Key_Escape);
    prompts.expect("Nota gravada.");
    KorwEntr(ws, {});
}

TEST_F(EntryPostingTest, TheBranchsStateIsItsOwnAndTheSuppliersStateIsRecorded)
{
    // The back office's start-up names its branch by code alone, and leaves the checkout's state of it unknown.
    ws.branch.mestfil.clear();
    user.expectForm("Nota Fiscal de Entrada")
        .check([&] {
            // With mestfil emptied above, the screen has to find the state from the branch itself.
            // If the box stayed blank, the supplier's state could not be told from the branch's
            // when the CFO is chosen.
            EXPECT_EQ(user.field("UF da filial").value().text().trimmed(), "MG");
            EXPECT_EQ(user.field("UF de destino").value().text().trimmed(), "MG");
        })
        .click("Fornecedor")
        .press(Qt::CTRL | Qt::Key_A)
        .type("50202\n") // in São Paulo
        .click("Nota")
        .type("779\n")
        .click("Código")
        .type("11\nSC\n2\n30\n")
        .press(Qt::Key_F5)
        .press(Qt::Key_F6)
        .check([&] {
            EXPECT_EQ(store.value({"select ESTADO from NFENTRACAD where NUMORD = ?", lastNote()}).text().trimmed(),
                      "SP");
            // A purchase from another state, as the type's 1102 is within the branch's.
            EXPECT_EQ(store.value({"select CFO from NFENTRACAD where NUMORD = ?", lastNote()}).text().trimmed(),
                      "2102");
            // The items carry a CFO of their own, which must change from 1102 to 2102 together
            // with the note's.
            EXPECT_EQ(store.value({"select CFO from ITNFENTCAD where NUMORD = ?", lastNote()}).text().trimmed(),
                      "2102");
        })
        .press(Qt::Key_Escape);
    prompts.expect("Nota gravada.");
    KorwEntr(ws, {});
}

TEST_F(EntryPostingTest, ANoteWithoutANumberIsRefusedAtItsNumberWhereTheBranchDoesNotNumberItsNotes)
{
    // The supplier and an item are typed but no number. The refusal has to keep them and put the
    // focus on Nota, so that 780 and a second F6 post the same note without any retyping.
    user.expectForm("Nota Fiscal de Entrada")
        .click("Fornecedor")
        .press(Qt::CTRL | Qt::Key_A)
        .type("50201\n")
        .click("Código")
        .type("11\nSC\n2\n30\n")
        .press(Qt::Key_F5)
        .press(Qt::Key_F6)
        .expectFocus("Nota")
        .check([&] { EXPECT_EQ(store.value("select count(*) from NFENTRACAD").integer(), 0); })
        .type("780\n")
        .press(Qt::Key_F6)
        .expectText("Gravada na ordem")
        .check([&] {
            EXPECT_EQ(store.value({"select NUMNOTA from NFENTRACAD where NUMORD = ?", lastNote()}).text().trimmed(),
                      "000780");
        })
        .press(Qt::Key_Escape);
    prompts.expect("Informe o número da nota: esta filial não numera as notas automaticamente.");
    prompts.expect("Nota gravada.");
    KorwEntr(ws, {});
}

TEST_F(EntryPostingTest, TheNoteStartsOnAPurchaseAndTakesOnlyEntryTypesWithTheirStockFlag)
{
    // The stock flag follows the type: S for the purchase proposed at the opening, N for 401. Type
    // 201 is refused and keeps the focus, so that Ctrl+A and 401 replace it directly.
    user.expectForm("Nota Fiscal de Entrada")
        .expectText("Compra para revenda")
        .check([&] { EXPECT_EQ(user.field("Estoque").value().text(), "S"); })
        .click("Tipo de operação")
        .press(Qt::CTRL | Qt::Key_A)
        // Three digits fill the box, which is left by itself.
        .type("201")
        .expectFocus("Tipo de operação")
        .press(Qt::CTRL | Qt::Key_A)
        .type("401")
        // An expense moves no stock.
        .expectText("Comissão de revenda")
        .check([&] { EXPECT_EQ(user.field("Estoque").value().text(), "N"); })
        .press(Qt::Key_Escape);
    prompts.expect("O tipo de operação 201 não é de entrada.");
    KorwEntr(ws, {});
}

/// A statement of F6 fails: the note's effects, its stock, its titles or the last commit.
class AFailedPosting : public EntryPostingTest, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Failing, AFailedPosting,
                         testing::Values("insert into CONTAAPAGAR", "update ITEMFILEST", "insert into CLASSIFICACAO",
                                         "insert into NFENTRACAD", "commit transaction"),
                         [](const auto& failing) {
                             // A test name may hold no spaces and must be unique in its suite:
                             // "insert into CONTAAPAGAR" becomes insertCONTAAPAGAR. The spaces go
                             // first, then the "into" that is left inside the joined word.
                             return QString{failing.param}.remove(' ').remove("into").toStdString();
                         });

TEST_P(AFailedPosting, LeavesNothingSaysWhatWasNotDoneAndKeepsTheNoteToPostAgain)
{
    const std::vector<std::string> before = tablesOf(store);
    // The failure is set only after the note has been typed, so that it hits F6 and nothing before
    // it. It strikes once: the second F6 runs the same statement with success. Three bills at the
    // end, and not six, show that the first try left none behind.
    typeTheTerms(typeTheNote())
        .check([&] { wiretap.fail(GetParam()); })
        .press(Qt::Key_F6)
        .check([&] { EXPECT_EQ(tablesOf(store), before); })
        // The note stays as it was typed, and goes through once the fault has passed.
        .expectText("Rejunte branco 1 kg")
        .expectText("515,50")
        .press(Qt::Key_F6)
        .expectText("Gravada na ordem")
        .check([&] { EXPECT_EQ(store.value("select count(*) from CONTAAPAGAR").integer(), 3); })
        .press(Qt::Key_Escape);
    prompts.expect("A nota não foi gravada, e nada dela ficou nos arquivos.");
    prompts.expect("Nota gravada.");
    KorwEntr(ws, {});
    // No single message may say both that the note was posted and that it was not, which could
    // happen if the text of success were added to that of a failure.
    EXPECT_TRUE(std::ranges::none_of(prompts.shown, [](const MessageBox& box) {
        return box.text.contains("Nota gravada.") && box.text.contains("não foi gravada");
    }));
}

/// A statement of F7 fails: the stock, a title, the note or the first commit.
class AFailedTakeBack : public EntryPostingTest, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Failing, AFailedTakeBack,
                         testing::Values("update ITEMFILEST", "insert into EXCLUIDO", "delete from NFENTRACAD",
                                         "commit transaction"),
                         [](const auto& failing) {
                             // As above, but "from" goes too: "delete from NFENTRACAD" becomes
                             // deleteNFENTRACAD.
                             return QString{failing.param}.remove(' ').remove("into").remove("from").toStdString();
                         });

TEST_P(AFailedTakeBack, LeavesThePostedNoteWholeAndTakesItBackTheNextTime)
{
    const std::vector<std::string> before = tablesOf(store);
    // Declared out here because two checks share it: the one after F6 fills it, and the one after
    // the failed F7 compares with it. There are two states to hold apart: a failed F7 must leave
    // the posted tables as they were, and the next one must bring back the tables from before the
    // posting.
    std::vector<std::string> posted;
    typeTheTerms(typeTheNote())
        .press(Qt::Key_F6)
        .check([&] {
            posted = tablesOf(store);
            wiretap.fail(GetParam());
        })
        .press(Qt::Key_F7)
        .check([&] { EXPECT_EQ(tablesOf(store), posted); })
        .press(Qt::Key_F7)
        .expectText("Nota estornada.")
        .check([&] { EXPECT_EQ(tablesOf(store), before); })
        .press(Qt::Key_Escape);
    prompts.expect("Nota gravada.");
    prompts.expect("A nota não foi estornada, e continua como estava.");
    prompts.expect("Abandonar a nota digitada?", Answer::Yes);
    KorwEntr(ws, {});
}

TEST_F(EntryPostingTest, AnAmountTooLargeForTheNoteIsRefusedAtItsFieldAndNothingIsPosted)
{
    user.expectForm("Nota Fiscal de Entrada")
        .click("Código")
        .type("11\nSC\n999999\n99999999999\n")
        .expectFocus("Preço")
        // F6 checks the field first, which refuses again.
        .press(Qt::Key_F6)
        .expectFocus("Preço")
        .check([&] { EXPECT_EQ(store.value("select count(*) from NFENTRACAD").integer(), 0); })
        // A price that fits lets the item in, and the note on.
        .click("Preço")
        .press(Qt::CTRL | Qt::Key_A)
        .type("10\n")
        .press(Qt::Key_F5)
        .expectText("9.999.990,00")
        .press(Qt::Key_Escape);
    prompts.expect("Valor grande demais: a nota guarda valores até 9.999.999.999.999,99.");
    prompts.expect("Valor grande demais");
    prompts.expect("Abandonar a nota digitada?", Answer::Yes);
    KorwEntr(ws, {});
    EXPECT_EQ(store.value("select count(*) from NFENTRACAD").integer(), 0);
}

TEST_F(EntryPostingTest, AnExitLineTooLargeForTheNoteIsRefusedAtItsPrice)
{
    // 99999 x 999.999.999 is about 10 to the 14th, again over the limit. The message about the
    // available quantity comes first and does not stop the typing, so the price can still be
    // entered and refused. No item gets into the note, which is why Escape leaves without a
    // question.
    user.expectForm("Nota Fiscal de Saída")
        .click("Código")
        .type("11\nSC\n99999\n999999999\n")
        .expectFocus("Preço")
        .press(Qt::Key_Escape);
    prompts.expect("Quantidade informada acima do disponível.");
    prompts.expect("Valor grande demais: a nota guarda valores até 9.999.999.999.999,99.");
    KorwSaid(ws, {});
    EXPECT_EQ(store.value("select count(*) from NFSAIDACAD").integer(), 0);
}

TEST_F(EntryPostingTest, ANoteNumberOnFileForTheSupplierIsRefusedAndAnotherSuppliersIsNot)
{
    // The two notes differ in supplier: 000777 is of 50201, the one typed below, and 000888 of
    // 50204. A number is taken only within its supplier, so 777 is refused and 888 lets the focus
    // move on.
    store.run(
        "insert into NFENTRACAD (NUMORD, FILIAL, NUMNOTA, CODFOR, ATUALIZ) values (4001, '01', '000777', 50201, 1)");
    store.run(
        "insert into NFENTRACAD (NUMORD, FILIAL, NUMNOTA, CODFOR, ATUALIZ) values (4002, '01', '000888', 50204, 1)");
    user.expectForm("Nota Fiscal de Entrada")
        .click("Fornecedor")
        .press(Qt::CTRL | Qt::Key_A)
        .type("50201\n")
        .click("Nota")
        .type("777\n")
        .expectFocus("Nota")
        .press(Qt::CTRL | Qt::Key_A)
        .type("888\n")
        .check([&] { EXPECT_FALSE(user.field("Nota").isCurrent()); })
        .press(Qt::Key_Escape);
    prompts.expect("A nota 000777 já está gravada, na ordem 4001.");
    KorwEntr(ws, {});
}

/// An Ordem that a note has is refused at its field, on either screen, and one that another desk takes meanwhile is
/// refused at F6.
class AnOrdemOnFile : public EntryPostingTest, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Screens, AnOrdemOnFile, testing::Values("Nota Fiscal de Entrada", "Nota Fiscal de Saída"),
                         [](const auto& screen) {
                             // The captions hold spaces and an accent, which test names cannot
                             // have, so each is cut down to one plain word.
                             return QString{screen.param}.contains("Entrada") ? "Entry" : "Exit";
                         });

TEST_P(AnOrdemOnFile, IsRefusedAtItsFieldAndAtF6)
{
    // A note of the other kind has the number that is typed.
    store.run("insert into NFSAIDACAD (NUMORD, FILIAL, NUMNOTA, ATUALIZ) values (4001, '01', '004001', 1)");
    const bool entry = QString{GetParam()}.contains("Entrada");
    // Entry and exit notes share one series of internal numbers, so the exit note 4001 blocks that
    // number on both screens. The message offers 4002, which is accepted at the field. The check
    // before F6 then files a note under it, so a test at the field alone would not be enough: F6
    // has to look again.
    const std::int64_t offered = 4002;
    user.expectForm(GetParam())
        .click("Ordem")
        .press(Qt::CTRL | Qt::Key_A)
        .type("4001\n")
        .expectFocus("Ordem")
        .press(Qt::CTRL | Qt::Key_A)
        .type(QString::number(offered) + "\n")
        .click("Código")
        .type(entry ? "11\nSC\n1\n10\n" : "11\nSC\n1\n")
        .press(Qt::Key_F5)
        // Another desk posts a note under the number before this one does.
        .check([&] {
            store.run(
                {"insert into NFENTRACAD (NUMORD, FILIAL, NUMNOTA, ATUALIZ) values (?, '01', '009999', 1)", offered});
        })
        .press(Qt::Key_F6)
        .expectFocus("Ordem")
        .press(Qt::Key_Escape);
    prompts.expect("A ordem 4001 já é de outra nota. A próxima livre é 4002.");
    prompts.expect("A ordem 4002 já é de outra nota.");
    prompts.expect("Abandonar a nota digitada?", Answer::Yes);
    entry ? KorwEntr(ws, {}) : KorwSaid(ws, {});
    // The two notes are those the test inserted itself, 4001 among the exits and 4002 among the
    // entries; the screen added none.
    EXPECT_EQ(store.value("select count(*) from NFENTRACAD").integer() +
                  store.value("select count(*) from NFSAIDACAD").integer(),
              2);
}

TEST_P(AnOrdemOnFile, IsNotTakenByANoteWithoutItems)
{
    user.expectForm(GetParam()).press(Qt::Key_F6).expectFocus("Código").press(Qt::Key_Escape);
    prompts.expect("A nota não tem itens: inclua-os com F5.");
    QString{GetParam()}.contains("Entrada") ? KorwEntr(ws, {}) : KorwSaid(ws, {});
    EXPECT_EQ(store.value("select count(*) from NFENTRACAD").integer() +
                  store.value("select count(*) from NFSAIDACAD").integer(),
              0);
}

TEST_P(AnOrdemOnFile, IsTheScreensFromItsOpeningSoThatNoOtherDeskDrawsItAndGoesBackWhenNoNoteTakesIt)
{
    // The counter stands at the last note's number, as it does once the back office has drawn one.
    const std::int64_t last = std::max(store.value("select max(NUMORD) from NFENTRACAD").integer(),
                                       store.value("select max(NUMORD) from NFSAIDACAD").integer());
    // From this position the screen and the other desk could be given the same next number. What
    // keeps them apart is the registration that the screen makes in CHAVEUNICA.
    store.run({"update PARAMETCAD set NUMORD = ?", last});
    const bool entry = QString{GetParam()}.contains("Entrada");
    Desk other{store};
    std::int64_t held = 0, drawn = 0;
    const auto registered = [&](std::int64_t numOrd) {
        return store.value({"select count(*) from CHAVEUNICA where DESCRICAO = ?", "##NO##" + numberText(numOrd)})
            .integer();
    };
    user.expectForm(GetParam())
        .check([&] {
            // The number can be read only while the screen is open, so it is kept for the checks
            // after the screen has closed. Its registration must exist already, with nothing typed
            // yet.
            held = user.field("Ordem").value().number().toInteger();
            EXPECT_EQ(registered(held), 1);
            // An RMA note of another desk, meanwhile.
            drawn = fObterNovoNumOrd(other.ws);
            EXPECT_NE(drawn, held);
        })
        .press(Qt::Key_Escape);
    entry ? KorwEntr(ws, {}) : KorwSaid(ws, {});
    // Leaving without posting must remove the screen's own registration and no other: the number
    // drawn by the other desk stays registered.
    EXPECT_EQ(registered(held), 0) << "the number of a note never posted stays taken";
    EXPECT_EQ(registered(drawn), 1);
}

TEST_P(AnOrdemOnFile, TypedAfterTheItemsIsTheOneTheyArePostedUnder)
{
    // The entry's item is typed with its price, 10; on the exit screen the item goes in without
    // one.
    const bool entry = QString{GetParam()}.contains("Entrada");
    std::int64_t proposed = 0;
    user.expectForm(GetParam())
        .check([&] { proposed = user.field("Ordem").value().number().toInteger(); })
        .click("Código")
        .type(entry ? "11\nSC\n1\n10\n" : "11\nSC\n1\n")
        .press(Qt::Key_F5)
        .click("Ordem")
        .press(Qt::CTRL | Qt::Key_A)
        .type("4500\n")
        .click("Nota")
        .press(Qt::CTRL | Qt::Key_A)
        .type("4500\n")
        .press(Qt::Key_F6)
        .expectText("Gravada na ordem 4500.")
        .press(Qt::Key_Escape);
    prompts.allow("Nota gravada.");
    entry ? KorwEntr(ws, {}) : KorwSaid(ws, {});
    const QString items = entry ? "ITNFENTCAD" : "ITNFSAICAD";
    // The items were typed while the note still had the proposed number. They have to follow the
    // change to 4500, since rows left under the old number would belong to no note.
    EXPECT_EQ(store.value("select count(*) from " + items + " where NUMORD = 4500").integer(), 1);
    EXPECT_EQ(store.value({"select count(*) from " + items + " where NUMORD = ?", proposed}).integer(), 0);
}

TEST_F(EntryPostingTest, ANoteNumberThatADeadDeskLeftIsRefusedUntilThatDeskOpensItsScreenAgain)
{
    // Desk MESA2 died between its commits while it posted the supplier's 000777 under the internal number 4242: the
    // back office kept the number's registration and the marks of the posting, and the company never got the note.
    typeTheNote().press(Qt::Key_F6).expectText("Gravada na ordem").press(Qt::Key_Escape);
    prompts.expect("Nota gravada.");
    KorwEntr(ws, {});
    // The state is made from an actual posting: deleting the note and its items leaves the
    // registration ##NE## just as the posting wrote it, so the test does not have to spell out
    // that key.
    const std::int64_t lost = lastNote();
    store.run({"delete from ITNFENTCAD where NUMORD = ?", lost});
    store.run({"delete from NFENTRACAD where NUMORD = ?", lost});
    const Cursor key = store.rows("select OID, DESCRICAO from CHAVEUNICA where DESCRICAO like '##NE##%'");
    ASSERT_EQ(key.rowCount(), 1);
    // Two marks are needed. The first names the station, the side E and the internal number 4242.
    // The second adds the text of the registration and carries its OID, which ties the supplier's
    // number to the posting that was cut off.
    store.run({"insert into CHAVEUNICA (OID, DESCRICAO) values (0, 'NOTA EM CURSO MESA2|E|4242'), (?, ?)", key["OID"],
               "NOTA EM CURSO MESA2|E|4242|" + key.trimmed("DESCRICAO") + "|"});
    const auto notes = [&] {
        return store.value("select count(*) from NFENTRACAD where NUMNOTA = '000777'").integer();
    };

    Desk mesa2{store};
    // The station must be the one named in the marks, as a desk clears up only its own postings.
    // The desk under test, with another name, may do no more than refuse the number.
    mesa2.ws.session.sEstacao = "MESA2";
    mesa2.prompts.allow("foi interrompido antes do fim.\rO que restava dela foi desfeito");
    typeTheNote()
        .press(Qt::Key_F6)
        .check([&] {
            // The first F6 was refused and wrote no note. MESA2 then finishes its interrupted
            // posting, which frees the number while this screen stays open, and the second F6 goes
            // through with the note as typed.
            EXPECT_EQ(notes(), 0);
            finishInterruptedPostings(mesa2.ws, NoteSide::Entry);
        })
        .press(Qt::Key_F6)
        .expectText("Gravada na ordem")
        .press(Qt::Key_Escape);
    prompts.expect("A nota 000777 está sendo gravada em outra estação.");
    prompts.expect("A nota não foi gravada.");
    prompts.expect("Nota gravada.");
    KorwEntr(ws, {});
    EXPECT_EQ(notes(), 1);
    EXPECT_EQ(store.value("select count(*) from CHAVEUNICA where DESCRICAO like 'NOTA EM CURSO %'").integer(), 0);
}

TEST_F(EntryPostingTest, ANoteWhoseCompanyCommitFailedLeavesItsNumberFreeForTheNextTry)
{
    typeTheTerms(typeTheNote())
        // The back office's side is committed first, and the company's fails after it.
        .check([&] { wiretap.beforeCommit(2, [&] { wiretap.fail("commit transaction"); }); })
        .press(Qt::Key_F6)
        .check([&] {
            EXPECT_EQ(store.value("select count(*) from NFENTRACAD where NUMNOTA = '000777'").integer(), 0);
            // The registration belongs to the back office's side, which was already committed when
            // the company's commit failed. A rollback cannot reach it any more, so it has to be
            // deleted in a further step; if it stayed, the second F6 would find 000777 taken.
            EXPECT_EQ(store.value("select count(*) from CHAVEUNICA where DESCRICAO like '##NE##%'").integer(), 0);
        })
        .press(Qt::Key_F6)
        .expectText("Gravada na ordem")
        .press(Qt::Key_Escape);
    prompts.allow("");
    KorwEntr(ws, {});
    EXPECT_EQ(store.value("select count(*) from NFENTRACAD where NUMNOTA = '000777' and ATUALIZ = 1").integer(), 1);
    EXPECT_EQ(store.value("select count(*) from CHAVEUNICA where DESCRICAO like '##NE##%'").integer(), 1);
}

TEST_F(EntryPostingTest, ADepositEntryOfTheSupplierPassesOverTheNumberOfTheScreensNoteInTheSameSeries)
{
    // The deposit numbers its notes in a blank series too, after their internal numbers, and the next is 5000.
    store.setParameter("SERIE_NOTA_DEPOSITO", "");
    // The number 0/5000 is stored as 000000/005000, in the form that the deposit's own notes have.
    typeTheNote("0/5000").press(Qt::Key_F6).expectText("Gravada na ordem").press(Qt::Key_Escape);
    prompts.expect("Nota gravada.");
    KorwEntr(ws, {});
    // Puts the counter one before the number just used, so the deposit's note would come out as
    // 000000/005000 for the same supplier 50201. It has to pass over that and take 005001, leaving
    // the screen's note alone.
    store.run("update PARAMETCAD set NUMORD = 4999");
    // The goods of sale 8001, which came from the deposit DA.
    store.run("insert into ITNFSAICAD (NUMORD, ITEM, FILIAL, CODPRO, UNIDADE, QUANT, PRECO) values"
              " (8001, '00001', '01', '00022', 'SC', 3, 38.5)");
    // The value is that of the goods inserted above: 3 x 38,50 = 115,50.
    const OtherNote deposit{.mFilial = "01",
                            .mNumOrd = 8001,
                            .type = 50407,
                            .party = 50201,
                            .deposit = "DA",
                            .date = {2025, 3, 10},
                            .mValContab = 115.5_d};
    const OtherNoteNumber written = GerarNFOutrasEnt(ws, {deposit});
    EXPECT_EQ(written.cNotaOutras, "000000/005001");
    EXPECT_EQ(
        store.value("select count(*) from NFENTRACAD where CODFOR = 50201 and NUMNOTA = '000000/005000'").integer(), 1);
}

TEST_F(EntryPostingTest, APostingThatDiedBetweenItsCommitsIsUndoneWhenTheScreenOpensAndSaidSo)
{
    // What the back office's database kept of note 4242, which the company's never got: its document and a payable,
    // a cost component, and the mark. Note 4243 is whole and only keeps its mark, and the user is told that it is.
    const QString station = ws.session.sEstacao.trimmed();
    // The OID joins the rows: 94001 is the document, in ITEM and DOCDEORIGEM, and 94002 its bill,
    // which is in CONTAAPAGAR too and points back to 94001. The cost component is tied to the note
    // by KVNUMORD instead, so the clearing up has to search by both.
    store.run("insert into ITEM (OID, CID, CODIGO) values (94001, 142, '000777'), (94002, 143, '000777/01')");
    store.run("insert into DOCDEORIGEM (OID, VALORNAMOEDA1) values (94001, 515.5), (94002, 515.5)");
    store.run("insert into CONTAAPAGAR (OID, RDOCDEORIGEM) values (94002, 94001)");
    store.run("insert into COMPOSICAO (OID, KVNUMORD, VALOR) values (94003, 4242, 1)");
    // The marks must bear this desk's station, or the opening would not take them up. The one of
    // 4242 has the OID of the document to be undone.
    store.run({"insert into CHAVEUNICA (OID, DESCRICAO) values (94001, ?), (7, ?)",
               "NOTA EM CURSO " + station + "|E|4242", "NOTA EM CURSO " + station + "|E|4243"});
    store.run("insert into NFENTRACAD (NUMORD, FILIAL, NUMNOTA, ATUALIZ) values (4243, '01', '000999', 1)");

    // Nothing is typed: opening the screen is what starts the clearing up.
    user.expectForm("Nota Fiscal de Entrada").press(Qt::Key_Escape);
    prompts.expect("A gravação ou o estorno da nota de ordem 4242 foi interrompido antes do fim.");
    prompts.expect("A gravação ou o estorno da nota de ordem 4243 foi interrompido antes do fim.\rA nota está gravada");
    KorwEntr(ws, {});
    EXPECT_EQ(store.value("select count(*) from ITEM where OID in (94001, 94002)").integer(), 0);
    EXPECT_EQ(store.value("select count(*) from CONTAAPAGAR").integer(), 0);
    EXPECT_EQ(store.value("select count(*) from COMPOSICAO where KVNUMORD = 4242").integer(), 0);
    EXPECT_EQ(store.value("select count(*) from CHAVEUNICA where DESCRICAO like 'NOTA EM CURSO %'").integer(), 0);
    // The company has note 4243, so its posting was complete. Only the mark may go, and the note
    // must stay, unlike the remains of 4242.
    EXPECT_EQ(store.value("select count(*) from NFENTRACAD where NUMORD = 4243").integer(), 1);
}

TEST_F(EntryPostingTest, APostedNoteWhoseMarkCannotBeRemovedIsToldAsPostedAndTheNextOpeningClearsTheMark)
{
    // The mark is removed before the posting, and that goes through; its removal afterwards fails.
    wiretap.before("delete from CHAVEUNICA",
                   [&] { wiretap.before("delete from CHAVEUNICA", [&] { wiretap.fail("delete from CHAVEUNICA"); }); });
    // The note is already committed when its mark cannot be deleted. This failure must therefore
    // be told apart from a failed posting: a user who read that the note was not posted would type
    // it a second time.
    typeTheTerms(typeTheNote()).press(Qt::Key_F6).expectText("Gravada na ordem").press(Qt::Key_Escape);
    prompts.expect("A nota foi gravada.\rNão foi possível apagar a marca da gravação em curso");
    prompts.expect("Nota gravada.");
    KorwEntr(ws, {});
    EXPECT_TRUE(std::ranges::none_of(prompts.shown,
                                     [](const MessageBox& box) { return box.text.contains("não foi gravada"); }));

    // A second opening in the same test, with a script of its own. It meets the mark that was
    // left, finds the note on file and removes the mark alone.
    user.expectForm("Nota Fiscal de Entrada").press(Qt::Key_Escape);
    prompts.expect("foi interrompido antes do fim.\rA nota está gravada, com tudo o que ela movimenta.");
    KorwEntr(ws, {});
    // One note shows that the clearing up neither undid the posting nor repeated it.
    EXPECT_EQ(store.value("select count(*) from NFENTRACAD where ATUALIZ = 1").integer(), 1);
    EXPECT_EQ(store.value("select count(*) from CHAVEUNICA where DESCRICAO like 'NOTA EM CURSO %'").integer(), 0);
}

TEST(EntryPostingExecutable, TheMenusEntryNoteReceivesTheHammersWithTheirPayableAndTakesThemBack)
{
    // The steps are in the shared journey, so this test needs neither the fixture nor a script of
    // its own.
    receiveTheHammers(Place::Embedded);
}

} // namespace
} // namespace korvel::test
