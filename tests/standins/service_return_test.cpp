/*
 * Goods left for repair, or sent out for it, are returned on a new note here, and the source note
 * must close once nothing is left to return. The fixture seeds one source note in each direction,
 * and its helpers queue keystrokes, clicks and checks on one shared FormDriver. Nothing plays
 * until KorwSaid or KorwEntr opens its screen, so the steps and the expected prompts have to be in
 * place before that call. Checks on an open form therefore sit in lambdas, while checks on the
 * closed note follow the call. The last test drives the running program instead, against a store
 * of its own.
 */
#include "standins/notes/entry_note_screen.h"
#include "standins/notes/exit_note_screen.h"
#include "support/forms/form_driver.h"
#include "support/notes/note_context.h"
#include "support/programs/running_program.h"
#include "support/store/row_lines.h"
#include "support/store/store_test.h"

#include <QGridLayout>
#include <QLabel>

namespace korvel::test {
namespace {

/// The customer 50103 left 10 bags of mortar 00011 for repair under service order OS-7, on entry note 990101 of the
/// operation for others' goods (715). The store sent 2 of its own lamps 00029 to the supplier 50204 for repair under
/// OS-9, on exit note 990201 of the operation for its own goods (815). Both notes are posted.
void seedTheSources(Store& store)
{
    // SITPRODUTO is left out of the columns here and on the exit note below. The tests read it as
    // 0 while goods are still to come back and as 1 once the last of them has been returned.
    store.run("insert into NFENTRACAD (NUMORD, FILIAL, TPO, CODFOR, ATUALIZ, DTEMIS, VALIDADE, NUMNOTA) values"
              " (990101, '01', '715', 50103, 1, '2025-03-01', 30, '004711')");
    // The service order stands on the item, not on the header, so NUMOS is what ties goods to
    // OS-7. The 10 bags at 14,99 make the 149,90 that the tests on totals expect; a change to
    // either figure has to be carried there.
    store.run("insert into ITNFENTCAD (NUMORD, ITEM, CODPRO, QUANT, PRECO, NUMOS) values"
              " (990101, '00001', '00011', 10, 14.99, 'OS-7')");
    store.run("insert into NFSAIDACAD (NUMORD, FILIAL, TPO, CODCLIE, ATUALIZ, DTEMIS, VALIDADE, NUMNOTA) values"
              " (990201, '01', '815', 50204, 1, '2025-03-02', 15, '000815')");
    // These 2 lamps at 8 give the 16,00 that ReplacedItemTest expects. ReturnedGoodsTest
    // overwrites both figures through its seed to get totals with cents.
    store.run("insert into ITNFSAICAD (NUMORD, ITEM, CODPRO, QUANT, PRECO, NUMOS) values"
              " (990201, '00001', '00029', 2, 8, 'OS-9')");
}

// GoogleTest builds a new fixture for each test, so each body starts with both sources open and
// with note numbers counting from 601 again.
class ServiceReturnTest : public StoreTest {
protected:
    ServiceReturnTest()
    {
        prepareNoteContext(ws);
        seedTheSources(store);
    }

    /// On the note screen of that caption: the partner, the flag of the return and the service order.
    FormDriver& typesTheOrder(const QString& screen, const QString& partnerField, const QString& partner,
                              const QString& flag, const QString& order)
    {
        // Ctrl+A selects what the field already holds, so that the typed partner replaces it
        // instead of being added to it. The note number is taken while the steps are being queued,
        // not while they play: the first call in a test types 601, the next one 602, and two notes
        // of one test never share a number.
        return user.expectForm(screen)
            .click(partnerField)
            .press(Qt::CTRL | Qt::Key_A)
            .type(partner + "\n")
            .click("Nota")
            .type(QString::number(nextNumber_++) + "\n")
            .click(flag)
            .click("Ordem de serviço")
            .type(order + "\n");
    }

    /// The order as typesTheOrder types it, the product in hand and the source note if any, and F9.
    FormDriver& asksForTheOrder(const QString& screen, const QString& partnerField, const QString& partner,
                                const QString& flag, const QString& order, const QString& product = {},
                                const QString& sourceNote = {})
    {
        // The reference is to the fixture's own driver, so the steps below continue the same
        // script. An empty product or source note adds no step at all, which leaves that field
        // untouched and the list not narrowed by it.
        FormDriver& note = typesTheOrder(screen, partnerField, partner, flag, order);
        if (!sourceNote.isEmpty())
            note.click("Origem").press(Qt::CTRL | Qt::Key_A).type(sourceNote + "\n");
        // No line end follows the product: F9 has to be pressed while the code is still in hand,
        // which is the case that narrows the list to that product.
        if (!product.isEmpty())
            note.click("Código").type(product);
        // F9 brings up the list of the order when goods are open under it. With nothing open a
        // prompt comes instead and the note stays in front, so each caller queues the form that it
        // expects next.
        return note.press(Qt::Key_F9);
    }

