#include "standins/notes/exit_note_screen.h"
#include "support/forms/form_driver.h"
#include "support/notes/note_context.h"
#include "support/scenarios/scenario.h"
#include "support/store/processes.h"

#include <csignal>

namespace korvel::test {
namespace {

/// The customer 50103 left 10 bags of mortar 00011 for repair under service order OS-7, on the posted entry note
/// 990101 of the operation for others' goods (715).
void seedTheSource(Store& store)
{
    store.run("insert into NFENTRACAD (NUMORD, FILIAL, TPO, CODFOR, ATUALIZ, DTEMIS, VALIDADE, NUMNOTA) values"
              " (990101, '01', '715', 50103, 1, '2025-03-01', 30, '004711')");
    store.run("insert into ITNFENTCAD (NUMORD, ITEM, CODPRO, QUANT, PRECO, NUMOS) values"
              " (990101, '00001', '00011', 10, 14.99, 'OS-7')");
}

/// On the exit note screen to the customer, the list of OS-7 that F9 opens.
FormDriver& asksForTheOrder(FormDriver& user, const QString& number)
{
    return user.expectForm("Nota Fiscal de Saída")
        .click("Cliente")
        .press(Qt::CTRL | Qt::Key_A)
        .type("50103\n")
        .click("Nota")
        .type(number + "\n")
        .click("Retorno de produtos de terceiros")
        .click("Ordem de serviço")
        .type("OS-7\n")
        .press(Qt::Key_F9)
        .expectForm("Ordem de Serviço");
}

/// Where the desk dies, with a note that brings goods back typed and not posted.
enum class Moment {
    AlteringAReturn,   ///< its item's form is open
    CountingTheOthers, ///< while what the note's other items bring back is counted for that form
    OnceRefused,       ///< F6 has refused 3 and 10 of the 10 bags
};

void PrintTo(Moment moment, std::ostream* out)
{
    constexpr std::array names{"AlteringAReturn", "CountingTheOthers", "OnceRefused"};
    *out << names.at(static_cast<std::size_t>(moment));
}

class KilledReturnTest : public testing::TestWithParam<Moment> {
protected:
    Store store;
};

INSTANTIATE_TEST_SUITE_P(Moments, KilledReturnTest,
                         testing::Values(Moment::AlteringAReturn, Moment::CountingTheOthers, Moment::OnceRefused),
                         [](const auto& moment) {
                             std::ostringstream name;
                             PrintTo(moment.param, &name);
                             return name.str();
                         });

TEST_P(KilledReturnTest, LeavesNothingOfTheNoteAndTheDeskReturnsTheGoodsOnItsNextNote)
{
    if (!isChildProcess())
        seedTheSource(store);
    const Audit audit{store};
    inDoomedProcess(store, [&](Desk& desk) {
        prepareNoteContext(desk.ws);
        const auto die = [] { std::raise(SIGKILL); };
        FormDriver user;
        FormDriver& note = asksForTheOrder(user, "601")
                               .clickCell(0, 5)
                               .type("3\n")
                               .click("OK")
                               .expectForm("Nota Fiscal de Saída")
                               .press(Qt::Key_F9)
                               .expectForm("Ordem de Serviço")
                               .click("OK")
                               .expectForm("Nota Fiscal de Saída");
        switch (GetParam()) {
        case Moment::AlteringAReturn: note.press(Qt::Key_F10).expectForm("Item da nota").check(die); break;
        case Moment::CountingTheOthers:
            note.check([&] { desk.wiretap.before("h.SITPRODUTO <> 1", die); }).press(Qt::Key_F10);
            break;
        case Moment::OnceRefused:
            desk.prompts.expect("O item 00001 passa do que falta retornar da ordem de serviço.");
            desk.prompts.expect("A nota não foi gravada.");
            note.press(Qt::Key_F6).check(die);
            break;
        }
        KorwSaid(desk.ws, {});
        ADD_FAILURE() << "the desk did not die";
    });
    EXPECT_THAT(audit.findings(), IsEmpty());
    EXPECT_EQ(store.value("select count(*) from ITNFSAICAD where NUMORDENTRADA = 990101").integer(), 0);

    // The desk starts again, and is told nothing when its screen opens: no note was left for it to finish or undo.
    Desk desk{store};
    prepareNoteContext(desk.ws);
    FormDriver user;
    user.expectForm("Nota Fiscal de Saída").check([&] { EXPECT_THAT(desk.prompts.shown, IsEmpty()); });
    asksForTheOrder(user, "602")
        .expectText("10,000")
        .click("OK")
        .expectForm("Nota Fiscal de Saída")
        .press(Qt::Key_F6)
        .expectText("Gravada na ordem")
        .press(Qt::Key_Escape);
    desk.prompts.expect("Nota gravada.");
    KorwSaid(desk.ws, {});
    EXPECT_EQ(store.value("select sum(QUANT) from ITNFSAICAD where NUMORDENTRADA = 990101").integer(), 10);
    EXPECT_EQ(store.value("select SITPRODUTO from NFENTRACAD where NUMORD = 990101").integer(), 1);
    EXPECT_THAT(audit.findings(), IsEmpty());
}

} // namespace
} // namespace korvel::test
