#include "shell/back_office/kvinic.h"
#include "shell/errors/error_handler.h"
#include "standins/cost/plain_cost_agent.h"
#include "standins/notes/entry_note_screen.h"
#include "support/forms/form_driver.h"
#include "support/notes/note_context.h"
#include "support/notes/purchase_order.h"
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

/// The entry note 000123 that receives purchase order 601, with its costs, requisitions and payables, on its screen.
class EntryNoteDesk {
public:
    EntryNoteDesk()
    {
        prepareNoteContext(desk.ws);
        oAgCalculoCusto(desk.ws) = std::make_unique<PlainCostAgent>();
        seedPurchaseOrder601(store);
        // A run-time error goes on, rather than back to the menu; a note typed again may be dropped.
        desk.prompts.allow("", Answer::No);
        desk.prompts.allow("Abandonar a nota digitada?", Answer::Yes);
    }

    FormDriver& typeTheNote()
    {
        FormDriver& note = user.expectForm("Nota Fiscal de Entrada")
                               .click("Pedido")
                               .press(Qt::CTRL | Qt::Key_A)
                               .type("601\n123\n")
                               .click("Código");
        for (const char* item : {"29\nCX\n1\n100\n", "12\nUN\n10\n10\n", "11\nSC\n10\n10\n"})
            note.type(item).press(Qt::Key_F5);
        return note;
    }

    std::int64_t notes() { return store.value("select count(*) from NFENTRACAD where NUMNOTA = '000123'").integer(); }
    bool wasTold(const QString& text)
    {
        return std::ranges::any_of(desk.prompts.shown, [&](const MessageBox& box) { return box.text.contains(text); });
    }

    Store store;
    Desk desk{store};
    /// A run-time error is shown as the program shows it.
    const ErrorHandlerScope errors{[this](const RuntimeError& error) { return RotErro(desk.ws, error); }};
    FormDriver user;
};

/// The statements that the key sends when nothing fails.
std::vector<Statement> statementsOf(Key key)
{
    EntryNoteDesk screen;
    std::vector<Statement> sent;
    FormDriver& note = screen.typeTheNote();
    if (key == Key::TakeBack)
        note.press(Qt::Key_F6);
    note.check([&] { screen.desk.wiretap.sent.clear(); })
        .press(key == Key::Post ? Qt::Key_F6 : Qt::Key_F7)
        .check([&] { sent = screen.desk.wiretap.sent; })
        .press(Qt::Key_Escape);
    KorwEntr(screen.desk.ws, {});
    return sent;
}

/// The key pressed with its n-th statement failing, and once more; false when the key sends fewer statements.
bool pressWithFailure(Key key, int failing)
{
    EntryNoteDesk screen;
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
            // A check that could not read before anything was written is told by the failed statement alone.
            const auto& sent = screen.desk.wiretap.sent;
            const bool hadWritten = std::any_of(sent.begin(), sent.begin() + failing - 1, [](const Statement& each) {
                const QString text = each.text().trimmed().toLower();
                return text.startsWith("insert") || text.startsWith("update") || text.startsWith("delete");
            });
            if (left != wanted && hadWritten) {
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
            EXPECT_THAT(audit.findings(), IsEmpty());
        })
        .press(Qt::Key_Escape);
    try {
        KorwEntr(screen.desk.ws, {});
    } catch (...) {
        const auto& sent = screen.desk.wiretap.sent;
        ADD_FAILURE() << "statement " << failing << " ended the screen: "
                      << (std::ssize(sent) >= failing ? sent[failing - 1].text().toStdString() : "");
        throw;
    }
    return sentEnough;
}

using NotePostingFailureTest = testing::TestWithParam<std::tuple<Key, int>>;

TEST_P(NotePostingFailureTest, LeavesTheNoteWholeOrNotAtAllAndTheKeyCompletesIt)
{
    const auto [key, hand] = GetParam();
    const int stride = hands * sweepSize(20, 1);
    const int first = 1 + hand * stride / hands;
    // Without a block of identifiers the program ends, as it tells the user, and the next start finishes the note.
    const std::vector<Statement> sent = statementsOf(key);
    int failing = first;
    while (!HasFailure()) {
        const auto drawsIdentifiers = [](const Statement& statement) {
            return statement.text().contains("ATUALOID") || statement.text().contains("from CONTROLAOID");
        };
        if (failing <= std::ssize(sent) && drawsIdentifiers(sent[failing - 1])) {
            ++failing;
            continue;
        }
        if (!pressWithFailure(key, failing))
            break;
        failing += stride;
    }
    EXPECT_TRUE(hand > 0 || failing > first) << "The key sends no statement";
}

INSTANTIATE_TEST_SUITE_P(EntryNote, NotePostingFailureTest,
                         testing::Combine(testing::Values(Key::Post, Key::TakeBack), testing::Range(0, hands)));

} // namespace
} // namespace korvel::test