    /// Opens the list of the service order on the exit note to the customer, brings back that many bags and records
    /// the note.
    void returnOnAnExitNote(const QString& open, const QString& returned)
    {
        // Cell (0, 5) is the quantity to return on the first line, counted from zero; the last
        // test reaches the same column with five presses of Right. The text checked before it is
        // what is still open, shown with three decimals: "10,000" on the first return and "6,000"
        // after 4 bags have gone back.
        asksForTheOrder("Nota Fiscal de Saída", "Cliente", "50103", "Retorno de produtos de terceiros", "OS-7")
            .expectForm("Ordem de Serviço")
            .expectText(open)
            .clickCell(0, 5)
            .type(returned + "\n")
            .click("OK")
            .expectForm("Nota Fiscal de Saída")
            .expectText("Argamassa colante AC-I 20 kg")
            .press(Qt::Key_F6)
            .expectText("Gravada na ordem")
            .press(Qt::Key_Escape);
        // The prompt is registered before the screen runs because it comes up in the middle of the
        // queued steps. No question about abandoning is expected, since Escape closes a note that
        // has just been recorded.
        prompts.expect("Nota gravada.");
        KorwSaid(ws, {});
    }

    /// Lists the service order on the exit note to the customer and keeps all that is left of it.
    FormDriver& returnsAllOfTheOrderOnAnExitNote()
    {
        // OK with no quantity typed takes the offered one, here the full 10 bags. The note is
        // still unrecorded at this point: the caller goes on with F6 to post it or F10 to alter
        // its item.
        return asksForTheOrder("Nota Fiscal de Saída", "Cliente", "50103", "Retorno de produtos de terceiros", "OS-7")
            .expectForm("Ordem de Serviço")
            .click("OK")
            .expectForm("Nota Fiscal de Saída");
    }

    // The table's name is put into the text because a placeholder can stand for a value but not
    // for a table; the note's number is bound as usual. The name must therefore be a literal of
    // the test.
    int sourceSituation(const char* table, std::int64_t numOrd)
    {
        return store.value({QString{"select SITPRODUTO from %1 where NUMORD = ?"}.arg(table), numOrd}).integer();
    }

