/*
 * Exit notes are typed into the "Nota Fiscal de Saída" form, and the store is then read to see
 * what posting with F6 wrote and what taking back with F7 removed. A fixture test lines up
 * keystrokes and checks on its FormDriver and the expected messages on prompts; KorwSaid, called
 * last, plays them against the form. Checks therefore run in the midst of the typing, and one
 * check passes values to later ones through variables such as numOrd. Stock is compared with its
 * level before the note. The last test drives the real program by its windows and polls the store
 * instead.
 */
#include "datalayer/format/formatting.h"
#include "datalayer/services/identifiers.h"
#include "standins/notes/exit_note_screen.h"
#include "support/forms/form_driver.h"
#include "support/notes/note_context.h"
#include "support/programs/running_program.h"
#include "support/store/store_test.h"

#include <QElapsedTimer>
#include <QThread>

namespace korvel::test {
namespace {

/// A sale within Minas Gerais to Construtora Serra Azul (50102, a contributor) by Helena (00001, 2 % of her own):
/// five tubes of grout 00012 at R$ 10,00 and three LED lamps 00029 at R$ 8,00, both taxed at 18 %, with 5 % off.
class ExitNotePostingTest : public StoreTest {
protected:
    // Runs before the body of each fixture test, so a test that needs another setting, such as a
    // branch without a state, changes ws on top of what is prepared here.
    ExitNotePostingTest() { prepareNoteContext(ws); }

    /// Types the header and the two items of the sale.
    FormDriver& typeSale(const QString& number = "501")
    {
        FormDriver& note = user.expectForm("Nota Fiscal de Saída")
                               .click("Cliente")
                               .press(Qt::CTRL | Qt::Key_A)
                               .type("50102\n")
                               .expectText("Construtora Serra Azul Ltda");
        if (!number.isEmpty())
            note.click("Nota").type(number + "\n");
        // Each item is its code, unit and quantity followed by F5, which takes it into the note
        // and leaves the cursor ready for the next code; that is why the second item needs no
        // click. The prices are not typed: they come with the products. The goods are 5 x 10,00 +
        // 3 x 8,00 = 74,00, and 5 % off is 3,70.
        return note.click("Vendedor")
            .press(Qt::CTRL | Qt::Key_A)
            .type("1\n")
            .click("Código")
            .type("12\nUN\n5\n")
            .press(Qt::Key_F5)
            .type("29\nUN\n3\n")
            .press(Qt::Key_F5)
            .click("Desconto %")
            .press(Qt::CTRL | Qt::Key_A)
            .type("5\n");
    }

    // Reads the box as it stands at the moment of the call, so it belongs inside a check; called
    // in the test's body it would run before the typing has been played.
    Decimal number(const QString& box) const { return user.field(box).value().number(); }

    // Finds the note by numOrd, so a check must have copied the "Ordem" box there first. While
    // numOrd is still 0 an empty result proves nothing about the note just typed.
    Cursor header() { return store.rows({"select * from NFSAIDACAD where NUMORD = ?", numOrd}); }
    // A column name cannot be bound as a parameter, so it is put into the text of the query and
    // has to be a literal of the test; the product and the branch are bound. Leaving the branch
    // out means "01", the one the notes are issued from.
    Decimal stockOf(const QString& product, const char* column, const QString& branch = "01")
    {
        return store
            .value({QString{"select %1 from ITEMFILEST where CODPRO = ? and FILIAL = ?"}.arg(column), product, branch})
            .number();
    }

