#include "datalayer/connection_container.h"
#include "gerarpesquisadepreco/price_surveys.h"
#include "platform/embedded/inspection.h"
#include "platform/embedded/storage/sqlite.h"
#include "platform/print/print_output.h"
#include "shell/back_office/kvinic.h"
#include "standins/allocation/allocation_host.h"
#include "standins/cost/plain_cost_agent.h"
#include "standins/notes/entry_note_screen.h"
#include "standins/notes/exit_note_screen.h"
#include "stock/labels/label_streams.h"
#include "stock/labels/labels.h"
#include "support/forms/form_driver.h"
#include "support/notes/note_context.h"
#include "support/notes/purchase_order.h"
#include "support/notes/service_order.h"
#include "support/scenarios/back_office.h"
#include "support/scenarios/scenario.h"
#include "support/store/processes.h"

#include <QDir>

#include <csignal>
#include <random>
#include <thread>

namespace korvel::test {
namespace {

using testing::HasSubstr;

/// Kills the process a moment after that many further statements, so that it may die inside one, or inside a commit.
void killAfter(Wiretap& wiretap, int statements, std::chrono::microseconds moment)
{
    wiretap.before("", [&wiretap, statements, moment] {
        if (statements > 0)
            return killAfter(wiretap, statements - 1, moment);
        std::thread{[moment] {
            std::this_thread::sleep_for(moment);
            std::raise(SIGKILL);
        }}.detach();
    });
}

[[noreturn]] void awaitDeath()
{
    std::this_thread::sleep_for(std::chrono::minutes{1});
    std::exit(EXIT_FAILURE);
}

/// The note screens at a desk: an entry note 000123 that receives purchase order 601, with its costs, requisitions
/// and payables, or an exit note 000701 that gives Ipê Roxo Engenharia back the two drills of service order OS-1001.
struct NoteScreenAtDesk {
    NoteScreenAtDesk(Desk& desk, NoteSide side) : desk{desk}, side{side}
    {
        prepareNoteContext(desk.ws);
        oAgCalculoCusto(desk.ws) = std::make_unique<PlainCostAgent>();
        // Whatever the screen says is read afterwards.
        desk.prompts.allow("");
    }

    QString caption() const { return side == NoteSide::Entry ? "Nota Fiscal de Entrada" : "Nota Fiscal de Saída"; }

    FormDriver& typeTheNote()
    {
        if (side == NoteSide::Entry) {
            FormDriver& note = user.expectForm(caption())
                                   .click("Pedido")
                                   .press(Qt::CTRL | Qt::Key_A)
                                   .type("601\n123\n")
                                   .click("Código");
            for (const char* item : {"29\nCX\n1\n100\n", "12\nUN\n10\n10\n", "11\nSC\n10\n10\n"})
                note.type(item).press(Qt::Key_F5);
            return note;
        }
        return returnServiceOrder1001(user.expectForm(caption()), "701").click("OK").expectForm(caption());
    }

    /// Runs the screen on the steps queued.
    void run()
    {
        if (side == NoteSide::Entry)
            KorwEntr(desk.ws, {});
        else
            KorwSaid(desk.ws, {});
    }

    /// Opens the screen and closes it again, as a person who comes back to it; gives what it said.
    QStringList reopen()
    {
        desk.prompts.shown.clear();
        user.expectForm(caption()).press(Qt::Key_Escape);
        run();
        QStringList said;
        for (const MessageBox& box : desk.prompts.shown)
            said << box.text;
        return said;
    }

    /// The note's headers on file, or those of them that are posted.
    std::int64_t notes(Store& store, bool postedOnly = false) const
    {
        const QString table = side == NoteSide::Entry ? "NFENTRACAD" : "NFSAIDACAD";
        const QString number = side == NoteSide::Entry ? "000123" : "000701";
        const QString posted = postedOnly ? " and ATUALIZ = 1" : "";
        return store.value({QString{"select count(*) from %1 where NUMNOTA = ?%2"}.arg(table, posted), number})
            .integer();
    }

    Desk& desk;
    NoteSide side;
    FormDriver user;
};

/// The parameter is the seed.
class KilledProcessTest : public testing::TestWithParam<int> {
protected:
    void killWithin(Desk& desk, int statements)
    {
        killAfter(desk.wiretap, static_cast<int>(random() % statements), std::chrono::microseconds{random() % 300});
    }

    enum class NoteKill { Posting, TakeBack, Statement };
    bool killsAt(NoteKill kill) const { return GetParam() % 3 == static_cast<int>(kill); }

    QStringList marksOfPostings()
    {
        QStringList marks;
        for (const Row& mark : store.rows("select DESCRICAO from CHAVEUNICA where DESCRICAO like 'NOTA EM CURSO %'"))
            marks << mark.trimmed("DESCRICAO");
        return marks;
    }

