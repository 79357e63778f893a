#include "shell/back_office/kvinic.h"
#include "shell/errors/error_handler.h"
#include "standins/cost/plain_cost_agent.h"
#include "standins/notes/entry_note_screen.h"
#include "standins/notes/exit_note_screen.h"
#include "support/forms/form_driver.h"
#include "support/notes/note_context.h"
#include "support/notes/purchase_order.h"
#include "support/notes/service_order.h"
#include "support/scenarios/scenario.h"

namespace korvel::test {
namespace {

/// The sweep of each key is dealt out over this many tests, which run side by side.
constexpr int hands = 2;

enum class Key { Post, TakeBack };

void PrintTo(Key key, std::ostream* out)
{
    *out << (key == Key::Post ? "F6" : "F7");
}

/// A note that receives or returns goods of an order, as typed on its screen, numbered 000123.
struct NoteCase {
    const char* name;
    const char* screen;
    /// The header table.
    const char* notes;
    /// What the store holds for the note to receive or return.
    std::function<void(Store&)> seed;
    std::function<FormDriver&(FormDriver&)> type;
    /// Runs the screen until the user leaves it.
    std::function<void(Workstation&)> open;
    /// Whether what the note does to its order agrees with whether it is posted.
    std::function<bool(Store&, bool posted)> orderAgrees;
    /// The note's payables or receivables, and how many it has once posted.
    const char* titles;
    int titlesOfNote;
};

void PrintTo(const NoteCase* note, std::ostream* out)
{
    *out << note->name;
}

const NoteCase noteCases[]{
    // The entry note that receives purchase order 601, with its costs, requisitions and three payables: 12 lamps in
    // their box, 10 grout and 10 bags.
    {"purchase order received", "Nota Fiscal de Entrada", "NFENTRACAD",
     [](Store& store) { seedPurchaseOrder601(store); },
     [](FormDriver& user) -> FormDriver& {
         FormDriver& note = user.expectForm("Nota Fiscal de Entrada")
                                .click("Pedido")
                                .press(Qt::CTRL | Qt::Key_A)
                                .type("601\n123\n")
                                .click("Código");
         for (const char* item : {"29\nCX\n1\n100\n", "12\nUN\n10\n10\n", "11\nSC\n10\n10\n"})
             note.type(item).press(Qt::Key_F5);
         // In three instalments.
         return note.click("Condição de pagamento")
             .type("50502\n")
             .click("Número de parcelas")
             .press(Qt::CTRL | Qt::Key_A)
             .type("3\n");
     },
     [](Workstation& ws) { KorwEntr(ws, {}); },
     [](Store& store, bool posted) {
         return store.value("select sum(QUANTREC) from ITEMFORCAD where NUMPED = 601").number() == (posted ? 32 : 0);
     },
     "CONTAAPAGAR_R", 3},
    // The exit note that gives Ipê Roxo back the two drills of service order OS-1001, with three receivables.
    {"service order returned", "Nota Fiscal de Saída", "NFSAIDACAD", [](Store& store) { seedServiceOrder1001(store); },
     [](FormDriver& user) -> FormDriver& {
         return returnServiceOrder1001(user.expectForm("Nota Fiscal de Saída"), "123")
             .click("OK")
             .expectForm("Nota Fiscal de Saída")
             // At 30, 60 and 90 days.
             .click("Condição de pagamento")
             .type("50502\n\n\n\n");
     },
     [](Workstation& ws) { KorwSaid(ws, {}); },
     [](Store& store, bool posted) {
         return store.value("select SITPRODUTO from NFENTRACAD where NUMORD = 8001").integer() == (posted ? 1 : 0) &&
                store.value("select count(*) from ITNFSAICAD where NUMORDENTRADA = 8001").integer() == (posted ? 1 : 0);
     },
     "CONTAARECEBER_R", 3},
};

/// The note of that case on its screen.
class NoteDesk {
public:
    explicit NoteDesk(const NoteCase& note) : note_{note}
    {
        prepareNoteContext(desk.ws);
        oAgCalculoCusto(desk.ws) = std::make_unique<PlainCostAgent>();
        note.seed(store);
        // A run-time error goes on, rather than back to the menu; a note typed again may be dropped.
        desk.prompts.allow("", Answer::No);
        desk.prompts.allow("Abandonar a nota digitada?", Answer::Yes);
    }

