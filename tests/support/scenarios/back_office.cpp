/*
 * Runs the back office's programs in two ways: as one seeded run of two desks in turn, and as four
 * desks at work at once in processes of their own. Both go through `BackOffice`, which sets up a
 * desk's areas or types on its screens before a program is called. SITMON in the store decides
 * which assembly step comes next, so each round starts from what the desks before it left.
 * `runBackOffice` relies on a store that `prepareBackOffice` has been through; the four-desk run
 * prepares its own and compares what the desks report with the rows on file.
 */
#include "support/scenarios/back_office.h"

#include "datalayer/format/formatting.h"
#include "datalayer/services/identifiers.h"
#include "framework/protocol/keyboard.h"
#include "sales/quotes/quote_grid.h"
#include "standins/notes/entry_note_screen.h"
#include "standins/notes/exit_note_screen.h"
#include "stock/notes/assembly_notes.h"
#include "stock/notes/deposit_notes.h"
#include "stock/notes/note_undo.h"
#include "support/forms/form_driver.h"
#include "support/notes/note_context.h"
#include "support/store/processes.h"

#include <QRegularExpression>

#include <random>

namespace korvel::test {
namespace {

// Once the store is prepared, `kitOrder` exists at both branches, while `lotOrder` is used at
// branch 01 alone.
constexpr std::int64_t kitOrder = 1005, lotOrder = 1006;
constexpr Oid helena = 50131, otherEntry = 50407, otherExit = 50404, customerInSaoPaulo = 50103;

/// The quote form, as far as its item grid's F4 needs it.
struct QuoteScreen : QuoteForm {
    // The overrides do nothing or give a fixed answer, so what `DelProduto` changes shows in the
    // cursors and the store alone.
    void cmdaddProduto() override {}
    void refreshItems(bool) override {}
    void calcdesconto() override {}
    void calctotalgeral() override {}
    void createcondpag(bool) override {}
    std::int64_t geraordemitemempenho(bool) override { return 0; }
    QString activeColumn() const override { return "colfqtd"; }
    void showCode(const QString&) override {}
    void validateCode() override {}
};

// One row for each step. The function and its `opcao` go together: `BackOffice::step` passes the
// number to the function of the same row, so a change to one has to fit the other.
const struct {
    AssemblyStep step;
    StepOutcome (*run)(Workstation&, const AssemblyRun&);
    int opcao;
    const char* name;
} steps[]{
    {AssemblyStep::Enter, ConfirmarMontagen, NMONTAGEM_ESTOQUE, "entry"},
    {AssemblyStep::Confirm, EfetivarMontagen, NMONTAGEM_EFETIVAR_APROVAR_TECLAB, "confirmation"},
    {AssemblyStep::UndoConfirmation, DesfazerConfirmacao, NMONTAGEM_ESTOONAR_CONFIMACAO, "undone confirmation"},
    {AssemblyStep::UndoEntry, DesfazerMontagen, NMONTAGEM_ESTORNAR_MONTAGEM, "undone entry"},
};

// Every `AssemblyStep` needs its row in `steps`, because the result of the search is dereferenced
// as it is. The reference stays good for the whole run, as the table is static.
const auto& lookOf(AssemblyStep step)
{
    return *std::ranges::find(steps, step, &std::ranges::range_value_t<decltype(steps)>::step);
}

} // namespace

void prepareBackOffice(Store& store)
{
    // These 50 match the quantity that the line of order 1006 holds by lot, so the stock row and
    // the lots tell the same reservation.
    store.run("update ITEMFILEST set QTDERESERV = 50 where CODPRO = '00028' and FILIAL = '01'");
    // One list serves both the insert and the select, so the columns can't get out of step. SITMON
    // is among them: the order at branch 02 starts in the same situation as the one at branch 01.
    const QString copied = "NUMPED, CODCLIE, TPO, CODVEND, RFORMADEPAGAR, DTPEDIDO, DTVALIDADE, MOEDCOR, TIPOFRETE,"
                           " RESERVACONJUNTO, RAZAOCLI, CGCCLI, SITVEN, VALPED, TEMCONJUNTO, SITMON";
    store.run({"insert into PEDICLICAD (FILIAL, " + copied + ") select '02', " + copied +
                   " from PEDICLICAD where FILIAL = '01' and NUMPED = ?",
               kitOrder});
    // ITEM is left out of the copied columns, so the new line doesn't take over the number of the
    // line at branch 01.
    const QString items = "NUMPED, CODPRO, DV, UNID, QUANT, PRECO, PRECONF, TIPOENTR, NUMCARGA, RESERVA";
    store.run({"insert into ITEMCLICAD (FILIAL, " + items + ") select '02', " + items +
                   " from ITEMCLICAD where FILIAL = '01' and NUMPED = ?",
               kitOrder});
    // Has to follow the insert of the items, since it looks up the number of the new line with
    // max(ITEM). The first parameter belongs to that inner select, the second to the rows being
    // copied.
    store.run({"insert into RESERVAITEMCONJUNTO (FILIAL, NUMPED, ITEM, CODPRO, CODPROCONJ, QUANTCONJ, NAOMONTA)"
               " select '02', NUMPED, (select max(i.ITEM) from ITEMCLICAD i where i.FILIAL = '02' and i.NUMPED = ?),"
               " CODPRO, CODPROCONJ, QUANTCONJ, NAOMONTA from RESERVAITEMCONJUNTO where FILIAL = '01' and NUMPED = ?",
               kitOrder, kitOrder});
}

// A product that a new operation moves has to be added here, or the audit of the four-desk run
// won't look at it.
QStringList backOfficeProducts()
{
    return {"00011", "00028", "00031", "00032", "00033", "00034", "00035", "00036", "00037"};
}

// GoogleTest finds this overload by the type's namespace, so a failure names a step as "undone
// entry" and not by its number.
void PrintTo(AssemblyStep step, std::ostream* out)
{
    *out << lookOf(step).name;
}

// The cycle runs from "0" through "1" to "2" and back. At "1" both ways are open: forward gives
// `Confirm`, backward `UndoEntry`. At "0" nothing can be undone and at "2" nothing is left to do,
// so those ways give none. The `std::optional` around one arm is needed there because a step and
// `std::nullopt` have no common type.
std::optional<AssemblyStep> stepFrom(const QString& sitMon, bool forward)
{
    if (sitMon == "0")
        return forward ? std::optional{AssemblyStep::Enter} : std::nullopt;
    if (sitMon == "1")
        return forward ? AssemblyStep::Confirm : AssemblyStep::UndoEntry;
    if (sitMon == "2")
        return forward ? std::nullopt : std::optional{AssemblyStep::UndoConfirmation};
    return {};
}

QString sitMonOf(Store& store, const QString& branch, std::int64_t order)
{
    return store.value({"select SITMON from PEDICLICAD where FILIAL = ? and NUMPED = ?", branch, order}).text();
}

// The prompt is allowed here for every desk that gets an office. `standOn` comes last, as it looks
// for its row in the `Filiais` area opened just before it.
BackOffice::BackOffice(Desk& desk) : desk{desk}, itemTemplate_{emptyCursorOf(desk.ws, desk.ws.nhEmpresa, "ITNFENTCAD")}
{
    desk.prompts.allow("Confirma montagem?", Answer::Yes);
    desk.ws.areas.open("Filiais", query(desk.ws, desk.ws.nhHv, "select FILIAL as Filial, OID from FILIALCAD"));
    standOn("01");
}

void BackOffice::standOn(const QString& branch)
{
    desk.ws.areas["Filiais"].locate([&](const Record& row) { return row.trimmed("Filial") == branch; });
}

StepOutcome BackOffice::step(AssemblyStep step, const QString& branch, bool reserveKits)
{
    // The branch given here is that of the order. The branch that `Filiais` stands on is set apart
    // from it with `standOn`, so a desk can stand on 01 and work on the order of 02.
    const auto& look = lookOf(step);
    return look.run(desk.ws, {.orders = {{branch, kitOrder, "00001", "00001"}},
                              .opcao = look.opcao,
                              .employee = helena,
                              .nReservaAcabado = reserveKits ? 1 : 0});
}

namespace {

std::int64_t otherNote(Workstation& ws, Cursor items, OtherNoteMode mode, bool isExit, int quantity)
{
    // The price has three decimals on purpose of the sums: two pieces make 20.01 exactly, but one
    // piece makes 10.005, which is no whole number of cents.
    ws.areas.open("AuxItens", std::move(items))
        .append({{"CODPRO", "00011"}, {"ITEM", "00001"}, {"FILIAL", "01"}, {"QUANT", quantity}, {"PRECO", 10.005_d}});
    // The same customer is the party of the entry and of the exit; only the type differs. The
    // note's number is drawn before the program is called and handed to it in `cNumOrd`.
    const OtherNote note{.mode = mode,
                         .mFilial = "01",
                         .type = isExit ? otherExit : otherEntry,
                         .party = customerInSaoPaulo,
                         .date = ws.program.mDataProc,
                         .cNumOrd = fObterNovoNumOrd(ws)};
    return isExit ? GerarNFOutrasSai(ws, {note}).numOrd : GerarNFOutrasEnt(ws, {note}).numOrd;
}

} // namespace

std::int64_t BackOffice::rmaExit()
{
    return otherNote(desk.ws, itemTemplate_, OtherNoteMode::Rma, true, 2);
}

std::int64_t BackOffice::adjustmentEntry()
{
    return otherNote(desk.ws, itemTemplate_, OtherNoteMode::Adjustment, false, 1);
}

void BackOffice::deleteNote(std::int64_t numOrd, bool isExit)
{
    // The branch is fixed because `otherNote` writes its notes at branch 01 only.
    fExcluirNotaFiscal(desk.ws, isExit ? Flow::Exit : Flow::Entry, "01", numOrd);
}

void BackOffice::openReservedLine()
{
    Workstation& ws = desk.ws;
    // The line's number, product and quantity come from the stored item, so the grid row built
    // below fits whatever the store holds for the order.
    const Cursor item = query(ws, ws.nhEmpresa,
                              {"select ITEM, CODPRO, QUANT from ITEMCLICAD where FILIAL = '01' and NUMPED = ?"
                               " and RESERVA = 'S'",
                               lotOrder});
    Cursor& lines =
        ws.areas.open("tmpIGrdOrc", Cursor{Columns{Column::text("codinterno", 16), Column::number("numite", 10),
                                                   Column::number("qtd", 13, 3), Column::text("tpentrega", 1),
                                                   Column::number("qtdant", 13, 3), Column::text("filretant", 2),
                                                   Column::text("flagmostrant", 1), Column::number("numserv", 5),
                                                   Column::number("prodrelac", 5), Column::text("pendente", 1)}});
    // `qtd` and `qtdant` get the same stored quantity, as on a line that the user has not changed
    // since the quote was opened.
    lines.append({{"codinterno", item.text("CODPRO")},
                  {"numite", item["ITEM"]},
                  {"qtd", item["QUANT"]},
                  {"tpentrega", "C"},
                  {"qtdant", item["QUANT"]}});
    Cursor& screen = ws.areas.open("CurReservaLote",
                                   query(ws, ws.nhEmpresa, {"select * from RESERVALOTE where NUMPED = ?", lotOrder}));
    // The two columns exist on the screen only and are not part of RESERVALOTE. Each lot starts
    // with its stored quantity as the reserved one.
    screen.addColumns({Column::number("QTDERESERVADA", 15, 3), Column::logical("REFAZERRESERVA")});
    for (screen.goTop(); !screen.atEnd(); screen.skip())
        screen.set("QTDERESERVADA", screen["QUANT"]);
}

bool BackOffice::deleteReservedLine()
{
    // Needs `openReservedLine` on the same desk first, since it takes the grid's area as it finds
    // it.
    Workstation& ws = desk.ws;
    Cursor& lines = ws.areas["tmpIGrdOrc"];
    // The user works at the other branch, in a company that names products by their code, as the line does: the
    // stored reservation is found by it, and the lots too.
    const QString userBranch = std::exchange(ws.branch.mFilUsua, "02");
    const QString key = std::exchange(ws.company.mChaveMovimFl, "C");
    QuoteScreen form;
    // Together these three present the form as that of a stored quote, order 1006 of branch 01,
    // while the user's own branch is 02.
    form.isnew = false;
    form.cFilAnt = "01";
    form.nNumPed = lotOrder;
    lines.goTop();
    DelProduto(ws, form);
    // Both settings go back to what the desk had, as its later operations read the same
    // workstation.
    ws.branch.mFilUsua = userBranch;
    ws.company.mChaveMovimFl = key;
    // `form` ends with this call, so F4 is cleared and can't reach a form that is gone.
    ws.component<Keyboard>().setHotKey(Qt::Key_F4, {});
    // The deletion counts as done in either shape: no row left to see, or a row whose product code
    // is blank.
    return lines.visibleCount() == 0 || lines.trimmed("codinterno").isEmpty();
}

namespace {

using NoteProgram = void (*)(Workstation&, const OutsidePrograms::Arguments&);

/// Types the note's number last on the note typed so far, posts the note and takes it back when asked, on the screen
/// of the program. The internal number that the note stays posted under, or 0 when the screen refused it or took it
/// back.
std::int64_t postTyped(Desk& desk, FormDriver& note, const QString& number, bool takeBack, NoteProgram program,
                       const QString& headers)
{
    // The steps below are only lined up; they play once `program` opens the screen at the end. The
    // checks share this variable by reference, so `onFile` counts the rows of the number known at
    // that moment, not of the 0 it starts with.
    std::int64_t numOrd = 0;
    const auto told = [&desk](const QString& text) {
        return std::ranges::any_of(desk.prompts.shown,
                                   [&](const MessageBox& box) { return box.text.startsWith(text); });
    };
    const auto onFile = [&] {
        return query(desk.ws, desk.ws.nhEmpresa, {"select count(*) as N from " + headers + " where NUMORD = ?", numOrd})
            .integer("N");
    };
    // Selecting all first makes the typed number replace the one in the field. The messages are
    // cleared just before F6, so those looked at afterwards come from this posting and not from an
    // earlier note.
    note.click("Nota")
        .press(Qt::CTRL | Qt::Key_A)
        .type(number + "\n")
        .check([&] { desk.prompts.shown.clear(); })
        .press(Qt::Key_F6)
        .check([&] {
            if (told("Nota gravada.")) {
                numOrd = note.field("Ordem").value().number().toInteger();
                EXPECT_EQ(onFile(), 1) << "the note told posted is not on file";
            } else {
                // The message bears the number padded to six digits: "900" is looked for as "A
                // nota 000900".
                const QString named = "A nota " + number.rightJustified(6, '0');
                EXPECT_TRUE(told(named + " já está gravada") || told(named + " está sendo gravada em outra estação"))
                    << "the note " << number.toStdString() << " was neither posted nor refused as another's";
            }
        });
    // F7 is pressed after a refusal too. `numOrd` is 0 then, so there is no row to look for, and
    // the result stays 0.
    if (takeBack)
        note.press(Qt::Key_F7).check([&] {
            if (numOrd != 0) {
                EXPECT_EQ(onFile(), 0) << "the note taken back is still on file";
            }
            numOrd = 0;
        });
    // Leaving a note that was refused may bring the question "Abandonar a nota digitada?", which
    // the desks of both runs allow with Yes.
    note.press(Qt::Key_Escape);
    program(desk.ws, {});
    return numOrd;
}

} // namespace

std::int64_t BackOffice::postEntryNote(const QString& number, bool takeBack)
{
    // `user` holds the keys until the screen plays them, so it has to outlive the call of
    // `postTyped`, which opens the screen.
    FormDriver user;
    FormDriver& note = user.expectForm("Nota Fiscal de Entrada")
                           .click("Fornecedor")
                           .press(Qt::CTRL | Qt::Key_A)
                           .type("50201\n")
                           .click("Pedido")
                           .press(Qt::CTRL | Qt::Key_A)
                           // The header asks for a number at once: one that no note takes stands in for it.
                           .type("7\n999999\n")
                           .click("Código")
                           .type("11\nSC\n1\n30\n")
                           .press(Qt::Key_F5);
    return postTyped(desk, note, number, takeBack, KorwEntr, "NFENTRACAD");
}

std::int64_t BackOffice::postExitNote(const QString& number, bool takeBack)
{
    // The customer's name is awaited before the typing goes on, so a code that finds someone else
    // fails here and not later at the posting.
    FormDriver user;
    FormDriver& note = user.expectForm("Nota Fiscal de Saída")
                           .click("Cliente")
                           .press(Qt::CTRL | Qt::Key_A)
                           .type("50102\n")
                           .expectText("Construtora Serra Azul Ltda")
                           .click("Vendedor")
                           .press(Qt::CTRL | Qt::Key_A)
                           .type("1\n")
                           .click("Código")
                           .type("11\nSC\n1\n")
                           .press(Qt::Key_F5);
    return postTyped(desk, note, number, takeBack, KorwSaid, "NFSAIDACAD");
}

namespace {

const QStringList branches{"01", "02"};

class Dice {
public:
    explicit Dice(int seed) : random_{static_cast<unsigned>(seed)} {}