    /// How many objects of the kinds that a note's posting writes in the back office there are.
    QString backOfficeObjects()
    {
        QStringList counts;
        for (const char* table :
             {"ITEM", "DOCDEORIGEM", "COMPOSICAO", "REQUISICAO", "DETALHEREQUISICAO", "ATENDEREQUISICAO"})
            counts << QString{table} + " " +
                          QString::number(store.value(QString{"select count(*) from "} + table).integer());
        return counts.join(", ");
    }

    /// A note typed on its screen, then F6 and F7 in turn until the desk dies: in the middle of the posting or of the
    /// take-back, at its note's header or between two of its commits, or at any statement of either, as the seed
    /// says. Then the screen opens again at that desk.
    void killDuringTheNoteScreensKeys(NoteSide side)
    {
        if (!isChildProcess()) {
            seedPurchaseOrder601(store);
            seedServiceOrder1001(store);
        }
        const Audit audit{store};
        const QString before = backOfficeObjects();
        inDoomedProcess(store, [&](Desk& desk) {
            NoteScreenAtDesk screen{desk, side};
            FormDriver& note = screen.typeTheNote();
            const QString header = side == NoteSide::Entry ? "NFENTRACAD" : "NFSAIDACAD";
            // Where the key has begun to write, at its note's header, or one database has committed, or two.
            const auto killInTheKeysWork = [&desk, this](const QString& writingTheHeader) {
                const auto die = [] { std::raise(SIGKILL); };
                if (const int at = static_cast<int>(random() % 3); at == 0)
                    desk.wiretap.before(writingTheHeader, die);
                else
                    desk.wiretap.beforeCommit(1 + at, die);
            };
            if (killsAt(NoteKill::Posting))
                note.check([killInTheKeysWork, header] { killInTheKeysWork("insert into " + header); });
            else if (killsAt(NoteKill::Statement))
                // About as many as F6 and F7 send together.
                note.check([&] { killWithin(desk, side == NoteSide::Entry ? 140 : 60); });
            note.press(Qt::Key_F6);
            if (killsAt(NoteKill::TakeBack))
                note.check([killInTheKeysWork, header] { killInTheKeysWork("delete from " + header); });
            for (int round = 0; round < 20; ++round)
                note.press(Qt::Key_F7).press(Qt::Key_F6);
            screen.run();
            awaitDeath();
        });
        startAgain();
        // A mark names what a desk left in the middle of a posting, which the next opening of its screen puts right.
        const bool interrupted = !marksOfPostings().isEmpty();
        EXPECT_THAT(audit.findings(), IsEmpty());
        if (!killsAt(NoteKill::Statement)) {
            EXPECT_TRUE(interrupted) << "A desk killed in the middle of a posting leaves no mark";
        }

        // The person comes back to the screen at that desk, and is told how the note was left.
        Desk desk{store};
        NoteScreenAtDesk screen{desk, side};
        const std::string said = screen.reopen().join("\n").toStdString();
        const std::int64_t notes = screen.notes(store);
        SCOPED_TRACE(testing::Message{} << "notes on file: " << notes << ", told: " << said);
        ASSERT_TRUE(notes == 0 || notes == 1);
        EXPECT_EQ(screen.notes(store, true), notes) << "The note is on file unposted";
        if (!interrupted)
            EXPECT_THAT(said, IsEmpty());
        else if (notes == 1)
            EXPECT_THAT(said, HasSubstr("A nota está gravada, com tudo o que ela movimenta."));
        else
            EXPECT_THAT(said, HasSubstr("O que restava dela foi desfeito: a nota não está gravada."));
        // Nothing of a note that is not there is left in the back office.
        if (notes == 0) {
            EXPECT_EQ(backOfficeObjects(), before);
        }
        EXPECT_THAT(marksOfPostings(), IsEmpty());
        EXPECT_THAT(audit.findings(), IsEmpty());
    }

    /// What the next start finds and clears before anyone works, as the program's own start does.
    void startAgain()
    {
        removeAbandonedJobs(store.folder());
        expectIntactDatabases();
    }

    void expectIntactDatabases()
    {
        for (const char* name : {"hv", "kv", "kv01"}) {
            const Handle server = connectNamed(store.folder(), name).handle;
            ASSERT_TRUE(server) << name;
            const auto verdict = embedded::sqliteOf(*server).rows("pragma integrity_check");
            EXPECT_EQ(std::get<QString>(verdict.at(0).at(0)), "ok") << name;
        }
    }