    FormDriver user;
    // Plain counter for the notes typed in one test. It starts away from the numbers of the seeded
    // notes, 4711 and 815.
    int nextNumber_ = 601;
};

// Traces 10 bags through two notes: 4 go back and 6 stay open, so the source remains at 0; then 6
// go back, 4 + 6 = 10, and it turns to 1. A third request must find nothing to list.
TEST_F(ServiceReturnTest, GoodsOfOthersGoBackInTwoNotesAndTheirSourceClosesWithTheSecond)
{
    returnOnAnExitNote("10,000", "4");
    EXPECT_EQ(sourceSituation("NFENTRACAD", 990101), 0);
    // The query reads a single value and is asked before the second return, while just one item
    // points at the source. After it there would be two rows, 4 and 6.
    EXPECT_EQ(store.value("select QUANT from ITNFSAICAD where NUMORDENTRADA = 990101").integer(), 4);

    returnOnAnExitNote("6,000", "6");
    EXPECT_EQ(sourceSituation("NFENTRACAD", 990101), 1);

    // Nothing is left under the order.
    asksForTheOrder("Nota Fiscal de Saída", "Cliente", "50103", "Retorno de produtos de terceiros", "OS-7")
        .expectForm("Nota Fiscal de Saída")
        .press(Qt::Key_Escape);
    prompts.expect("Ordem de serviço sem itens em aberto.");
    KorwSaid(ws, {});
}

// Runs record, take back and record again on one open screen. F7 has to remove the note from the
// store and reopen the source, yet leave the goods on the screen so that F6 can post them a second
// time.
TEST_F(ServiceReturnTest, AnExitNoteTakenBackLeavesItsSourceOpenAgain)
{
    returnsAllOfTheOrderOnAnExitNote()
        .press(Qt::Key_F6)
        .expectText("Gravada na ordem")
        .check([&] { EXPECT_EQ(sourceSituation("NFENTRACAD", 990101), 1); })
        .press(Qt::Key_F7)
        .expectText("Nota estornada.")
        .check([&] {
            EXPECT_EQ(sourceSituation("NFENTRACAD", 990101), 0);
            EXPECT_EQ(store.value("select count(*) from ITNFSAICAD where NUMORDENTRADA = 990101").integer(), 0);
            // The seeded exit note 990201 is left out of the count, so 0 means that the header has
            // gone as well as its items.
            EXPECT_EQ(store.value("select count(*) from NFSAIDACAD where NUMORD <> 990201").integer(), 0);
        })
        // Recorded again, the note brings the bags back once more.
        .press(Qt::Key_F6)
        .expectText("Gravada na ordem")
        .check([&] { EXPECT_EQ(sourceSituation("NFENTRACAD", 990101), 1); })
        .press(Qt::Key_Escape);
    // One message for each of the two F6. The reversal between them shows its text on the form and
    // raises no prompt, so none is listed for it.
    prompts.expect("Nota gravada.");
    prompts.expect("Nota gravada.");
    KorwSaid(ws, {});
}

// With two products open under OS-7, typing 29 must offer the lamps alone. Had the mortar been
// listed too, OK would have taken its 10 bags as well and the final query would give two rows.
TEST_F(ServiceReturnTest, AProductInHandListsOnlyItsOwnGoodsOfTheOrder)
{
    // The customer left 3 lamps under the same order too.
    store.run("insert into ITNFENTCAD (NUMORD, ITEM, CODPRO, QUANT, PRECO, NUMOS) values"
              " (990101, '00002', '00029', 3, 8, 'OS-7')");
    asksForTheOrder("Nota Fiscal de Saída", "Cliente", "50103", "Retorno de produtos de terceiros", "OS-7", "29")
        .expectForm("Ordem de Serviço")
        .expectText("Lâmpada LED 9 W")
        .click("OK")
        .expectForm("Nota Fiscal de Saída")
        .press(Qt::Key_F6)
        .expectText("Gravada na ordem")
        .check([&] {
            // ITEM is the line's place on the new note, ITEMENTRADA its place on the source. They
            // differ here, 00001 against 00002, which shows that the link is taken from the source
            // line and not from the position in the list.
            EXPECT_THAT(lines(store.rows("select ITEM, CODPRO, QUANT, ITEMENTRADA from ITNFSAICAD"
                                         " where NUMORDENTRADA = 990101")),
                        testing::ElementsAre("00001|00029|3|00002"));
        })
        .press(Qt::Key_Escape);
    prompts.expect("Nota gravada.");
    KorwSaid(ws, {});
}

/// Altered once F6 has refused the note, or before it is recorded at all.
class AlteringAReturn : public ServiceReturnTest, public testing::WithParamInterface<bool> {};

// The names become part of the test names, so that a failing run tells which of the two paths it
// took.
INSTANTIATE_TEST_SUITE_P(Recording, AlteringAReturn, testing::Values(true, false),
                         [](const auto& refused) { return refused.param ? "OnceRefused" : "BeforeRecording"; });

// Lists the same order twice on one unrecorded note: first 3 bags, then the whole 10 again, since
// the store does not yet know of the 3. The excess is settled by F10 on the second item, which
// counts its sibling on the note but not itself.
TEST_P(AlteringAReturn, IsOfferedWhatItsSourceHasLeftBesidesItself)
{
    const bool refusedFirst = GetParam();
    // Keeping the reference lets the F6 step be added or left out in the middle of the script.
    // Both paths then share the remaining steps and must end with the same rows.
    FormDriver& note =
        asksForTheOrder("Nota Fiscal de Saída", "Cliente", "50103", "Retorno de produtos de terceiros", "OS-7")
            .expectForm("Ordem de Serviço")
            .clickCell(0, 5)
            .type("3\n")
            .click("OK")
            .expectForm("Nota Fiscal de Saída")
            .press(Qt::Key_F9)
            .expectForm("Ordem de Serviço")
            .click("OK")
            .expectForm("Nota Fiscal de Saída");
    // 3 and 10 of the 10 bags are refused.
    if (refusedFirst)
        note.press(Qt::Key_F6);
    // The second return, which the grid stands on: 10 less the first's 3, not less its own 10.
    note.press(Qt::Key_F10)
        .expectForm("Item da nota")
        .expectText("7,000")
        .click("Retornar")
        .press(Qt::CTRL | Qt::Key_A)
        .type("0\n")
        .press(Qt::CTRL | Qt::Key_A)
        .type("7\n")
        .click("OK")
        .expectForm("Nota Fiscal de Saída")
        .press(Qt::Key_F6)
        .expectText("Gravada na ordem")
        .check([&] {
            // The rows are ordered because ElementsAre compares them by position. 3 + 7 uses up
            // the 10 bags exactly, which is why the source is expected to be closed right after.
            EXPECT_THAT(lines(store.rows("select ITEM, QUANT from ITNFSAICAD where NUMORDENTRADA = 990101"
                                         " order by ITEM")),
                        testing::ElementsAre("00001|3", "00002|7"));
            EXPECT_EQ(sourceSituation("NFENTRACAD", 990101), 1);
        })
        .press(Qt::Key_Escape);
    // The prompts are listed in the order in which the steps raise them: the refusal of 13 bags
    // against 10 when F6 came first, then the refusal of the typed 0, then the recording.
    if (refusedFirst) {
        prompts.expect("O item 00001 passa do que falta retornar da ordem de serviço.");
        prompts.expect("A nota não foi gravada.");
    }
    prompts.expect("A quantidade a retornar deve ser maior que zero.");
    prompts.expect("Nota gravada.");
    KorwSaid(ws, {});
}

// Two source notes now hold goods of OS-7. Typing 990102 as the source must leave out the 10 bags
// of 990101, though they belong to the same order and customer.
TEST_F(ServiceReturnTest, ASourceNoteTypedOffersTheOrdersGoodsOnThatNote)
{
    // The customer left 3 lamps under the same order on a later note.
    store.run("insert into NFENTRACAD (NUMORD, FILIAL, TPO, CODFOR, ATUALIZ, DTEMIS, VALIDADE, NUMNOTA) values"
              " (990102, '01', '715', 50103, 1, '2025-03-05', 30, '004712')");
    store.run("insert into ITNFENTCAD (NUMORD, ITEM, CODPRO, QUANT, PRECO, NUMOS) values"
              " (990102, '00001', '00029', 3, 8, 'OS-7')");
    // The empty braces pass no product, so that the list is narrowed by the source note alone.
    asksForTheOrder("Nota Fiscal de Saída", "Cliente", "50103", "Retorno de produtos de terceiros", "OS-7", {},
                    "990102")
        .expectForm("Ordem de Serviço")
        .expectText("Lâmpada LED 9 W")
        .click("OK")
        .expectForm("Nota Fiscal de Saída")
        .press(Qt::Key_F6)
        .expectText("Gravada na ordem")
        .check([&] {
            // The condition looks for an item tied to any source, not just to 990102. A bag
            // wrongly returned from 990101 would therefore show up as a second row.
            EXPECT_THAT(lines(store.rows("select NUMORDENTRADA, ITEMENTRADA, CODPRO, QUANT from ITNFSAICAD"
                                         " where NUMORDENTRADA <> 0")),
                        testing::ElementsAre("990102|00001|00029|3"));
        })
        .press(Qt::Key_Escape);
    prompts.expect("Nota gravada.");
    KorwSaid(ws, {});
}

// Confirms the item unchanged in its own form and then abandons the note. Passing through F10 must
// not leave a header or an item in the store once the screen is closed.
TEST_F(ServiceReturnTest, AnItemAlteredAndLeftUnrecordedLeavesNothingOfTheNote)
{
    returnsAllOfTheOrderOnAnExitNote()
        .press(Qt::Key_F10)
        .expectForm("Item da nota")
        .expectText("10,000")
        .click("OK")
        .expectForm("Nota Fiscal de Saída")
        .press(Qt::Key_Escape);
    prompts.expect("Abandonar a nota digitada?", Answer::Yes);
    KorwSaid(ws, {});
    EXPECT_EQ(store.value("select count(*) from ITNFSAICAD where NUMORDENTRADA = 990101").integer(), 0);
    EXPECT_EQ(store.value("select count(*) from NFSAIDACAD where NUMORD <> 990201").integer(), 0);
}

// Simulates two desks that end up with one number. F10 must refuse to go on, put the user on the
// number's field, and touch neither the header nor the item that the other desk has posted under
// it.
TEST_F(ServiceReturnTest, AReturnAlteredUnderANumberThatAnotherDeskHasTakenIsRefusedAndTheirNoteStaysWhole)
{
    // Declared outside the script because it is known only once the form is open: a check fills it
    // in while the steps play, and rowsUnder, which holds it by reference, reads it after the
    // screen has closed.
    std::int64_t numOrd = 0;
    const auto rowsUnder = [&](const char* table) {
        return store.value({QString{"select count(*) from %1 where NUMORD = ?"}.arg(table), numOrd}).integer();
    };
    returnsAllOfTheOrderOnAnExitNote()
        .check([&] {
            numOrd = user.field("Ordem").value().number().toInteger();
            // Another desk posts a sale under the number that this screen shows.
            store.run({"insert into NFSAIDACAD (NUMORD, FILIAL, TPO, CODCLIE, ATUALIZ, DTEMIS, NUMNOTA) values"
                       " (?, '01', '201', 50101, 1, '2025-03-10', '000777')",
                       numOrd});
            store.run(
                {"insert into ITNFSAICAD (NUMORD, ITEM, CODPRO, QUANT, PRECO) values (?, '00001', '00012', 2, 10)",
                 numOrd});
        })
        .press(Qt::Key_F10)
        .check([&] { EXPECT_TRUE(user.field("Ordem").isCurrent()); })
        .press(Qt::Key_Escape);
    prompts.expect("já é de outra nota.");
    prompts.expect("Abandonar a nota digitada?", Answer::Yes);
    KorwSaid(ws, {});
    // One row in each table is exactly what the other desk wrote: 0 would mean that abandoning
    // this note deleted theirs, and 2 in the items that this note added its own to it.
    EXPECT_EQ(rowsUnder("NFSAIDACAD"), 1);
    EXPECT_EQ(rowsUnder("ITNFSAICAD"), 1);
    EXPECT_EQ(store.value("select count(*) from ITNFSAICAD where NUMORDENTRADA = 990101").integer(), 0);
}

// Covers the other direction, the store's own lamps coming back on an entry note, in two runs of
// the screen. The list accepts 3 where 2 are left; it is the recording that refuses them. The
// second run then shows that the refusal used up nothing, since both lamps are still offered.
TEST_F(ServiceReturnTest, MoreThanIsLeftIsRefusedAndNothingIsPosted)
{
    asksForTheOrder("Nota Fiscal de Entrada", "Fornecedor", "50204", "Retorno de produtos da empresa", "OS-9")
        .expectForm("Ordem de Serviço")
        .expectText("2,000")
        .clickCell(0, 5)
        .type("3\n")
        .click("OK")
        .expectForm("Nota Fiscal de Entrada")
        .press(Qt::Key_F6)
        .check([&] {
            // Nothing of the refused note is kept: it stays on the screen, to be altered.
            EXPECT_EQ(store.value("select count(*) from NFENTRACAD where NUMORD > 990101").integer(), 0);
            EXPECT_EQ(sourceSituation("NFSAIDACAD", 990201), 0);
        })
        .press(Qt::Key_Escape);
    prompts.expect("O item 00001 passa do que falta retornar da ordem de serviço.");
    prompts.expect("A nota não foi gravada.");
    prompts.expect("Abandonar a nota digitada?", Answer::Yes);
    KorwEntr(ws, {});
    // Closed without recording, the screen leaves nothing of it.
    EXPECT_EQ(store.value("select count(*) from ITNFENTCAD where NUMORDSAIDA = 990201").integer(), 0);
    // New entry notes are found by a number above the seeded 990101, so this also catches a header
    // left without items.
    EXPECT_EQ(store.value("select count(*) from NFENTRACAD where NUMORD > 990101").integer(), 0);

    // Both lamps back on one note close the source.
    asksForTheOrder("Nota Fiscal de Entrada", "Fornecedor", "50204", "Retorno de produtos da empresa", "OS-9")
        .expectForm("Ordem de Serviço")
        .click("OK")
        .expectForm("Nota Fiscal de Entrada")
        .press(Qt::Key_F6)
        .expectText("Gravada na ordem")
        .check([&] { EXPECT_EQ(sourceSituation("NFSAIDACAD", 990201), 1); })
        // Taken back, the note leaves its source open again.
        .press(Qt::Key_F7)
        .expectText("Nota estornada.")
        .press(Qt::Key_Escape);
    prompts.expect("Nota gravada.");
    // After F7 the note is still on the screen but no longer in the store, so Escape asks before
    // it drops it. A note closed right after F6 raises no such question.
    prompts.expect("Abandonar a nota digitada?", Answer::Yes);
    KorwEntr(ws, {});
    EXPECT_EQ(sourceSituation("NFSAIDACAD", 990201), 0);
    EXPECT_EQ(store.value("select count(*) from ITNFENTCAD where NUMORDSAIDA = 990201").integer(), 0);
}

/// Each item of the note's grid, the one with a "Total" column, as its unit and total: "SC|44,97".
QStringList itemFigures(const FormDriver& user)
{
    // The form may hold several grids, so the one wanted is recognised by its "Total" column and
    // the others are passed over. The form has to be open, which is why the callers use this
    // inside a check.
    for (const Grid* grid : user.form().findChildren<Grid*>()) {
        const QAbstractItemModel& model = *grid->model();
        // Finds a column by its title, so the tests do not depend on the order of the columns. -1
        // means that the grid has no such column.
        const auto columnOf = [&model](const QString& title) {
            for (int column = 0; column < model.columnCount(); ++column)
                if (model.headerData(column, Qt::Horizontal).toString() == title)
                    return column;
            return -1;
        };
        if (columnOf("Total") < 0)
            continue;
        QStringList items;
        for (int line = 0; line < grid->lineCount(); ++line)
            items << grid->cellText(line, columnOf("Unid.")).trimmed() + "|" +
                         grid->cellText(line, columnOf("Total")).trimmed();
        return items;
    }
    // ADD_FAILURE records the failure but does not stop the test; the empty list that follows then
    // differs from any expected items.
    ADD_FAILURE() << "the form shows no items";
    return {};
}

/// The figure that the form in front shows beside that caption, in a row or a table of its layout.
QString shownBeside(const FormDriver& user, const QString& caption)
{
    // Goes through the labels until one carries the caption and has another label next to it. A
    // caption that has no label beside it is not an error yet: the search moves on to the
    // following one.
    for (const QLabel* label : user.form().findChildren<QLabel*>()) {
        QLayout* layout = label->parentWidget() ? label->parentWidget()->layout() : nullptr;
        // The caption's row or table is one of the nested layouts of its widget.
        std::vector<QLayout*> layouts{layout};
        // Collects the nested layouts breadth first. The vector grows while it is being walked, so
        // the loop counts by index: an iterator could be left dangling by push_back. The widget
        // may have no layout, in which case the single entry is null and the inner condition skips
        // it.
        for (std::size_t next = 0; next < layouts.size(); ++next)
            for (int index = 0; layouts[next] && index < layouts[next]->count(); ++index)
                if (QLayout* inner = layouts[next]->itemAt(index)->layout())
                    layouts.push_back(inner);
        for (QLayout* holder : layouts) {
            // A label belongs directly to one layout at most, and indexOf gives -1 for the others.
            // Labels with another text get -1 as well, so they are dropped here without a search.
            const int at = holder && label->text() == caption ? holder->indexOf(label) : -1;
            if (at < 0)
                continue;
            // In a row the neighbour is simply the next item; itemAt gives null past the end,
            // which the test further down allows for.
            const QLayoutItem* beside = holder->itemAt(at + 1);
            // In a grid, items are numbered as they were added, not as they are placed, so the
            // next index could be a cell elsewhere. The caption's cell is looked up and the one to
            // its right taken: a caption at row 2, column 0 gives the figure at row 2, column 1.
            if (auto* table = qobject_cast<QGridLayout*>(holder)) {
                int row = 0, column = 0, rows = 0, columns = 0;
                table->getItemPosition(at, &row, &column, &rows, &columns);
                beside = table->itemAtPosition(row, column + 1);
            }
            // The neighbour can be missing, a spacer or another kind of widget. Each of these
            // gives null here, and the search goes on.
            if (const auto* figure = beside ? qobject_cast<const QLabel*>(beside->widget()) : nullptr)
                return figure->text();
        }
    }
    ADD_FAILURE() << "nothing is shown beside " << caption.toStdString();
    return {};
}

/// Goods brought back on either note: a part of them, then all of them once more, which F10 then lowers.
struct ReturnedGoods {
    const char* screen;
    const char* partnerField;
    const char* partner;
    const char* flag;
    const char* order;
    const char* seed; ///< makes the source's quantity and price
    // Quantity typed on the first listing. The second listing keeps what is offered, which is the
    // whole source, as the first is not recorded yet.
    const char* part;
    // Quantity that F10 gives the second item in place of the whole.
    const char* lowered;
    QStringList items; ///< once both are listed
    // The note's goods with both items, as the screen shows them: 44,97 + 149,90 = 194,87 for the
    // bags.
    const char* goods;
    QStringList loweredItems;
    // The same total after the second item is lowered: 44,97 + 74,95 = 119,92. A total that kept
    // the old item, or added the new one to it, would differ.
    const char* loweredGoods;
    const char* unit;
};

// GoogleTest finds this through the parameter's namespace, so it has to stay beside the struct.
// Failures then name the screen instead of dumping the object's bytes.
void PrintTo(const ReturnedGoods& goods, std::ostream* out)
{
    *out << goods.screen;
}

class ReturnedGoodsTest : public ServiceReturnTest, public testing::WithParamInterface<ReturnedGoods> {};

// The suffix of a test name may hold just letters, digits and underscores, and must be unique. The
// screens' captions contain spaces, so the partner's caption is used: Cliente and Fornecedor.
INSTANTIATE_TEST_SUITE_P(Notes, ReturnedGoodsTest,
                         testing::Values(
                             // 10 bags at 14,99: 3 × 14,99 and 10 × 14,99, then 5 × 14,99.
                             ReturnedGoods{"Nota Fiscal de Saída",
                                           "Cliente",
                                           "50103",
                                           "Retorno de produtos de terceiros",
                                           "OS-7",
                                           "",
                                           "3",
                                           "5",
                                           {"SC|44,97", "SC|149,90"},
                                           "194,87",
                                           {"SC|44,97", "SC|74,95"},
                                           "119,92",
                                           "SC"},
                             // 6 lamps at 8,45: 2 × 8,45 and 6 × 8,45, then 1 × 8,45.
                             ReturnedGoods{"Nota Fiscal de Entrada",
                                           "Fornecedor",
                                           "50204",
                                           "Retorno de produtos da empresa",
                                           "OS-9",
                                           "update ITNFSAICAD set QUANT = 6, PRECO = 8.45 where NUMORD = 990201",
                                           "2",
                                           "1",
                                           {"UN|16,90", "UN|50,70"},
                                           "67,60",
                                           {"UN|16,90", "UN|8,45"},
                                           "25,35",
                                           "UN"}),
                         [](const auto& goods) { return goods.param.partnerField; });

// Follows the value of returned goods from the list to the grid and on to the note's total, on
// both screens. The two items together exceed the source, but nothing is refused because the note
// is abandoned and never recorded.
TEST_P(ReturnedGoodsTest, CarryTheirValueAndUnitIntoTheNotesTotals)
{
    const ReturnedGoods& goods = GetParam();
    // An empty seed leaves the source as the fixture made it. It must be an empty string and not
    // null, since its first character is read.
    if (*goods.seed)
        store.run(goods.seed);
    asksForTheOrder(goods.screen, goods.partnerField, goods.partner, goods.flag, goods.order)
        .expectForm("Ordem de Serviço")
        .clickCell(0, 5)
        .type(QString{goods.part} + "\n")
        .click("OK")
        .expectForm(goods.screen)
        .press(Qt::Key_F9)
        .expectForm("Ordem de Serviço")
        .click("OK")
        .expectForm(goods.screen)
        .check([&] {
            EXPECT_EQ(itemFigures(user), goods.items);
            EXPECT_EQ(shownBeside(user, "Mercadorias"), QString{goods.goods});
        })
        .press(Qt::Key_F10)
        .expectForm("Item da nota")
        .check([&] { EXPECT_EQ(shownBeside(user, "Unidade"), QString{goods.unit}); })
        .click("Retornar")
        .press(Qt::CTRL | Qt::Key_A)
        .type(QString{goods.lowered} + "\n")
        .click("OK")
        .expectForm(goods.screen)
        .check([&] {
            EXPECT_EQ(itemFigures(user), goods.loweredItems);
            EXPECT_EQ(shownBeside(user, "Mercadorias"), QString{goods.loweredGoods});
        })
        .press(Qt::Key_Escape);
    prompts.expect("Abandonar a nota digitada?", Answer::Yes);
    // One side is made a QString so that the texts are compared; two plain character pointers
    // would be compared by address.
    if (goods.screen == QString{"Nota Fiscal de Saída"})
        KorwSaid(ws, {});
    else
        KorwEntr(ws, {});
}

/// A product typed on either note with its quantity and price, which the goods of the order then take the place of.
struct ReplacedItem {
    const char* screen;
    const char* partnerField;
    const char* partner;
    const char* flag;
    const char* order;
    // Typed without its leading zeros: 11 stands for product 00011.
    const char* product;
    const char* unit;
    // Value of the order's goods alone. For the bags, 149,90 is right, while 225,95 would mean
    // that the 76,05 typed by hand was still counted.
    const char* returnedGoods;
};

void PrintTo(const ReplacedItem& item, std::ostream* out)
{
    *out << item.screen;
}

class ReplacedItemTest : public ServiceReturnTest, public testing::WithParamInterface<ReplacedItem> {};

INSTANTIATE_TEST_SUITE_P(Notes, ReplacedItemTest,
                         testing::Values(
                             // 10 bags of mortar at 14,99.
                             ReplacedItem{"Nota Fiscal de Saída", "Cliente", "50103",
                                          "Retorno de produtos de terceiros", "OS-7", "11", "SC", "149,90"},
                             // 2 lamps at 8,00.
                             ReplacedItem{"Nota Fiscal de Entrada", "Fornecedor", "50204",
                                          "Retorno de produtos da empresa", "OS-9", "29", "UN", "16,00"}),
                         [](const auto& item) { return item.param.partnerField; });

// Fills in an item by hand, 3 at 25,35, and asks for the order's goods before the item is
// finished. Its value is already in the total by then, so the listing must take it out again as
// well as put the returned goods in.
TEST_P(ReplacedItemTest, LeavesNothingOfItselfInTheNotesGoods)
{
    const ReplacedItem& item = GetParam();
    // Uses typesTheOrder and not asksForTheOrder, because the unit, quantity and price must be
    // typed before F9 is pressed.
    typesTheOrder(item.screen, item.partnerField, item.partner, item.flag, item.order)
        .click("Código")
        .type(item.product)
        .click("Unidade")
        .press(Qt::CTRL | Qt::Key_A)
        .type(QString{item.unit} + "\n")
        .click("Quantidade")
        .press(Qt::CTRL | Qt::Key_A)
        .type("3\n")
        .click("Preço")
        .press(Qt::CTRL | Qt::Key_A)
        .type("25,35\n")
        // 3 at 25,35 count in the goods as they are typed.
        .check([&] { EXPECT_EQ(shownBeside(user, "Mercadorias"), "76,05"); })
        .press(Qt::Key_F9)
        .expectForm("Ordem de Serviço")
        .click("OK")
        .expectForm(item.screen)
        .check([&] { EXPECT_EQ(shownBeside(user, "Mercadorias"), QString{item.returnedGoods}); })
        .press(Qt::Key_Escape);
    prompts.expect("Abandonar a nota digitada?", Answer::Yes);
    if (item.screen == QString{"Nota Fiscal de Saída"})
        KorwSaid(ws, {});
    else
        KorwEntr(ws, {});
}

// Repeats the return of the lamps with the keyboard on the running program, one lamp on each of
// two notes, while this process reads the same store to see what was posted.
TEST(ServiceReturnExecutable, TheToolbarsEntryNoteBringsTheLampsBackInTwoNotes)
{
    Store store;
    seedTheSources(store);
    RunningProgram menu{"korvel", store.folder()};
    menu.expectWindow("Senhas").type("\ndemo\n\n");
    // Past the branch and the note's order to the supplier, then to the note's number, and on to the service order.
    // Each note has a number of its own: the supplier's number is on file once.
    const auto typeTheReturn = [&menu](const QString& number) {
        menu.expectWindow("Menu").press("alt+e");
        menu.expectWindow("Nota Fiscal de Entrada").type("01\n\n").press("ctrl+a");
        menu.type("50204\n\t\n\n\n\n\n\n\n\n" + number + "\n").press("space").type("\tOS-9\n").press("F9");
        menu.expectWindow("Ordem de Serviço");
    };
    typeTheReturn("123");
    // Five presses of Right lead from the first column to the quantity, where 1 replaces the 2 on
    // offer. Alt+O then confirms the list.
    menu.press("Right").press("Right").press("Right").press("Right").press("Right").type("1\n").press("alt+o");
    // The stock query waits for the recording.
    menu.expectWindow("Nota Fiscal de Entrada").press("F6").press("Return").press("F8");
    // Waiting for this window is what makes the queries below dependable: it opens after F6 has
    // been dealt with, while a query sent straight after the keys could run ahead of the other
    // process.
    menu.expectWindow("Quantidades");
    EXPECT_EQ(store.value("select QUANT from ITNFENTCAD where NUMORDSAIDA = 990201").integer(), 1);
    EXPECT_EQ(store.value("select SITPRODUTO from NFSAIDACAD where NUMORD = 990201").integer(), 0);
    menu.press("alt+r").expectWindow("Nota Fiscal de Entrada").press("Escape");

    typeTheReturn("124");
    // Nothing is typed in the list this time: the one lamp still out is what it offers. The sum is
    // then 1 + 1 = 2 and the source closes.
    menu.press("alt+o").expectWindow("Nota Fiscal de Entrada").press("F6").press("Return").press("F8");
    menu.expectWindow("Quantidades");
    EXPECT_EQ(store.value("select sum(QUANT) from ITNFENTCAD where NUMORDSAIDA = 990201").integer(), 2);
    EXPECT_EQ(store.value("select SITPRODUTO from NFSAIDACAD where NUMORD = 990201").integer(), 1);
    menu.press("alt+r").expectWindow("Nota Fiscal de Entrada").press("Escape");
    menu.expectWindow("Menu").press("alt+s");
    EXPECT_EQ(menu.exitCode(), 0);
}

} // namespace
} // namespace korvel::test