    // Both ends can come up: between(0, 11) takes the remainder by 12, so a draw of 25 gives 1.
    // `most` must not be below `least`, which means that `oneOf` needs a list with something in
    // it. The standard fixes the sequence of `std::mt19937`, and the plain remainder keeps the
    // results equal across libraries, which `std::uniform_int_distribution` doesn't promise.
    int between(int least, int most) { return least + static_cast<int>(random_() % (most - least + 1)); }
    bool oneIn(int chances) { return between(1, chances) == 1; }
    QString oneOf(const QStringList& choices) { return choices[between(0, static_cast<int>(choices.size()) - 1)]; }

private:
    std::mt19937 random_;
};

/// Two desks of the back office share the work on the orders of both branches, each with its branch list standing
/// on either branch. What the run wrote is audited as it goes, and at the end.
class RandomBackOffice {
public:
    explicit RandomBackOffice(Store& store) : store_{store}
    {
        for (Desk& desk : desks_) {
            desk.prompts.allow("Foi ultrapassado o valor máximo de 9 estornos !");
            desk.prompts.allow("Nota gravada.");
            desk.prompts.allow("Abandonar a nota digitada?", Answer::Yes);
            prepareNoteContext(desk.ws);
        }
    }

    void operate(Dice& dice)
    {
        // The draws come in a fixed order, and each one moves the sequence on. A draw added or
        // taken out anywhere changes all that follows for the same seed.
        BackOffice& office = offices_[dice.between(0, 1)];
        office.standOn(dice.oneOf(branches));
        // Values 4 to 9 go to the assembly, so it gets half of the operations. Value 3 joins them
        // once the reserved line is deleted, as there is only one such line in the store.
        switch (dice.between(0, 11)) {
        case 10: return screenNote(office, dice, true);
        case 11: return screenNote(office, dice, false);
        case 0: return stockNote(office, office.rmaExit(), true);
        case 1: return stockNote(office, office.adjustmentEntry(), false);
        case 2: return deleteNote(office, dice);
        case 3:
            if (!lineDeleted_) {
                office.openReservedLine();
                lineDeleted_ = office.deleteReservedLine();
                EXPECT_TRUE(lineDeleted_);
                return;
            }
            [[fallthrough]];
        default: return assemble(office, dice);
        }
    }

private:
    void assemble(BackOffice& office, Dice& dice)
    {
        const QString branch = dice.oneOf(branches);
        const QString sitMon = sitMonOf(store_, branch);
        const bool forward = dice.oneIn(2);
        // When the situation has no step in the drawn direction, the other one is taken: at "2"
        // with `forward` true, the order gets its confirmation undone. None is left only when the
        // situation is not one of the cycle's.
        const std::optional<AssemblyStep> step =
            stepFrom(sitMon, forward) ? stepFrom(sitMon, forward) : stepFrom(sitMon, !forward);
        if (!step)
            return;
        const StepOutcome outcome = office.step(*step, branch, dice.oneIn(2));
        // An order whose ninth entry or confirmation is there can no longer be undone.
        EXPECT_TRUE(outcome == StepOutcome::Done ||
                    (outcome == StepOutcome::Stopped &&
                     (*step == AssemblyStep::UndoEntry || *step == AssemblyStep::UndoConfirmation)))
            << branch.toStdString();
    }