    Store store;
    std::mt19937 random{static_cast<unsigned>(GetParam())};
};

TEST_P(KilledProcessTest, DuringSales)
{
    const Audit audit{store};
    inDoomedProcess(store, [&](Desk& desk) {
        Cashier cashier{desk};
        killWithin(desk, 400);
        sellSample(cashier, SaleKind::Counter);
        sellSample(cashier, SaleKind::Budget);
        for (int more = 0; more < 3; ++more)
            sellSample(cashier, SaleKind::Counter);
        awaitDeath();
    });
    startAgain();
    EXPECT_LE(audit.unfinishedSales(), 1);
    EXPECT_THAT(audit.findings(), IsEmpty());

    const Audit nextRun{store};
    Desk desk{store};
    Cashier cashier{desk};
    EXPECT_TRUE(sellSample(cashier, SaleKind::Counter).isComplete());
    EXPECT_TRUE(cashier.sellBudget(1003).confirm().isComplete());
    EXPECT_EQ(nextRun.completeSales(), 2);
    EXPECT_THAT(nextRun.findings(), IsEmpty());
}

TEST_P(KilledProcessTest, DuringAPriceSurvey)
{
    const auto survey = [](Desk& desk) { return createPriceSurveys(desk.ws, {{2025, 12, 31}}, [](const auto&) {}); };
    const Audit audit{store};
    inDoomedProcess(store, [&](Desk& desk) {
        killWithin(desk, 150);
        survey(desk);
        awaitDeath();
    });
    startAgain();

    Desk desk{store};
    EXPECT_NE(survey(desk), SurveyOutcome::Failed);
    const Decimal products = store.value("select count(*) from PRODUTOCAD").number();
    const Decimal types = store.value("select count(*) from TIPOPESQUISA_R where OID <> 7 and OID < 100000").number();
    EXPECT_EQ(store.value("select count(distinct CODIGOEXTERNO) from PESQUISA"), products);
    EXPECT_EQ(store.value("select count(*) from PESQUISA"), products);
    EXPECT_EQ(store.value("select count(*) from COMPOSICAO"), products * types);
    EXPECT_THAT(audit.findings(), IsEmpty());
}

TEST_P(KilledProcessTest, DuringTheBackOfficesWork)
{
    if (!isChildProcess())
        prepareBackOffice(store);
    const Audit audit{store, backOfficeProducts()};
    inDoomedProcess(store, [&](Desk& desk) {
        BackOffice office{desk};
        office.openReservedLine();
        killWithin(desk, 700);
        // Until it dies.
        for (;;) {
            for (const QString branch : {"01", "02"})
                for (const AssemblyStep step :
                     {AssemblyStep::Enter, AssemblyStep::Confirm, AssemblyStep::UndoConfirmation})
                    office.step(step, branch);
            office.deleteNote(office.rmaExit(), true);
            office.adjustmentEntry();
            office.deleteReservedLine();
            for (const QString branch : {"01", "02"})
                office.step(AssemblyStep::UndoEntry, branch);
        }
    });
    startAgain();
    EXPECT_THAT(audit.findings(), IsEmpty());

    // The next start takes each order on from where it stands, and deletes the line if it is still there.
    Desk desk{store};
    BackOffice office{desk};
    for (const QString branch : {"01", "02"})
        while (const std::optional<AssemblyStep> step = stepFrom(sitMonOf(store, branch), false))
            ASSERT_EQ(office.step(*step, branch), StepOutcome::Done) << branch.toStdString();
    office.openReservedLine();
    EXPECT_TRUE(office.deleteReservedLine() || desk.ws.areas["tmpIGrdOrc"].trimmed("codinterno").isEmpty());
    EXPECT_THAT(audit.findings(), IsEmpty());
}

TEST_P(KilledProcessTest, DuringAnEntryNotesPostingOrTakeBack)
{
    killDuringTheNoteScreensKeys(NoteSide::Entry);
}

TEST_P(KilledProcessTest, DuringAnExitNotesPostingOrTakeBack)
{
    killDuringTheNoteScreensKeys(NoteSide::Exit);
}

/// The allocation screen allocates a note and removes its allocation over and over until the desk dies, at any
/// statement. Each movement is written with its facts, or not at all; at the next start the person removes what the
/// note keeps and allocates it again, and the note is allocated once, whole.
TEST_P(KilledProcessTest, DuringAnAllocationOrItsRemoval)
{
    if (!isChildProcess()) {
        store.run("insert into DOCDEORIGEM (OID) values (95100)");
        store.run("insert into NFSAIDACAD (NUMORD, FILIAL, NUMNOTA, TPO, CONDPAG, OIDDOCDEORIGEM, VALCONTAB, DTEMIS,"
                  " ATUALIZ) values (9101, '01', '001001', '201', 50501, 95100, 150.35, '20250310', 1)");
    }
    const auto allocateAndRemove = [](Desk& desk, int rounds) {
        desk.prompts.allow("");
        desk.prompts.allow("Excluir o rateio gravado", Answer::Yes);
        FormDriver user;
        user.expectForm("Rateio Gerencial da Nota");
        for (int round = 0; round < rounds; ++round)
            user.click("Número de Ordem:")
                .press(Qt::CTRL | Qt::Key_A)
                .type("9101\t")
                .press(Qt::Key_F8)
                .press(Qt::Key_F6);
        user.press(Qt::Key_Escape);
        allocationHost(desk.ws, {});
    };
    const Audit audit{store};
    inDoomedProcess(store, [&](Desk& desk) {
        // Just before a movement's fact or the removal of a movement, as far into the run as the seed says, or at any
        // statement.
        const auto dieAtTheNth = [&desk](const QString& text, int nth) {
            const auto next = [&desk, text](auto& self, int left) -> void {
                desk.wiretap.before(text, [&desk, self, left] {
                    if (left == 0)
                        std::raise(SIGKILL);
                    self(self, left - 1);
                });
            };
            next(next, nth);
        };
        if (const int nth = static_cast<int>(random() % 5); GetParam() % 3 == 0)
            dieAtTheNth("insert into FATOGERENCIAL", nth);
        else if (GetParam() % 3 == 1)
            dieAtTheNth("insert into EXCLUIDO", nth);
        else
            killWithin(desk, 120);
        allocateAndRemove(desk, 40);
        awaitDeath();
    });
    startAgain();
    EXPECT_THAT(audit.findings(), IsEmpty());

    Desk desk{store};
    allocateAndRemove(desk, 1);
    const Cursor allocated = store.rows(
        "select count(*) as MOVEMENTS, sum(VALOR) as ALLOCATED from MOVIMENTOGERENCIAL where RORIGEM = 95100");
    EXPECT_EQ(allocated.integer("MOVEMENTS"), 1);
    EXPECT_EQ(allocated.number("ALLOCATED"), *Decimal::parse(QString{"150.35"}));
    EXPECT_THAT(audit.findings(), IsEmpty());
}

/// Barcode labels of a quote in both of its printers' languages, each to its working file and then to its port, over
/// and over until the desk dies: at a moment as far into the run as the seed says, within the first three outputs.
/// A label printer reads the file as it stands, so it is the last output whole, or not there at all.
TEST_P(KilledProcessTest, DuringALabelOutput)
{
    QStringList numbers;
    for (int number = 1; number <= 4000; ++number)
        numbers << QString{"SN%1"}.arg(number, 5, 10, QChar{'0'});
    const auto print = [&numbers](Desk& desk) {
        fGerarEtiqueta(desk.ws, QString{"Orçamento"}, "ELTRON", numbers);
        fGerarEtiqueta(desk.ws, QString{"Orçamento"}, "ARGOX", numbers);
    };
    if (!isChildProcess()) {
        store.setParameter("QUANT_ETIQUETA_CODIGO_BARRA", 3);
        QDir{}.mkpath(spoolFolder(store.folder(), "LPT1"));
    }
    const Audit audit{store};
    inDoomedProcess(store, [&](Desk& desk) {
        const auto start = std::chrono::steady_clock::now();
        print(desk);
        const auto once = std::chrono::steady_clock::now() - start;
        const auto moment = once * static_cast<int>(random() % 2000) / 1000;
        std::thread{[moment] {
            std::this_thread::sleep_for(moment);
            std::raise(SIGKILL);
        }}.detach();
        for (;;)
            print(desk);
    });
    startAgain();
    EXPECT_THAT(audit.findings(), IsEmpty());
    const QDir folder{store.folder()};
    const struct {
        const char* name;
        QByteArray whole;
    } files[]{{"ArqEtiq.tmp", eltronLabels(numbers, 3)}, {"EtqArgox.tmp", argoxLabels(numbers)}};
    for (const auto& [name, whole] : files) {
        QFile file{folder.filePath(name)};
        EXPECT_TRUE(!file.exists() || (file.open(QFile::ReadOnly) && file.readAll() == whole)) << name;
    }
    EXPECT_THAT(folder.entryList({"*.tmp.*"}, QDir::Files | QDir::Hidden), IsEmpty());

    Desk desk{store};
    print(desk);
    EXPECT_THAT(audit.findings(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, KilledProcessTest, testing::Range(0, sweepSize(3, 40)),
                         [](const testing::TestParamInfo<int>& seed) { return "Seed" + std::to_string(seed.param); });

} // namespace
} // namespace korvel::test