    FormDriver& typeTheNote()
    {
        titlesBefore_ = titles();
        return note_.type(user);
    }
    void closeTheScreen() { note_.open(desk.ws); }

    /// How many notes of the number are on file, posted (1) or not (0).
    std::int64_t notes(int posted = 1)
    {
        return store
            .value(
                {QString{"select count(*) from %1 where NUMNOTA = '000123' and ATUALIZ = ?"}.arg(note_.notes), posted})
            .integer();
    }
    bool orderAgrees()
    {
        const bool posted = notes() == 1;
        return note_.orderAgrees(store, posted) && titles() - titlesBefore_ == (posted ? note_.titlesOfNote : 0);
    }
    bool wasTold(const QString& text)
    {
        return std::ranges::any_of(desk.prompts.shown, [&](const MessageBox& box) { return box.text.contains(text); });
    }

    std::int64_t titles() { return store.value(QString{"select count(*) from "} + note_.titles).integer(); }

    const NoteCase& note_;
    std::int64_t titlesBefore_ = 0;
    Store store;
    Desk desk{store};
    /// A run-time error is shown as the program shows it.
    const ErrorHandlerScope errors{[this](const RuntimeError& error) { return RotErro(desk.ws, error); }};
    FormDriver user;
};

/// The statements that the key sends when nothing fails.
std::vector<Statement> statementsOf(const NoteCase& noteCase, Key key)
{
    NoteDesk screen{noteCase};
    std::vector<Statement> sent;
    FormDriver& note = screen.typeTheNote();
    if (key == Key::TakeBack)
        note.press(Qt::Key_F6);
    note.check([&] { screen.desk.wiretap.sent.clear(); })
        .press(key == Key::Post ? Qt::Key_F6 : Qt::Key_F7)
        .check([&] { sent = screen.desk.wiretap.sent; })
        .press(Qt::Key_Escape);
    screen.closeTheScreen();
    return sent;
}

/// The key pressed with its n-th statement failing, and once more; false when the key sends fewer statements.
bool pressWithFailure(const NoteCase& noteCase, Key key, int failing)
{
    NoteDesk screen{noteCase};
    const Audit audit{screen.store};
    const std::int64_t wanted = key == Key::Post ? 1 : 0;
    const Qt::Key pressed = key == Key::Post ? Qt::Key_F6 : Qt::Key_F7;
    bool sentEnough = false;

    FormDriver& note = screen.typeTheNote();
    if (key == Key::TakeBack)
        note.press(Qt::Key_F6).check([&] { ASSERT_EQ(screen.notes(), 1); });
    note.check([&] {
            screen.desk.prompts.shown.clear();
            screen.desk.wiretap.sent.clear();
            screen.desk.wiretap.failNumber(failing);
        })
        .press(pressed)
        .check([&] {
            sentEnough = std::ssize(screen.desk.wiretap.sent) >= failing;
            if (!sentEnough)
                return;
            SCOPED_TRACE(testing::Message{} << "statement " << failing << ": "
                                            << screen.desk.wiretap.sent[failing - 1].text().toStdString());
            EXPECT_TRUE(screen.wasTold("Falha simulada"));
            EXPECT_THAT(audit.findings(), IsEmpty());
            const std::int64_t left = screen.notes();
            EXPECT_TRUE(left == 0 || left == 1);
            EXPECT_EQ(screen.notes(0), 0) << "a failure holds the note as goods that do not fit in their order";
            EXPECT_TRUE(screen.orderAgrees()) << "the order does not follow the note";
            if (left != wanted) {
                EXPECT_TRUE(screen.wasTold(key == Key::Post ? "A nota não foi gravada" : "A nota não foi estornada"))
                    << "the user is not told what was not done";
            }
        })
        // The user presses it again, which does nothing when the first went through.
        .press(pressed)
        .check([&] {
            if (!sentEnough)
                return;
            SCOPED_TRACE(testing::Message{} << "statement " << failing << ", pressed again");
            EXPECT_EQ(screen.notes(), wanted);
            EXPECT_TRUE(screen.orderAgrees()) << "the order does not follow the note";
            EXPECT_THAT(audit.findings(), IsEmpty());
        })
        .press(Qt::Key_Escape);
    try {
        screen.closeTheScreen();
        EXPECT_EQ(screen.notes(0), 0) << "the screen left a note unposted";
    } catch (...) {
        const auto& sent = screen.desk.wiretap.sent;
        ADD_FAILURE() << "statement " << failing << " ended the screen: "
                      << (std::ssize(sent) >= failing ? sent[failing - 1].text().toStdString() : "");
        throw;
    }
    return sentEnough;
}

using NoteCheckFailureTest = testing::TestWithParam<const NoteCase*>;

TEST_P(NoteCheckFailureTest, AnOrderNumberThatCannotBeCheckedLeavesTheNoteUnpostedAndSaysSo)
{
    NoteDesk screen{*GetParam()};
    const Audit audit{screen.store};
    screen.typeTheNote()
        .check([&] { screen.desk.wiretap.fail("select NUMORD from NFENTRACAD where NUMORD = ? union"); })
        .press(Qt::Key_F6)
        .check([&] {
            EXPECT_EQ(screen.notes(), 0);
            EXPECT_TRUE(screen.wasTold("Falha simulada"));
            EXPECT_TRUE(screen.wasTold("A nota não foi gravada")) << "the user is not told what was not done";
            EXPECT_THAT(audit.findings(), IsEmpty());
        })
        .press(Qt::Key_F6)
        .check([&] {
            EXPECT_EQ(screen.notes(), 1);
            EXPECT_TRUE(screen.orderAgrees());
            EXPECT_THAT(audit.findings(), IsEmpty());
        })
        .press(Qt::Key_Escape);
    screen.closeTheScreen();
}

INSTANTIATE_TEST_SUITE_P(Notes, NoteCheckFailureTest, testing::Values(&noteCases[0], &noteCases[1]));

using NotePostingFailureTest = testing::TestWithParam<std::tuple<const NoteCase*, Key, int>>;

TEST_P(NotePostingFailureTest, LeavesTheNoteWholeOrNotAtAllAndTheKeyCompletesIt)
{
    const auto [noteCase, key, hand] = GetParam();
    const int stride = hands * sweepSize(20, 1);
    const int first = 1 + hand * stride / hands;
    // Without a block of identifiers the program ends, as it tells the user, and the next start finishes the note.
    const std::vector<Statement> sent = statementsOf(*noteCase, key);
    int failing = first;
    while (!HasFailure()) {
        const auto drawsIdentifiers = [](const Statement& statement) {
            return statement.text().contains("ATUALOID") || statement.text().contains("from CONTROLAOID");
        };
        if (failing <= std::ssize(sent) && drawsIdentifiers(sent[failing - 1])) {
            ++failing;
            continue;
        }
        if (!pressWithFailure(*noteCase, key, failing))
            break;
        failing += stride;
    }
    EXPECT_TRUE(hand > 0 || failing > first) << "The key sends no statement";
}

INSTANTIATE_TEST_SUITE_P(Notes, NotePostingFailureTest,
                         testing::Combine(testing::Values(&noteCases[0], &noteCases[1]),
                                          testing::Values(Key::Post, Key::TakeBack), testing::Range(0, hands)));

} // namespace
} // namespace korvel::test