    // Holds the steps of the test until KorwSaid plays them. Prompts expected further down the
    // body than the typing are still in time, as long as they come before that call.
    FormDriver user;
    // The order number that ties the header, the items and the fiscal book together in the store.
    // It is read from the form before F6 because the queries after posting are made by it.
    std::int64_t numOrd = 0;
};

TEST_F(ExitNotePostingTest, TheSaleShowsAndRecordsItsValueTaxesSellerCommissionAndReceivables)
{
    // The levels before the sale are kept because the checks are made on differences: 5 less once
    // posted, and exactly these again once taken back.
    const Decimal fiscal = stockOf("00012", "QUANT"), real = stockOf("00012", "ESTESTRATE");
    const auto overAllBranches = [&] {
        return store.value("select QTFISCAL from PRODUTOCAD where CODPRO = '00012'").number();
    };
    const Decimal everywhere = overAllBranches();
    // Filled by the check after F6 and read through the reference that receivables holds. It keeps
    // its value after F7, when the note's header is gone, so the last check can still look for
    // titles and a document left behind under it.
    Oid document = oid::none;
    const auto receivables = [&] {
        return store.rows({"select VALORNAMOEDA1, VENCIMENTO, RCLIENTE from CONTAARECEBER_R where RDOCDEORIGEM = ?"
                           " order by VENCIMENTO",
                           document});
    };
    typeSale()
        // 74,00 of goods less 3,70: the value, and the ICMS at Minas Gerais's 18 % in the first slot.
        .expectText("74,00")
        .expectText("3,70")
        .expectText("70,30")
        // At 30, 60 and 90 days: a third of the value each, the cents of the rounding in the middle.
        .click("Condição de pagamento")
        .type("50502\n\n\n\n")
        .expectText("23,44")
        .check([&] {
            // The rate of 2 comes with Helena as the seller. The commission is 70,30 x 0,02 =
            // 1,406, and the third decimal has to survive into COMISSAO, so rounding it to cents
            // anywhere on the way fails here or in the header.
            EXPECT_EQ(number("Comissão % da nota"), 2);
            EXPECT_EQ(number("Comissão"), 1.406_d) << "2 % of 70,30, kept to more than the cents";
        })
        .press(Qt::ALT | Qt::Key_M)
        .check([&] {
            // 70,30 at 18 % is 12,654, shown as 12,65. Both items have the same rate and so share
            // the first slot; the second stays at zero.
            EXPECT_EQ(number("Base 1"), 70.30_d);
            EXPECT_EQ(number("Alíquota 1"), 18);
            EXPECT_EQ(number("ICMS 1"), 12.65_d);
            EXPECT_EQ(number("Base 2"), 0);
            numOrd = number("Ordem").toInteger();
        })
        .press(Qt::Key_F6)
        .expectText("Gravada na ordem")
        .check([&] {
            const Cursor note = header();
            // A failed ASSERT returns from this lambda alone: the rest of this check is skipped,
            // and document then keeps its earlier value.
            ASSERT_EQ(note.rowCount(), 1);
            EXPECT_EQ(note.trimmed("TPO"), "201");
            EXPECT_EQ(note.integer("CODCLIE"), 50102);
            EXPECT_EQ(note.text("CODVEND"), "00001");
            EXPECT_EQ(note.number("COMISSAO"), 1.406_d);
            EXPECT_EQ(note.number("VALCONTAB"), 70.30_d);
            EXPECT_EQ(note.number("DESCONTO"), 3.70_d);
            EXPECT_EQ(note.number("BASEICM"), 70.30_d);
            EXPECT_EQ(note.number("ALQICM"), 18);
            EXPECT_EQ(note.number("VALICM"), 12.65_d);
            // 5102 is the CFOP of a sale within the state. The same goods sold to São Paulo are
            // expected under 6102 in a later test.
            EXPECT_EQ(note.trimmed("CFO"), "5102");
            EXPECT_EQ(note.trimmed("ESTADO"), "MG");
            EXPECT_EQ(note.text("EST"), "3");
            EXPECT_EQ(note.integer("ATUALIZ"), 1);
            EXPECT_EQ(note.integer("CONDPAG"), 50502);

            // A receivable of the customer for each instalment, under the note's own document.
            document = note.integer("OIDDOCDEORIGEM");
            // The due dates are counted from the issue date on the note itself, not from the clock
            // of the test.
            const Date issued = note.date("DTEMIS");
            const Cursor titles = receivables();
            ASSERT_EQ(titles.rowCount(), 3);
            // A third of 70,30 is 23,4333. Two instalments of 23,43 make 46,86, and the 23,44 left
            // for the middle one brings the sum back to 70,30 exactly.
            const std::array<std::pair<Decimal, int>, 3> due{{{23.43_d, 30}, {23.44_d, 60}, {23.43_d, 90}}};
            for (int place = 0; place < 3; ++place) {
                // Rows of a cursor are counted from one and the array from zero, hence the shift.
                // The query sorts by due date, so place 0 is the title at 30 days.
                const Row title = titles.row(place + 1);
                EXPECT_EQ(title.number("VALORNAMOEDA1"), due.at(place).first) << place;
                EXPECT_EQ(title.dateTime("VENCIMENTO").date(), issued + due.at(place).second) << place;
                EXPECT_EQ(title.integer("RCLIENTE"), 50102);
            }
            // Each of them Helena's, as a sale's titles are its seller's.
            EXPECT_EQ(store
                          .value({"select count(*) from DIVISAODAVENDA v join CONTAARECEBER r on r.OID = v.RDOCDEORIGEM"
                                  " where r.RDOCDEORIGEM = ? and v.RVENDEDOR = 50131",
                                  document})
                          .integer(),
                      3);

            const Cursor items = store.rows(
                {"select CODPRO, CFO, ALIQICMS, BASEICMS from ITNFSAICAD where NUMORD = ? order by ITEM", numOrd});
            ASSERT_EQ(items.rowCount(), 2);
            for (const Row& item : items) {
                EXPECT_EQ(item.trimmed("CFO"), "5102") << item.text("CODPRO").toStdString();
                EXPECT_EQ(item.number("ALIQICMS"), 18);
                // BASEICMS on an item is the percentage of its value that is taxed, not an amount:
                // the items are worth 50,00 and 24,00, yet both have 100 here. The header's
                // BASEICM, by contrast, is money.
                EXPECT_EQ(item.number("BASEICMS"), 100);
            }

            // One row of the fiscal book for the one CFOP, with the header's ICMS.
            const Cursor book = store.rows({"select * from CFOSAIDCAD where NUMORD = ?", numOrd});
            ASSERT_EQ(book.rowCount(), 1);
            EXPECT_EQ(book.trimmed("CFO"), "5102");
            EXPECT_EQ(book.number("BASEICM"), 70.30_d);
            EXPECT_EQ(book.number("VALICM"), 12.65_d);

            // The sale's types move both stocks, and the product's over all branches.
            EXPECT_EQ(stockOf("00012", "QUANT"), fiscal - 5);
            EXPECT_EQ(stockOf("00012", "ESTESTRATE"), real - 5);
            EXPECT_EQ(overAllBranches(), everywhere - 5);
        })
        .press(Qt::Key_F7)
        .expectText("Nota estornada.")
        .check([&] {
            // Taking back removes the rows themselves; the note is not kept with a mark of
            // cancellation. The items and the book are asked for by the same order number, so rows
            // orphaned by a lost header would still be found.
            EXPECT_TRUE(header().isEmpty());
            EXPECT_TRUE(store.rows({"select * from ITNFSAICAD where NUMORD = ?", numOrd}).isEmpty());
            EXPECT_TRUE(store.rows({"select * from CFOSAIDCAD where NUMORD = ?", numOrd}).isEmpty());
            EXPECT_EQ(stockOf("00012", "QUANT"), fiscal);
            EXPECT_EQ(stockOf("00012", "ESTESTRATE"), real);
            EXPECT_EQ(overAllBranches(), everywhere);
            EXPECT_TRUE(receivables().isEmpty());
            // The whole table is counted, which works because no division of a sale is in the
            // store before this note.
            EXPECT_EQ(store.value("select count(*) from DIVISAODAVENDA").integer(), 0);
            EXPECT_TRUE(store.rows({"select OID from DOCDEORIGEM where OID = ?", document}).isEmpty());
        })
        .press(Qt::Key_Escape);
    // Taken back, the note is one typed again.
    prompts.expect("Nota gravada.");
    // After F7 the form still holds the typed note but no record of it, so Escape asks before
    // dropping it. A note left on file after posting is closed without this question.
    prompts.expect("Abandonar a nota digitada?", Answer::Yes);
    KorwSaid(ws, {});
}

TEST_F(ExitNotePostingTest, ANoteWithoutANumberIsRefusedAtItsNumberUnlessTheBranchNumbersItsNotes)
{
    // The messages are listed in the order they appear: the first F6 is refused for want of a
    // number, the second one posts.
    prompts.expect("Informe o número da nota: esta filial não numera as notas automaticamente.");
    prompts.expect("Nota gravada.");
    typeSale("")
        .press(Qt::Key_F6)
        .expectFocus("Nota")
        .check([&] { EXPECT_EQ(store.value("select count(*) from NFSAIDACAD").integer(), 0); })
        .check([&] {
            // Where the invoicing numbers the notes, the note is numbered when it is printed.
            ws.modules.temfat = true;
            ws.branch.mNumAutNF = "S";
        })
        .press(Qt::Key_F6)
        .expectText("Gravada na ordem")
        // A note posted whole is news, not a warning.
        .check([&] { EXPECT_EQ(prompts.shown.back().icon, MessageBox::Icon::Information); })
        .press(Qt::Key_Escape);
    KorwSaid(ws, {});
}

TEST_F(ExitNotePostingTest, ANumberThatAnInvoiceOfAnotherDeskHoldsBeforeItIsOnFileIsNotTaken)
{
    // Another desk prints an invoice of the branch in a blank series: it has registered 000501, and the invoice
    // does not bear it yet.
    Desk other{store};
    // The key has the number as it is stored, padded to six digits: the 501 typed into the form
    // becomes 000501. With the plain 501 the two desks would not collide and the test would check
    // nothing.
    const QString key = noteNumberKey("01", "000501", "");
    ASSERT_TRUE(fAlterarChaveUnica(other.ws, fObterNovoOID(other.ws), KeyKind::NumNfSai, key));
    // The OID of the entry is remembered because its mere presence is not enough: posting could
    // have replaced the other desk's entry with one of its own under the same description.
    const Value entry =
        store.value({"select OID from CHAVEUNICA where DESCRICAO = ?", registryKey(KeyKind::NumNfSai, key)});
    typeSale()
        .press(Qt::Key_F6)
        .check([&] {
            // No header may bear the number, and the register must still point to the OID that the
            // other desk put there.
            EXPECT_EQ(store.value("select count(*) from NFSAIDACAD where NUMNOTA = '000501'").integer(), 0);
            EXPECT_EQ(
                store.value({"select OID from CHAVEUNICA where DESCRICAO = ?", registryKey(KeyKind::NumNfSai, key)}),
                entry)
                << "the invoice's number was taken from it";
        })
        .press(Qt::Key_Escape);
    // Two messages follow one F6, first the reason and then the outcome. Since nothing was posted,
    // Escape asks about the typed note as well.
    prompts.expect("A nota 000501 está sendo gravada em outra estação.");
    prompts.expect("A nota não foi gravada.");
    prompts.expect("Abandonar a nota digitada?", Answer::Yes);
    KorwSaid(ws, {});
}

TEST_F(ExitNotePostingTest, AFiscalBookThatCannotBeWrittenLeavesNoNoteStockOrReceivable)
{
    // The levels before the failure are kept, as the checks below must find the stock and the
    // count of titles exactly as they were.
    const Decimal fiscal = stockOf("00012", "QUANT");
    const auto titles = [&] { return store.value("select count(*) from CONTAARECEBER_R").integer(); };
    const std::int64_t titlesBefore = titles();
    // Makes the insert into the fiscal book fail when the steps are played. Whatever the posting
    // had written by then, header, items, stock or receivables, must be undone with it, so this
    // test guards the posting as a single unit.
    wiretap.fail("insert into CFOSAIDCAD");
    typeSale()
        .click("Condição de pagamento")
        .type("50502\n\n\n\n")
        .expectText("23,44")
        .check([&] { numOrd = number("Ordem").toInteger(); })
        .press(Qt::Key_F6)
        .check([&] {
            // The order number was read before F6, while the form still showed it, so these empty
            // results are about this very note and not about order 0.
            EXPECT_TRUE(header().isEmpty());
            EXPECT_TRUE(store.rows({"select * from ITNFSAICAD where NUMORD = ?", numOrd}).isEmpty());
            EXPECT_EQ(stockOf("00012", "QUANT"), fiscal);
            EXPECT_EQ(titles(), titlesBefore);
        })
        // What was typed stays, to be posted again.
        .expectText("Rejunte branco 1 kg")
        .expectText("70,30")
        .press(Qt::Key_Escape);
    prompts.expect("A nota não foi gravada");
    prompts.expect("Abandonar a nota digitada?", Answer::Yes);
    KorwSaid(ws, {});
}

TEST_F(ExitNotePostingTest, ASaleToAContributorOfAnotherStateIsTaxedAtTheInterstateRateUnderItsCfop)
{
    // Engenharia Ipê Roxo is in São Paulo: from Minas Gerais a contributor there pays 12 %, whatever the product's own
    // rate at home.
    prompts.expect("Nota gravada.");
    // The sale is typed out here since typeSale is bound to the customer in Minas Gerais. The rate
    // is checked before F5, while the item is still in its boxes, to show that the customer
    // decides it from the start.
    user.expectForm("Nota Fiscal de Saída")
        .click("Cliente")
        .press(Qt::CTRL | Qt::Key_A)
        .type("50103\n")
        .click("Nota")
        .type("511\n")
        .click("Código")
        .type("12\nUN\n5\n")
        .check([&] { EXPECT_EQ(number("% ICMS"), 12); })
        .press(Qt::Key_F5)
        .check([&] { numOrd = number("Ordem").toInteger(); })
        .press(Qt::Key_F6)
        .expectText("Gravada na ordem")
        .check([&] {
            const Cursor note = header();
            // Five tubes at 10,00 make a base of 50,00, and 12 % of it is 6,00; the product's 18 %
            // at home would have given 9,00. The CFOP is checked on the header, the item and the
            // book, as each has its own copy.
            EXPECT_EQ(note.trimmed("CFO"), "6102");
            EXPECT_EQ(note.trimmed("ESTADO"), "SP");
            EXPECT_EQ(note.number("ALQICM"), 12);
            EXPECT_EQ(note.number("VALICM"), 6);
            EXPECT_EQ(store.value({"select CFO from ITNFSAICAD where NUMORD = ?", numOrd}).text(), "6102");
            EXPECT_EQ(store.value({"select CFO from CFOSAIDCAD where NUMORD = ?", numOrd}).text(), "6102");
        })
        .press(Qt::Key_Escape);
    KorwSaid(ws, {});
}

TEST_F(ExitNotePostingTest, AProductKeptByLotLeavesItsStockAndTheNoteSaysThatItsLotsAreLeftOut)
{
    // Product 00028 is measured in M2 and kept by lot. Its stock must fall by the 10 typed even
    // though the lots themselves are not written.
    const Decimal fiscal = stockOf("00028", "QUANT");
    // As the back office's start-up leaves it: the note takes its branch's state from the branch.
    ws.branch.mestfil.clear();
    prompts.expect("Ficaram de fora os lotes e números de série de 00028");
    user.expectForm("Nota Fiscal de Saída")
        .click("Nota")
        .type("521\n")
        .click("Código")
        .type("28\nM2\n10\n")
        .press(Qt::Key_F5)
        .press(Qt::Key_F6)
        .expectText("Gravada na ordem")
        .check([&] {
            EXPECT_EQ(stockOf("00028", "QUANT"), fiscal - 10);
            // A note that names no customer sells within the branch's state.
            EXPECT_EQ(store.value("select CFO from NFSAIDACAD").text(), "5102");
            // The queries here name no order because this note is the only one in NFSAIDACAD. A
            // second note in the store would make them ambiguous.
            EXPECT_EQ(store.value("select ALQICM from NFSAIDACAD").number(), 18);
            // What posting left out is a warning.
            EXPECT_EQ(prompts.shown.back().icon, MessageBox::Icon::Exclamation);
        })
        .press(Qt::Key_Escape);
    KorwSaid(ws, {});
}

TEST_F(ExitNotePostingTest, AnOrdemOnFileIsRefusedAtItsFieldAndTheOldNoteKeepsItsOwnHeaderAndItems)
{
    // The old note is put straight into the store with a customer (50101) and a value (10) other
    // than those of the sale typed below (50102 and 70,30), so that any overwriting shows.
    store.run("insert into NFSAIDACAD (NUMORD, FILIAL, NUMNOTA, TPO, CODCLIE, VALCONTAB) "
              "values (5555, '01', '000777', '801', 50101, 10)");
    store.run("insert into ITNFSAICAD (NUMORD, ITEM, CODPRO, QUANT, PRECO) values (5555, '00001', '00011', 1, 10)");
    // At the field, and again at F6, which checks the field first.
    prompts.expect("A ordem 5555 já é de outra nota.");
    // Expected twice on purpose: once when Return leaves the field and once more at F6. With a
    // single one the second message would have no expectation to meet.
    prompts.expect("A ordem 5555 já é de outra nota.");
    prompts.expect("Abandonar a nota digitada?", Answer::Yes);
    typeSale()
        .click("Ordem")
        .press(Qt::CTRL | Qt::Key_A)
        .type("5555\n")
        .check([&] { EXPECT_TRUE(user.field("Ordem").isCurrent()); })
        .press(Qt::Key_F6)
        .check([&] {
            // Three things are guarded: the old header keeps its own values, its one item gets no
            // company from the typed sale, and no second header appears under any order.
            const Cursor old = store.rows("select * from NFSAIDACAD where NUMORD = 5555");
            ASSERT_EQ(old.rowCount(), 1);
            EXPECT_EQ(old.integer("CODCLIE"), 50101);
            EXPECT_EQ(old.number("VALCONTAB"), 10);
            EXPECT_EQ(store.value("select count(*) from ITNFSAICAD where NUMORD = 5555").integer(), 1);
            EXPECT_EQ(store.value("select count(*) from NFSAIDACAD").integer(), 1);
        })
        .press(Qt::Key_Escape);
    KorwSaid(ws, {});
}

TEST_F(ExitNotePostingTest, ItemsTypedBeforeTheirCustomerAreTaxedForTheCustomersState)
{
    prompts.expect("Nota gravada.");
    // The item goes in first, while the note has no customer, so it is taxed at the branch's 18 %.
    // Naming the customer from São Paulo afterwards has to reach back to the item already taken
    // in.
    user.expectForm("Nota Fiscal de Saída")
        .click("Código")
        .type("12\nUN\n5\n")
        .press(Qt::Key_F5)
        .press(Qt::ALT | Qt::Key_M)
        .check([&] { EXPECT_EQ(number("Alíquota 1"), 18) << "within the branch's state while no customer is named"; })
        .click("Cliente")
        .press(Qt::CTRL | Qt::Key_A)
        .type("50103\n")
        .click("Nota")
        .type("512\n")
        .check([&] {
            // The item was not typed again: its rate went from 18 to 12 with the customer, and 12
            // % of 50,00 is 6,00.
            EXPECT_EQ(number("Alíquota 1"), 12);
            EXPECT_EQ(number("ICMS 1"), 6);
            numOrd = number("Ordem").toInteger();
        })
        .press(Qt::Key_F6)
        .expectText("Gravada na ordem")
        .check([&] {
            // The item as recorded must have followed too, in its CFOP as well as in its rate.
            // Recalculating only the boxes on the form would leave 5102 and 18 here.
            const Cursor item = store.rows({"select CFO, ALIQICMS from ITNFSAICAD where NUMORD = ?", numOrd});
            EXPECT_EQ(item.trimmed("CFO"), "6102");
            EXPECT_EQ(item.number("ALIQICMS"), 12);
            EXPECT_EQ(header().number("VALICM"), 6);
        })
        .press(Qt::Key_Escape);
    KorwSaid(ws, {});
}

TEST_F(ExitNotePostingTest, ATransferTakesTheGoodsToTheOtherBranchWithItsEntryNoteAndBack)
{
    // Both branches are measured, since a transfer has to take from one exactly what it gives to
    // the other.
    const Decimal here = stockOf("00012", "QUANT"), there = stockOf("00012", "QUANT", "02");
    const auto entryNotes = [&] {
        // The entry note of the receiving branch is filed under the order number of the exit note,
        // which is what lets both be found and removed together. The lambda reads numOrd when
        // called, after the check that fills it.
        return store.value({"select count(*) from NFENTRACAD where NUMORD = ? and FILIAL = '02'", numOrd}).integer();
    };
    prompts.expect("Nota gravada.");
    prompts.expect("Abandonar a nota digitada?", Answer::Yes);
    user.expectForm("Nota Fiscal de Saída")
        .click("Tipo de operação")
        .press(Qt::CTRL | Qt::Key_A)
        .type("901\n")
        .click("Destino")
        .type("2\n")
        .expectText("Filial Campinas")
        .click("Nota")
        .type("522\n")
        .click("Código")
        .type("12\nUN\n5\n")
        .press(Qt::Key_F5)
        .check([&] { numOrd = number("Ordem").toInteger(); })
        .press(Qt::Key_F6)
        .expectText("Gravada na ordem")
        .check([&] {
            // The same 5 leave branch 01 and arrive at branch 02, and the entry note has them as
            // its item, so stock and paper agree on both sides.
            EXPECT_EQ(stockOf("00012", "QUANT"), here - 5);
            EXPECT_EQ(stockOf("00012", "QUANT", "02"), there + 5);
            EXPECT_EQ(entryNotes(), 1);
            EXPECT_EQ(store.value({"select sum(QUANT) from ITNFENTCAD where NUMORD = ?", numOrd}).number(), 5);
        })
        .press(Qt::Key_F7)
        .expectText("Nota estornada.")
        .check([&] {
            // Taking back the exit note must also undo the other branch's side: its stock, its
            // entry note and that note's items.
            EXPECT_EQ(stockOf("00012", "QUANT"), here);
            EXPECT_EQ(stockOf("00012", "QUANT", "02"), there);
            EXPECT_EQ(entryNotes(), 0);
            EXPECT_EQ(store.value({"select count(*) from ITNFENTCAD where NUMORD = ?", numOrd}).integer(), 0);
        })
        .press(Qt::Key_Escape);
    KorwSaid(ws, {});
}

TEST_F(ExitNotePostingTest, ATypeChosenAfterTheItemsTaxesThemAgainAndTheNoteIsPostedUnderIt)
{
    // Other exits pay 7 % of ICMS on every product.
    store.run("insert into BASECALFAT (CODPRO, TPO, ESTADOORIGEM, ESTADODESTINO, ALIQUOTAPRODUTO, ALIQCONT, ALIQNCONT,"
              " BASECALCPRODUTO, BASECONT, BASENCONT) values (' ', '801', ' ', ' ', 'N', 7, 7, 'N', 100, 100)");
    typeSale()
        .press(Qt::ALT | Qt::Key_M)
        .check([&] { EXPECT_EQ(number("Alíquota 1"), 18); })
        .click("Tipo de operação")
        .press(Qt::CTRL | Qt::Key_A)
        .type("801\n")
        .expectText("Saída diversa")
        .press(Qt::ALT | Qt::Key_M)
        .check([&] {
            // Changing the type leaves the value alone and changes only the tax: 7 % of 70,30 is
            // 4,921, recorded as 4,92.
            EXPECT_EQ(number("Base 1"), 70.30_d);
            EXPECT_EQ(number("Alíquota 1"), 7);
            EXPECT_EQ(number("ICMS 1"), 4.92_d);
            numOrd = number("Ordem").toInteger();
        })
        .press(Qt::Key_F6)
        .expectText("Gravada na ordem")
        .check([&] {
            const Cursor note = header();
            EXPECT_EQ(note.trimmed("TPO"), "801");
            EXPECT_EQ(note.number("ALQICM"), 7);
            EXPECT_EQ(note.number("VALICM"), 4.92_d);
            const Cursor items =
                store.rows({"select CFO, ALIQICMS from ITNFSAICAD where NUMORD = ? order by ITEM", numOrd});
            ASSERT_EQ(items.rowCount(), 2);
            for (const Row& item : items) {
                EXPECT_EQ(item.number("ALIQICMS"), 7);
                // The items are compared with the header and not with a fixed code: what matters
                // is that they moved to the new type's CFOP together. The check after the loop
                // makes sure that it is no longer the sale's 5102.
                EXPECT_EQ(item.trimmed("CFO"), note.trimmed("CFO"));
            }
            EXPECT_NE(note.trimmed("CFO"), "5102");
        })
        .press(Qt::Key_Escape);
    prompts.expect("Nota gravada.");
    KorwSaid(ws, {});
}

TEST_F(ExitNotePostingTest, AnOrderBringsItsOperationTypeAndItsCustomersFreightRateAndTheNoteIsPostedUnderThem)
{
    // Budget 1002 is a term sale to Construtora Serra Azul, of Minas Gerais as the branch, with R$ 100,00 of freight;
    // the note starts on a sale for cash to nobody.
    user.expectForm("Nota Fiscal de Saída")
        .check([&] { EXPECT_EQ(user.field("Tipo de operação").value().text().trimmed(), "201"); })
        .click("Pedido")
        .press(Qt::CTRL | Qt::Key_A)
        .type("1002\n")
        .type("502\n")
        .expectText("Venda a prazo")
        .click("Código")
        .type("20\nKG\n10\n18,90\n")
        .press(Qt::Key_F5)
        .check([&] { numOrd = number("Ordem").toInteger(); })
        .press(Qt::Key_F6)
        .expectText("Gravada na ordem")
        .check([&] {
            const Cursor note = header();
            ASSERT_EQ(note.rowCount(), 1);
            // The form opened on 201; the order alone turned it into 202, as nobody typed a type.
            EXPECT_EQ(note.trimmed("TPO"), "202");
            // 189,00 of nails less 2,03 % of them, and the freight, all taxed at 18 %.
            EXPECT_EQ(note.number("VALCONTAB"), 285.17_d);
            EXPECT_EQ(note.number("BASEICM"), 285.17_d);
            EXPECT_EQ(note.number("VALICM"), 51.33_d);
            // The receivables' document has the type of the note.
            EXPECT_EQ(
                store.value({"select RTPO from DOCDEORIGEM where OID = ?", note.integer("OIDDOCDEORIGEM")}).integer(),
                50402);
        })
        .press(Qt::Key_Escape);
    prompts.expect("Nota gravada.");
    KorwSaid(ws, {});
}

TEST_F(ExitNotePostingTest, AnOtherExitToADepositPutsTheGoodsThereAloneAndTakingItBackTakesThemOut)
{
    // Looks at the one deposit "DA" of branch 01; the column is put into the text of the query,
    // the rest is fixed. ITEMDEPEST holds the stock by deposit, apart from the branch totals that
    // stockOf reads.
    const auto inDeposit = [&](const char* column) {
        const QString select{"select %1 from ITEMDEPEST where CODPRO = '00012' and FILIAL = '01' and DEPOSITO = 'DA'"};
        return store.value(select.arg(column)).number();
    };
    const Decimal fiscal = stockOf("00012", "QUANT"), real = stockOf("00012", "ESTESTRATE");
    const Decimal everywhere = store.value("select QTFISCAL from PRODUTOCAD where CODPRO = '00012'").number();
    prompts.expect("Nota gravada.");
    prompts.expect("Abandonar a nota digitada?", Answer::Yes);
    user.expectForm("Nota Fiscal de Saída")
        .click("Tipo de operação")
        .press(Qt::CTRL | Qt::Key_A)
        .type("801\n")
        .check([&] {
            // Type 801 moves both stocks, so an exit without a deposit would lower the branch's
            // levels. This makes the unchanged levels below the work of the deposit and not of the
            // type.
            EXPECT_EQ(user.field("Estoque fiscal").value().text(), "S");
            EXPECT_EQ(user.field("Estoque real").value().text(), "S");
        })
        .click("Nota")
        .type("523\n")
        .click("Código")
        .type("12\nUN\n5\n")
        .press(Qt::Key_F5)
        .click("Depósito de destino")
        .press(Qt::CTRL | Qt::Key_A)
        .type("DA\n")
        .expectText("Depósito Anel Rodoviário")
        .press(Qt::Key_F6)
        .expectText("Gravada na ordem")
        .check([&] {
            // The expected levels are plain 5 and not a difference, as the deposit holds none of
            // the product before the note.
            EXPECT_EQ(inDeposit("QUANT"), 5);
            EXPECT_EQ(inDeposit("ESTESTRATE"), 5);
            // The goods are still the branch's, in its deposit.
            EXPECT_EQ(stockOf("00012", "QUANT"), fiscal);
            EXPECT_EQ(stockOf("00012", "ESTESTRATE"), real);
            EXPECT_EQ(store.value("select QTFISCAL from PRODUTOCAD where CODPRO = '00012'").number(), everywhere);
        })
        .press(Qt::Key_F7)
        .expectText("Nota estornada.")
        .check([&] {
            // The deposit must be emptied again, but the branch must not be given 5 in return: it
            // never lost them.
            EXPECT_EQ(inDeposit("QUANT"), 0);
            EXPECT_EQ(inDeposit("ESTESTRATE"), 0);
            EXPECT_EQ(stockOf("00012", "QUANT"), fiscal);
        })
        .press(Qt::Key_Escape);
    KorwSaid(ws, {});
}

TEST_F(ExitNotePostingTest, FreightAndInsuranceAreTaxedWithTheGoodsButEarnNoCommission)
{
    typeSale()
        .click("Frete")
        .press(Qt::CTRL | Qt::Key_A)
        .type("10\n")
        .click("Seguro")
        .press(Qt::CTRL | Qt::Key_A)
        .type("2\n")
        .expectText("82,30")
        .check([&] {
            // The value rises from 70,30 to 82,30 with 10,00 of freight and 2,00 of insurance. A
            // commission on the whole would be 1,646; it has to stay at 1,406.
            EXPECT_EQ(number("Comissão"), 1.406_d) << "2 % of the goods less their discount, as before";
            numOrd = number("Ordem").toInteger();
        })
        .press(Qt::ALT | Qt::Key_M)
        .check([&] {
            // 18 % of 82,30 is 14,814, shown as 14,81, against the 12,65 of the goods alone.
            EXPECT_EQ(number("Base 1"), 82.30_d);
            EXPECT_EQ(number("ICMS 1"), 14.81_d);
        })
        .press(Qt::Key_F6)
        .expectText("Gravada na ordem")
        .check([&] {
            const Cursor note = header();
            EXPECT_EQ(note.number("VALCONTAB"), 82.30_d);
            EXPECT_EQ(note.number("VALFRETE"), 10);
            EXPECT_EQ(note.number("VALSEGURO"), 2);
            EXPECT_EQ(note.number("BASEICM"), 82.30_d);
            EXPECT_EQ(note.number("VALICM"), 14.81_d);
            // The book is checked apart from the header, because a row built from the items alone
            // would miss the tax on the freight and the insurance.
            const Cursor book = store.rows({"select BASEICM, VALICM from CFOSAIDCAD where NUMORD = ?", numOrd});
            ASSERT_EQ(book.rowCount(), 1);
            EXPECT_EQ(book.number("BASEICM"), 82.30_d);
            EXPECT_EQ(book.number("VALICM"), 14.81_d);
        })
        .press(Qt::Key_Escape);
    prompts.expect("Nota gravada.");
    KorwSaid(ws, {});
}

TEST_F(ExitNotePostingTest, TheNoteStartsOnASaleTypeAndTakesOnlyExitTypesWithTheirFlags)
{
    // Gifts leave no trace in the real stock.
    store.run({"insert into TPOINTERFERENCIA (OID, RTPO, RTPOINTEGRACAO, VALOR) values (66001, 50414, 15885, 'N')"});
    // 999 does not exist, while 101 exists but is not an exit: two different refusals, expected in
    // the order in which the codes are typed.
    prompts.expect("Código de TPO inválido!");
    prompts.expect("O tipo de operação 101 não é de saída.");
    user.expectForm("Nota Fiscal de Saída")
        .expectText("Venda à vista")
        .check([&] {
            EXPECT_EQ(user.field("Tipo de operação").value().text().trimmed(), "201");
            EXPECT_EQ(user.field("Estoque real").value().text(), "S");
        })
        .click("Tipo de operação")
        .press(Qt::CTRL | Qt::Key_A)
        .type("999\n")
        .press(Qt::CTRL | Qt::Key_A)
        .type("101\n")
        .check([&] { EXPECT_TRUE(user.field("Tipo de operação").isCurrent()); })
        .press(Qt::CTRL | Qt::Key_A)
        .press(Qt::Key_Delete)
        .press(Qt::Key_F3)
        .expectForm("Tipos de Operação")
        .check([&] {
            // Collects the codes from the list itself, as the user sees it after F3, and not from
            // the table of types.
            QStringList offered;
            for (const Row& type : *user.grid().cursor())
                offered << type.trimmed("tpo");
            // This also keeps the loop below from passing on an empty list. An exit type begins
            // with 2, 3, 8 or 9; the refused 101 would be caught by its 1.
            EXPECT_TRUE(offered.contains("804"));
            for (const QString& type : offered)
                EXPECT_TRUE(QString{"2389"}.contains(type.front())) << type.toStdString();
        })
        .press(Qt::Key_Escape)
        .expectForm("Nota Fiscal de Saída")
        .press(Qt::CTRL | Qt::Key_A)
        .type("804\n")
        .expectText("Remessa de brinde")
        .check([&] {
            EXPECT_EQ(user.field("Estoque real").value().text(), "N");
            EXPECT_EQ(user.field("Estoque fiscal").value().text(), "S");
        })
        .press(Qt::Key_Escape);
    KorwSaid(ws, {});
}

/// Waits up to ten seconds for the program to have written or removed what the count counts.
bool waitForCount(Store& store, const char* count, std::int64_t expected)
{
    QElapsedTimer waited;
    waited.start();
    // The program writes from its own process, so there is no event to wait for and the count is
    // asked again every 100 ms. When the time runs out the loop ends without failing anything; the
    // caller has to check the result.
    while (store.value(count).integer() != expected && waited.elapsed() < 10000)
        QThread::msleep(100);
    // Asks once more after the loop, so a change that arrived during the last pause still counts.
    return store.value(count).integer() == expected;
}

TEST(ExitNoteExecutable, TheMenusSaleIsPostedWithItsFiguresAndTakenBack)
{
    // No fixture here: the store is made by the test, and the program gets its folder to open the
    // same data. What is checked is therefore the program as it runs, with its own login and menu.
    Store store;
    const auto stock = [&store] {
        return store.value("select QUANT from ITEMFILEST where CODPRO = '00012' and FILIAL = '01'").number();
    };
    // Read before the program starts, so the level cannot already include the sale.
    const Decimal before = stock();
    RunningProgram menu{"korvel", store.folder()};
    // As fast as xdotool types them: each key waits for the checks of the fields before it.
    const auto keys = [&menu](const QStringList& sequence) {
        // A name longer than one character, such as "Return" or "ctrl+a", is pressed as a key; a
        // single character is typed. Numbers must therefore be given digit by digit, as "12" would
        // be taken for the name of a key.
        for (const QString& key : sequence)
            key.size() > 1 ? menu.press(key) : menu.type(key);
    };
    const auto returns = [&keys](int count) { keys(QStringList(count, "Return")); };
    menu.expectWindow("Senhas").type("\ndemo\n\n");
    menu.expectWindow("Menu").press("alt+a");
    // Over the branch, the type and its flags to the customer, the note's number and the seller; then the items.
    menu.expectWindow("Nota Fiscal de Saída");
    // The counts of Returns walk the form field by field, so they depend on its tab order. A field
    // added or removed along the way sends the keys after it into the wrong boxes, and the count
    // has to be changed with the form.
    returns(14);
    keys({"ctrl+a", "5", "0", "1", "0", "2", "Return", "Return", "1", "2", "3", "Return", "1", "Return"});
    returns(6);
    keys({"1", "2", "Return", "U", "N", "Return", "5", "Return", "F5"});
    keys({"2", "9", "Return", "U", "N", "Return", "3", "Return"});
    // On through the rest of the item, over the totals to the discount's rate.
    returns(8);
    keys({"0", "0", "Return"});
    returns(7);
    keys({"ctrl+a", "5", "Return", "F5", "F6"});
    // The figures can be read only once the other process has written them. The test waits for the
    // row of the fiscal book and stops here if it does not come, since the checks below would have
    // no note to look at.
    ASSERT_TRUE(waitForCount(store, "select count(*) from CFOSAIDCAD", 1));

    const Cursor note = store.rows("select * from NFSAIDACAD");
    ASSERT_EQ(note.rowCount(), 1);
    EXPECT_EQ(note.trimmed("TPO"), "201");
    // The same sale as in the fixture's first test, so the same figures: 74,00 less 3,70 is 70,30,
    // with 12,65 of ICMS.
    EXPECT_EQ(note.number("VALCONTAB"), 70.30_d);
    EXPECT_EQ(note.number("DESCONTO"), 3.70_d);
    EXPECT_EQ(note.text("CODVEND"), "00001");
    EXPECT_EQ(note.number("VALICM"), 12.65_d);
    EXPECT_EQ(stock(), before - 5);

    menu.expectAnotherWindow("Vantrel - .*").press("Return"); // "Nota gravada."
    menu.expectWindow("Nota Fiscal de Saída").press("F7");
    // Waits until the header is gone before the book and the stock are read, as F7 too is carried
    // out in the other process.
    EXPECT_TRUE(waitForCount(store, "select count(*) from NFSAIDACAD", 0));
    EXPECT_EQ(store.value("select count(*) from CFOSAIDCAD").integer(), 0);
    EXPECT_EQ(stock(), before);
    menu.press("Escape").expectAnotherWindow("Vantrel - .*").press("s"); // "Abandonar a nota digitada?"
    menu.expectWindow("Menu").press("alt+s");
    // Leaving by the menu has to end the process normally; a crash on the way out would show in
    // the exit code even though the store is right.
    EXPECT_EQ(menu.exitCode(), 0);
}

} // namespace
} // namespace korvel::test
