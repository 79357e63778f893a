#include "support/scenarios/shared_numbers.h"

#include "standins/notes/exit_note_screen.h"
#include "support/checkout/cashier.h"
#include "support/forms/form_driver.h"
#include "support/notes/note_context.h"

namespace korvel::test {
namespace {

constexpr Oid headOffice{50011};

/// The store, with no series for the notes, before the checkout starts and reads it.
Store& withoutSeries(Store& store)
{
    store.setParameter("SERIE", "");
    store.setParameter("SERIE", "", headOffice);
    return store;
}

/// The number of a sale of one bag of mortar.
QString sell(Cashier& cashier)
{
    const Receipt receipt = cashier.sell({{"00011", 1}}).confirm();
    EXPECT_TRUE(receipt.isComplete());
    return receipt.numNota.trimmed();
}

/// Types a sale of a tube of grout to Construtora Serra Azul, and then its number.
FormDriver& typeSaleNumbered(FormDriver& user, const QString& number)
{
    return user.expectForm("Nota Fiscal de Saída")
        .click("Cliente")
        .press(Qt::CTRL | Qt::Key_A)
        .type("50102\n")
        .expectText("Construtora Serra Azul Ltda")
        .click("Vendedor")
        .press(Qt::CTRL | Qt::Key_A)
        .type("1\n")
        .click("Código")
        .type("12\nUN\n1\n")
        .press(Qt::Key_F5)
        .click("Nota")
        .type(number + "\n");
}

} // namespace

void shareTheExitNoteNumbers(Place place)
{
    Store store{Databases::Three, place};
    Desk checkout{withoutSeries(store)};
    Cashier cashier{checkout};
    Desk office{store};
    prepareNoteContext(office.ws);
    const auto notesNumbered = [&](const QString& number) {
        return store.value({"select count(*) from NFSAIDACAD where FILIAL = '01' and NUMNOTA = ?", number}).integer();
    };

    ASSERT_EQ(sell(cashier), "001001");
    ASSERT_EQ(store.value("select SERIE from NFSAIDACAD where FILIAL = '01'").text().trimmed(), "");

    // The screen takes the checkout's invoice for a note of its own series, and its note the next number.
    office.prompts.expect("A nota 001001 já está gravada, na ordem");
    office.prompts.expect("Nota gravada.");
    FormDriver user;
    typeSaleNumbered(user, "1001")
        .expectFocus("Nota")
        .press(Qt::CTRL | Qt::Key_A)
        .type("1002\n")
        .press(Qt::Key_F6)
        .expectText("Gravada na ordem")
        .press(Qt::Key_Escape);
    KorwSaid(office.ws, {});

    // The checkout's counter stands at 001001, and the registry sends its next sale past the note.
    EXPECT_EQ(sell(cashier), "001003");
    for (const char* number : {"001001", "001002", "001003"})
        EXPECT_EQ(notesNumbered(number), 1) << number;
}

} // namespace korvel::test