    /// An entry or an exit note typed and posted on its screen under a number of its own, and taken back with F7
    /// at random.
    void screenNote(BackOffice& office, Dice& dice, bool isEntry)
    {
        // The counters belong to the run and not to a desk, so the first entry is 5001 and the
        // first exit 6001 whichever desk types them. No number comes up twice, so a refusal is an
        // error here.
        const QString number = QString::number(isEntry ? 5000 + ++entries_ : 6000 + ++exits_);
        const bool takeBack = dice.oneIn(3);
        const std::int64_t numOrd =
            isEntry ? office.postEntryNote(number, takeBack) : office.postExitNote(number, takeBack);
        EXPECT_EQ(numOrd > 0, !takeBack) << (isEntry ? "entry " : "exit ") << number.toStdString();
    }

    void stockNote(BackOffice&, std::int64_t numOrd, bool isExit)
    {
        EXPECT_GT(numOrd, 0);
        // The list is common to both desks, so one may delete a note that the other wrote.
        notes_.push_back({numOrd, isExit});
    }

    void deleteNote(BackOffice& office, Dice& dice)
    {
        if (notes_.empty())
            return;
        const auto note = notes_.begin() + dice.between(0, static_cast<int>(notes_.size()) - 1);
        office.deleteNote(note->first, note->second);
        // Taken off the list, so that no later operation picks the same note again.
        notes_.erase(note);
    }

    Store& store_;
    // Has to stand before `offices_`: each office keeps a reference to its desk and already uses
    // it while it is being built.
    std::array<Desk, 2> desks_{Desk{store_}, Desk{store_}};
    std::array<BackOffice, 2> offices_{BackOffice{desks_[0]}, BackOffice{desks_[1]}};
    std::vector<std::pair<std::int64_t, bool>> notes_;
    bool lineDeleted_ = false;
    int entries_ = 0;
    int exits_ = 0;
};

} // namespace

void runBackOffice(Store& store, int seed, int operations, const std::function<void(int done)>& check)
{
    RandomBackOffice run{store};
    Dice dice{seed};
    // Stops at the first failure, so the store stays as the failing operation left it. With 120
    // operations `check` is called at 50 and 100; the last 20 are left to the caller.
    for (int operation = 1; operation <= operations && !testing::Test::HasFailure(); ++operation) {
        run.operate(dice);
        if (check && operation % 50 == 0)
            check(operation);
    }
}

namespace {

constexpr int busyDesks = 4;

/// The numbers that the desks' entry and exit notes go for in a round, which no note of the demo has.
QString entryNumber(int round)
{
    return QString::number(900 + round);
}

QString exitNumber(int round)
{
    return QString::number(800 + round);
}

/// Every desk takes both orders through their cycle at once, and posts RMA and adjustment notes of the same product
/// between the steps, and entry and exit notes of it on their screens under the round's numbers, which every desk
/// goes for; some of those it takes back. A desk that comes too late for a step or a number is told so; any other
/// message fails the test. Gives "done 01" for each step done at a branch, and "E numOrd number" or "S numOrd number"
/// for each note that stays posted.
QStringList workADayAtTheBackOffice(Desk& desk, int number, int rounds)
{
    desk.prompts.allow("Outra estação já processou o orçamento 1005.");
    desk.prompts.allow("Foi ultrapassado o valor máximo de 9 estornos !");
    desk.prompts.allow("Nota gravada.");
    desk.prompts.allow("já está gravada, na ordem");
    desk.prompts.allow("está sendo gravada em outra estação.");
    desk.prompts.allow("A nota não foi gravada.");
    desk.prompts.allow("Abandonar a nota digitada?", Answer::Yes);
    // Each desk is a station of its own, as the marks of its postings tell.
    desk.ws.session.sEstacao = "MESA" + QString::number(number + 1);
    prepareNoteContext(desk.ws);
    BackOffice office{desk};
    QStringList done;
    for (int round = 0; round < rounds; ++round) {
        for (const QString branch : {"01", "02"}) {
            // Desks and rounds are mixed by their sum, so neighbours differ: in round 0 desks 0
            // and 2 stand on branch 01, and desks 0 and 3 try to go backward while 1 and 2 go
            // forward.
            office.standOn((number + round) % 2 == 0 ? "01" : "02");
            const bool forward = (number + round) % 3 != 0;
            const QString sitMon =
                query(desk.ws, desk.ws.nhEmpresa,
                      {"select SITMON from PEDICLICAD where FILIAL = ? and NUMPED = ?", branch, kitOrder})
                    .trimmed("SITMON");
            const std::optional<AssemblyStep> step =
                stepFrom(sitMon, forward) ? stepFrom(sitMon, forward) : stepFrom(sitMon, !forward);
            // Another desk may have taken the step since SITMON was read. The outcome is not
            // `Done` then, and nothing is noted.
            if (step && office.step(*step, branch, number % 2 == 0) == StepOutcome::Done)
                done << "done " + branch;
        }
        EXPECT_GT(office.rmaExit(), 0);
        EXPECT_GT(office.adjustmentEntry(), 0);
        office.standOn("01");
        // Exactly one of the four desks takes its entry back in a round: desk 0 in round 0, desk 3
        // in round 1. Exits are taken back by the odd desks, except the one that takes back its
        // entry.
        const bool takeBack = (number + round) % 4 == 0;
        // A 0 stands for a number lost to another desk as well as for a note taken back, and
        // neither belongs in the list.
        if (const std::int64_t numOrd = office.postEntryNote(entryNumber(round), takeBack))
            done << QString{"E %1 %2"}.arg(numOrd).arg(entryNumber(round));
        if (const std::int64_t numOrd = office.postExitNote(exitNumber(round), !takeBack && number % 2 == 1))
            done << QString{"S %1 %2"}.arg(numOrd).arg(exitNumber(round));
    }
    return done;
}

} // namespace

void workTheBackOfficeAtFourDesks(Store& store, int rounds)
{
    const auto work = [rounds](Desk& desk, int number) { return workADayAtTheBackOffice(desk, number, rounds); };
    // A desk's process goes straight to its work, on its parent's store, which is ready already.
    if (isChildProcess())
        inProcesses(store, busyDesks, work);

    prepareBackOffice(store);
    // Made after the preparation, so the rows written there by hand are already in the store, and
    // before any desk starts.
    const Audit audit{store, backOfficeProducts()};
    const QStringList done = inProcesses(store, busyDesks, work);

    EXPECT_FALSE(done.filter("done ").isEmpty());
    // Each desk writes one RMA exit a round, with a single line: three rounds give 12.
    EXPECT_EQ(store.value("select count(*) from ITNFSAICAD where MESCOMPRA = 1").integer(), busyDesks * rounds);
    // The notes on file under the numbers that the desks went for are those that a desk was told it posted.
    QStringList posted;
    // NUMNOTA is text, so the bounds are padded to its six digits to compare in the order of the
    // numbers: three rounds ask for "000900" to "000902" among the entries. `leadingInteger` drops
    // the zeros again, which gives "E numOrd 900" just as the desks write it.
    for (const auto& [kind, headers, first] : {std::tuple{"E", "NFENTRACAD", 900}, {"S", "NFSAIDACAD", 800}})
        for (const Row& note : store.rows({QString{"select NUMORD, NUMNOTA from %1 where NUMNOTA between ? and ?"
                                                   " order by NUMORD"}
                                               .arg(headers),
                                           StrZero(first, 6), StrZero(first + rounds - 1, 6)}))
            posted
                << QString{"%1 %2 %3"}.arg(kind).arg(note.integer("NUMORD")).arg(leadingInteger(note.text("NUMNOTA")));
    QStringList told = done.filter(QRegularExpression{"^[ES] "});
    // The desks finish in no fixed order, so both lists are sorted the same way. Repeated entries
    // stay in, so a note told or stored twice shows as a difference.
    std::ranges::sort(told);
    std::ranges::sort(posted);
    EXPECT_EQ(posted, told);
    // Two empty lists would be equal as well.
    EXPECT_FALSE(told.isEmpty());
    EXPECT_THAT(audit.findings(), testing::IsEmpty());
}

} // namespace korvel::test
