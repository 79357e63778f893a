/*
 * Takes an order of kits through assembly and back, and checks that each step leaves the order,
 * its notes and the stock in agreement. The entry moves SITMON from 0 to 1 and the confirmation
 * from 1 to 2; the two undo steps go back in reverse order, so a test has to run the earlier steps
 * before a later one. Each step writes one note, read back through notes(), and changes stock,
 * read through moves() since the last forgetMoves(). Wiretap hooks make a chosen statement fail,
 * or let a second desk act in the middle of a step. The last tests cover the list from which the
 * orders are picked.
 */
#include "stock/kits/assembly_list.h"
#include "stock/kits/assembly_steps.h"
#include "stock/notes/assembly_notes.h"
#include "stock/stock_test.h"

namespace korvel::test {
namespace {

// Order 1005 of lot 101 holds two of the kit 00037: 00031, 00032, the loose seat 00033, and the sub-kit 00036 of
// 00034 and two 00035. It waits in the lot (SITMON "0").
constexpr std::int64_t lot = 101, order = 1005;
// The employee that each run names. The confirmation writes this number to OIDFUNC; after the
// entry alone, or once the confirmation is undone, the column reads 7.
constexpr Oid helena = 50131;

class AssemblyStepsTest : public StockTest {
protected:
    // A standing Yes to the entry's question, so that most tests need not mention it. A test that
    // wants a No, or wants to see the question asked, expects it on top of this.
    AssemblyStepsTest() { prompts.allow("Confirma montagem?", Answer::Yes); }

    // Builds the request that the four steps share. Unless told otherwise it holds order 1005
    // alone and asks for the finished kit to be reserved; tests change the fields afterwards when
    // they need another case.
    AssemblyRun runOf(int opcao, const std::vector<std::int64_t>& numbers = {order})
    {
        AssemblyRun run{.opcao = opcao, .employee = helena, .nReservaAcabado = 1};
        for (const std::int64_t number : numbers)
            run.orders.push_back({"01", number, "00001", "00001"});
        return run;
    }

    // Lists the order's notes as direction and series, S for exit and E for entry. A note carries
    // the order's number padded to six digits, hence '001005'. The result is sorted as text, so
    // entries come before exits whatever the order in which they were written.
    QStringList notes()
    {
        return select("select 'S ' + SERIE from NFSAIDACAD where NUMNOTA = '001005'"
                      " union all select 'E ' + SERIE from NFENTRACAD where NUMNOTA = '001005' order by 1");
    }
    QString sitMon() { return store.value({"select SITMON from PEDICLICAD where NUMPED = ?", order}).text(); }
    // A sum over no rows is null in SQL; coalesce turns it into 0 so that it can be compared.
    Decimal lotBalance() { return store.value("select coalesce(sum(QUANT), 0) from SAIDALOTE").number(); }

    /// Another order of the lot, in assembly, with no kit structure of its own.
    void addOrder(std::int64_t number)
    {
        store.run({"insert into PEDICLICAD (FILIAL, NUMPED, CODVEND, SITVEN, SITMON, TEMCONJUNTO)"
                   " values ('01', ?, '00001', '1', '1', 1)",
                   number});
        store.run({"insert into LOTEMONTAGEM (LOTE, NUMPED) values (?, ?)", lot, number});
    }
};

// Walks 0, 1, 2, 1, 0 and looks at the whole trace. The moves are not forgotten on the way, so
// their being empty at the end means that each step was cancelled exactly by its opposite, not
// that nothing moved.
TEST_F(AssemblyStepsTest, TheWholeCycleLeavesItsFourNotesAndStockAsItWas)
{
    const Decimal lots = lotBalance();
    ASSERT_EQ(ConfirmarMontagen(ws, runOf(NMONTAGEM_ESTOQUE)), StepOutcome::Done);
    EXPECT_EQ(sitMon(), "1");
    EXPECT_THAT(select("select FILIAL, NUMPED, DTHORAINI, DTHORAFIM, CODGER, CODVEND, OIDFUNC from CONJCABCAD"),
                ElementsAre("01|1005|10/03/25|NULL|00001|00001|7"));
    // Asked for again as a date with its time, because the text above shows the day alone.
    EXPECT_EQ(store.value("select DTHORAINI from CONJCABCAD"), (DateTime{{2025, 3, 10}, 14, 5, 9}));

    ASSERT_EQ(EfetivarMontagen(ws, runOf(NMONTAGEM_EFETIVAR_APROVAR_TECLAB)), StepOutcome::Done);
    EXPECT_EQ(sitMon(), "2");
    EXPECT_THAT(select("select DTHORAFIM, OIDFUNC from CONJCABCAD"), ElementsAre("10/03/25|50131"));
    EXPECT_THAT(select("select RESERVACONJUNTO, ORDPROD from PEDICLICAD where NUMPED = 1005"), ElementsAre("S|"));

    ASSERT_EQ(DesfazerConfirmacao(ws, runOf(NMONTAGEM_ESTOONAR_CONFIMACAO)), StepOutcome::Done);
    EXPECT_EQ(sitMon(), "1");
    // The undo clears the end of the assembly and puts back the OIDFUNC of the entry, so the
    // record reads as if the confirmation had not happened.
    EXPECT_THAT(select("select DTHORAFIM, OIDFUNC from CONJCABCAD"), ElementsAre("NULL|7"));

    ASSERT_EQ(DesfazerMontagen(ws, runOf(NMONTAGEM_ESTORNAR_MONTAGEM)), StepOutcome::Done);
    EXPECT_EQ(sitMon(), "0");
    EXPECT_THAT(select("select NUMPED from CONJCABCAD"), IsEmpty());

    // Each undo answers with a note in the opposite direction and deletes none: OM1 goes out at
    // the entry and X01 brings it back; OC1 comes in at the confirmation and Y01 takes it out.
    EXPECT_THAT(notes(), ElementsAre("E OC1", "E X01", "S OM1", "S Y01"));
    EXPECT_THAT(moves(), IsEmpty());
    EXPECT_EQ(lotBalance(), lots);
    EXPECT_THAT(select("select RESERVA from ITEMCLICAD where NUMPED = 1005"), ElementsAre("N"));
    EXPECT_THAT(select("select HISTORICO from HISTORICOPEDIDO where NUMPED = 1005 order by OID"),
                ElementsAre("Entrada do orçamento na montagem", "Confirmação da montagem do orçamento",
                            "Estorno da confirmarção do orçamento na montagem",
                            "Estorno da entrada do orçamento na montagem"));
}

// The four steps are listed in the order of the cycle, because each starts from what the one
// before it left. For each statement listed the step is run with that statement failing and must
// change nothing; it is then run once undisturbed, which sets the stage for the next step.
TEST_F(AssemblyStepsTest, AStepThatCannotBeWrittenWholeLeavesTheQuoteAsItWas)
{
    // Each step's failures: its own rows, the stock, its note's lines and header (a reversal note's too), its history.
    const struct {
        StepOutcome (*step)(Workstation&, const AssemblyRun&);
        int opcao;
        const char* unwritten;
        // Fragments of the SQL at which the step is made to fail, the commit among them. A failure
        // there comes after all the writes, so it shows that the earlier ones are rolled back too.
        QStringList failing;
        const char* sitMonAfter;
        const char* noteAfter;
    } steps[]{
        {ConfirmarMontagen,
         NMONTAGEM_ESTOQUE,
         "A entrada do orçamento 1005 na montagem não foi gravada.",
         {"into CONJCABCAD", "update ITEMFILEST", "into ITNFSAICAD", "into NFSAIDACAD", "into HISTORICOPEDIDO",
          "commit transaction"},
         "1",
         "S OM1"},
        {EfetivarMontagen,
         NMONTAGEM_EFETIVAR_APROVAR_TECLAB,
         "A confirmação da montagem do orçamento 1005 não foi gravada.",
         {"update CONJCABCAD", "update PEDICLICAD", "into ITNFENTCAD", "into NFENTRACAD", "commit transaction"},
         "2",
         "E OC1"},
        {DesfazerConfirmacao,
         NMONTAGEM_ESTOONAR_CONFIMACAO,
         "O estorno da confirmação do orçamento 1005 na montagem não foi gravado.",
         {"update ITEMFILEST", "into ITNFSAICAD", "into NFSAIDACAD", "commit transaction"},
         "1",
         "S Y01"},
        {DesfazerMontagen,
         NMONTAGEM_ESTORNAR_MONTAGEM,
         "O estorno da entrada do orçamento 1005 na montagem não foi gravado.",
         {"delete from CONJCABCAD", "update PRODUTOCAD", "into ITNFENTCAD", "into NFENTRACAD", "commit transaction"},
         "0",
         "E X01"},
    };
    // Grows by one note for each step that succeeds. It is what the store must still hold after
    // each failed attempt at the following step.
    QStringList notesBefore;
    for (const auto& each : steps) {
        const QString sitMonBefore = sitMon();
        for (const QString& statement : each.failing) {
            SCOPED_TRACE(each.unwritten + (" " + statement).toStdString());
            wiretap.fail(statement);
            // The entry is the one step that asks before it writes, so its question comes ahead of
            // the two failure messages.
            if (each.opcao == NMONTAGEM_ESTOQUE)
                prompts.expect("Confirma montagem?", Answer::Yes);
            prompts.expect("");
            prompts.expect(each.unwritten + QString{"\rNada foi alterado nele."});
            EXPECT_EQ(each.step(ws, runOf(each.opcao)), StepOutcome::Stopped);
            EXPECT_EQ(sitMon(), sitMonBefore);
            EXPECT_EQ(notes(), notesBefore);
            EXPECT_THAT(moves(), IsEmpty());
        }
        ASSERT_EQ(each.step(ws, runOf(each.opcao)), StepOutcome::Done);
        EXPECT_EQ(sitMon(), each.sitMonAfter);
        notesBefore << each.noteAfter;
        // Sorted to match notes(): after the second step "E OC1" has to stand before "S OM1",
        // though it was added later.
        notesBefore.sort();
        EXPECT_EQ(notes(), notesBefore);
        // Starts the stock comparison afresh. Without it the moves of this successful step would
        // be blamed on the next step's failed attempts.
        forgetMoves();
    }
}

// Both desks undo the same entry. The hook lets the other one finish in the middle of this desk's
// step, so this one holds a note that has already been dealt with and must stop instead of giving
// the stock back twice.
TEST_F(AssemblyStepsTest, AnOrderThatAnotherDeskUndidFirstIsUndoneOnce)
{
    ConfirmarMontagen(ws, runOf(NMONTAGEM_ESTOQUE));
    forgetMoves();
    Desk other{store};
    // The other desk gets in once this one has found the note to undo.
    wiretap.before("select NUMORD, TPO, FILIAL from NFSAIDACAD", [&] {
        EXPECT_EQ(DesfazerMontagen(other.ws, runOf(NMONTAGEM_ESTORNAR_MONTAGEM)), StepOutcome::Done);
    });
    // The lambda is called on the spot: it sets the expected prompt, runs the undo and hands back
    // the notes as they stood straight afterwards.
    const QStringList undoneOnce = [&] {
        prompts.expect("Outra estação já processou o orçamento 1005.");
        EXPECT_EQ(DesfazerMontagen(ws, runOf(NMONTAGEM_ESTORNAR_MONTAGEM)), StepOutcome::Stopped);
        return notes();
    }();
    EXPECT_THAT(undoneOnce, ElementsAre("E X01", "S OM1"));
    EXPECT_EQ(sitMon(), "0");
    // Two entries are the entry itself and a single undo; a third would mean that the stopped desk
    // had written its own.
    EXPECT_THAT(select("select count(*) from HISTORICOPEDIDO where NUMPED = 1005"), ElementsAre("2"));
}

// Here SITMON cannot give the change away: it is 2 when this desk looks and 2 again when the other
// has finished. What differs is the note, OC2 in place of OC1, so the step has to notice that the
// note it found is no longer the current one.
TEST_F(AssemblyStepsTest, AnOrderThatAnotherDeskUndidAndTookOnAgainKeepsItsNewNote)
{
    ConfirmarMontagen(ws, runOf(NMONTAGEM_ESTOQUE));
    EfetivarMontagen(ws, runOf(NMONTAGEM_EFETIVAR_APROVAR_TECLAB));
    Desk other{store};
    other.prompts.allow("Confirma montagem?", Answer::Yes);
    // Once this desk has found OC1 to undo, the other undoes the confirmation and confirms again, with OC2.
    wiretap.before("select NUMORD, TPO, FILIAL from NFENTRACAD", [&] {
        EXPECT_EQ(DesfazerConfirmacao(other.ws, runOf(NMONTAGEM_ESTOONAR_CONFIMACAO)), StepOutcome::Done);
        EXPECT_EQ(EfetivarMontagen(other.ws, runOf(NMONTAGEM_EFETIVAR_APROVAR_TECLAB)), StepOutcome::Done);
        // Drops what the other desk moved, so that the empty moves below speak for this desk
        // alone.
        forgetMoves();
    });
    prompts.expect("Outra estação já processou o orçamento 1005.");
    EXPECT_EQ(DesfazerConfirmacao(ws, runOf(NMONTAGEM_ESTOONAR_CONFIMACAO)), StepOutcome::Stopped);
    EXPECT_EQ(sitMon(), "2");
    EXPECT_THAT(notes(), ElementsAre("E OC1", "E OC2", "S OM1", "S Y01"));
    EXPECT_THAT(moves(), IsEmpty());

    // OC2 is the one that the next undo takes back.
    EXPECT_EQ(DesfazerConfirmacao(ws, runOf(NMONTAGEM_ESTOONAR_CONFIMACAO)), StepOutcome::Done);
    EXPECT_THAT(notes(), ElementsAre("E OC1", "E OC2", "S OM1", "S Y01", "S Y02"));
}

// Declined is kept apart from Stopped: nothing failed, the user said no. This No takes precedence
// over the standing Yes of the fixture.
TEST_F(AssemblyStepsTest, DecliningTheEntryWritesNothing)
{
    prompts.expect("Confirma montagem?", Answer::No);
    EXPECT_EQ(ConfirmarMontagen(ws, runOf(NMONTAGEM_ESTOQUE)), StepOutcome::Declined);
    EXPECT_EQ(sitMon(), "0");
    EXPECT_THAT(notes(), IsEmpty());
    EXPECT_THAT(moves(), IsEmpty());
}

TEST_F(AssemblyStepsTest, AssemblyQuantitiesCountOnlyWhatIsAssembledAndSubKitsAreNotToAssemble)
{
    // The kit also takes part as itself, which is to be invoiced.
    store.run("insert into RESERVAITEMCONJUNTO (FILIAL, NUMPED, ITEM, CODPRO, CODPROCONJ, QUANTCONJ, NAOMONTA)"
              " select FILIAL, NUMPED, ITEM, '00037', '00037', 2, 0 from RESERVAITEMCONJUNTO"
              " where NUMPED = 1005 and CODPROCONJ = '00031'");
    // The three signs apply to the quantity in assembly, the one to assemble and the one to
    // invoice. For 00035 with 4 pieces, +1 and -1 give QTDEMONTAG+4 and QTDAMONTAR-4. The sub-kit
    // 00036 has no quantity to assemble, and the kit's own row is the one that adds to what is to
    // be invoiced.
    CalculaQtdeEmMontagem(ws, "01", order, +1, -1, +1);
    EXPECT_THAT(moves(), ElementsAre("00031@01 QTDAMONTAR-2 QTDEMONTAG+2", "00032@01 QTDAMONTAR-2 QTDEMONTAG+2",
                                     "00034@01 QTDAMONTAR-2 QTDEMONTAG+2", "00035@01 QTDAMONTAR-4 QTDEMONTAG+4",
                                     "00036@01 QTDEMONTAG+2", "00037@01 QTDEMONTAG+2 QTDEAFATURAR+2"));

    forgetMoves();
    // A sign of 0 leaves its column alone, so only the quantity in assembly moves, by the same
    // amounts as before and downwards.
    CalculaQtdeEmMontagem(ws, "01", order, -1, 0, 0);
    EXPECT_THAT(moves(), ElementsAre("00031@01 QTDEMONTAG-2", "00032@01 QTDEMONTAG-2", "00034@01 QTDEMONTAG-2",
                                     "00035@01 QTDEMONTAG-4", "00036@01 QTDEMONTAG-2", "00037@01 QTDEMONTAG-2"));
}

// Entering, undoing and entering again leaves OM1 and OM2 on file. The undo must work from OM2,
// and its own note takes the next number too, X02.
TEST_F(AssemblyStepsTest, AnUndoTakesTheLatestNoteOfItsSeries)
{
    ConfirmarMontagen(ws, runOf(NMONTAGEM_ESTOQUE));
    DesfazerMontagen(ws, runOf(NMONTAGEM_ESTORNAR_MONTAGEM));
    ConfirmarMontagen(ws, runOf(NMONTAGEM_ESTOQUE));
    forgetMoves();
    // Makes sure that the second entry did open a new number; otherwise the rest would prove
    // nothing about which note is chosen.
    const Cursor second = store.rows("select NUMORD from NFSAIDACAD where SERIE = 'OM2'");
    ASSERT_EQ(second.rowCount(), 1);

    EXPECT_EQ(DesfazerMontagen(ws, runOf(NMONTAGEM_ESTORNAR_MONTAGEM)), StepOutcome::Done);
    EXPECT_THAT(notes(), ElementsAre("E X01", "E X02", "S OM1", "S OM2"));
    // What OM2 took out comes back: 00031, 00032, 00034 and two 00035, into stock and reservation.
    EXPECT_THAT(moves(), testing::Contains(HasText("00035@01 ")));
    // Two kits with two 00035 each: 4 pieces are back in reservation.
    EXPECT_EQ(store.value("select QTDERESERV from ITEMFILEST where FILIAL = '01' and CODPRO = '00035'").number(), 4);
}

TEST_F(AssemblyStepsTest, AnUndoFindsANoteWrittenAtTheBranchOfTheListAndGivesItsStockBackThere)
{
    // A store's earlier steps wrote the notes, and moved their stock, at the branch that the list stood on.
    ConfirmarMontagen(ws, runOf(NMONTAGEM_ESTOQUE));
    EfetivarMontagen(ws, runOf(NMONTAGEM_EFETIVAR_APROVAR_TECLAB));
    // Headers and items are moved together so that each note stays whole. The subquery goes by the
    // note's number and not by its branch, so it still finds the notes after the first tables have
    // been changed.
    for (const char* table : {"NFSAIDACAD", "ITNFSAICAD", "NFENTRACAD", "ITNFENTCAD"})
        store.run(QString{"update %1 set FILIAL = '02' where NUMORD in (select NUMORD from NFSAIDACAD"
                          " where NUMNOTA = '001005' union select NUMORD from NFENTRACAD where NUMNOTA = '001005')"}
                      .arg(table));
    forgetMoves();

    // The kits leave 02, where OC1 brought them in; the quantities in assembly are the order's branch's.
    EXPECT_EQ(DesfazerConfirmacao(ws, runOf(NMONTAGEM_ESTOONAR_CONFIMACAO)), StepOutcome::Done);
    EXPECT_EQ(sitMon(), "1");
    // Two branches appear on purpose: the finished kit leaves 02, where the note stands, while the
    // parts return to "in assembly" at 01, the order's own branch. The rows without a branch are
    // the product's totals.
    EXPECT_THAT(moves(), ElementsAre("00031@01 QTDEMONTAG+2", "00032@01 QTDEMONTAG+2", "00034@01 QTDEMONTAG+2",
                                     "00035@01 QTDEMONTAG+4", "00036@01 QTDEMONTAG+2", "00037 QTFISCAL-2 QTREAL-2",
                                     "00037@02 QUANT-2 ESTESTRATE-2 QTDERESERV-2 VALCOMPMES-567.2 QTCOMPMES-2"
                                     " VALCODIMES-567.2 QTCODIMES-2"));
    forgetMoves();

    // The components come back to 02, which OM1 took them from.
    EXPECT_EQ(DesfazerMontagen(ws, runOf(NMONTAGEM_ESTORNAR_MONTAGEM)), StepOutcome::Done);
    EXPECT_EQ(sitMon(), "0");
    // Stock and the month's outgoing figures are put right at 02, and the quantities to assemble
    // and in assembly at 01. For 00035 that is 4 pieces and a value of 16 taken back, at 4 each.
    // The sub-kit 00036 moves no stock, as it was not taken out itself.
    EXPECT_THAT(
        moves(),
        ElementsAre("00031 QTFISCAL+2 QTREAL+2", "00031@01 QTDAMONTAR+2 QTDEMONTAG-2",
                    "00031@02 QUANT+2 ESTESTRATE+2 QTDERESERV+2 VALVENMES-480 QTVENDMES-2 VALVEDIMES-480 QTVEDIMES-2",
                    "00032 QTFISCAL+2 QTREAL+2", "00032@01 QTDAMONTAR+2 QTDEMONTAG-2",
                    "00032@02 QUANT+2 ESTESTRATE+2 QTDERESERV+2 VALVENMES-320 QTVENDMES-2 VALVEDIMES-320 QTVEDIMES-2",
                    "00034 QTFISCAL+2 QTREAL+2", "00034@01 QTDAMONTAR+2 QTDEMONTAG-2",
                    "00034@02 QUANT+2 ESTESTRATE+2 QTDERESERV+2 VALVENMES-24 QTVENDMES-2 VALVEDIMES-24 QTVEDIMES-2",
                    "00035 QTFISCAL+4 QTREAL+4", "00035@01 QTDAMONTAR+4 QTDEMONTAG-4",
                    "00035@02 QUANT+4 ESTESTRATE+4 QTDERESERV+4 VALVENMES-16 QTVENDMES-4 VALVEDIMES-16 QTVEDIMES-4",
                    "00036@01 QTDEMONTAG-2"));
    // The reversal notes are the order's branch's, and the next pass of the cycle starts its series there.
    EXPECT_THAT(select("select FILIAL + ' ' + SERIE from NFSAIDACAD where NUMNOTA = '001005'"
                       " union all select FILIAL + ' ' + SERIE from NFENTRACAD where NUMNOTA = '001005' order by 1"),
                ElementsAre("01 X01", "01 Y01", "02 OC1", "02 OM1"));
}

// Three orders show the two ways of failing. 1005 is in assembly but has no note, so it is
// reported and passed over; 1008 is already at series 9, which ends the run.
TEST_F(AssemblyStepsTest, UndoingStopsAtTheNinthNoteAndPassesOverAMissingOne)
{
    addOrder(1008);
    addOrder(1009);
    store.run("update PEDICLICAD set SITMON = '1' where NUMPED = 1005");
    const auto exitNote = [this](std::int64_t numOrd, const QString& number, const QString& series) {
        store.run({"insert into NFSAIDACAD (NUMORD, FILIAL, NUMNOTA, SERIE, TPO) values (?, '01', ?, ?, '801')", numOrd,
                   number, series});
    };
    exitNote(9001, "001008", "OM9");
    exitNote(9002, "001009", "OM1");

    prompts.expect("Não foi possível encontrar a nota fiscal do orçamento 1005");
    prompts.expect("Não é possível estornar esta montagem !\rFoi ultrapassado o valor máximo de 9 estornos !");
    // 1009 comes after 1008 and stays at 1, although it could have been undone: the limit stops
    // the orders behind it as well.
    EXPECT_EQ(DesfazerMontagen(ws, runOf(NMONTAGEM_ESTORNAR_MONTAGEM, {order, 1008, 1009})), StepOutcome::Stopped);
    EXPECT_THAT(select("select NUMPED, SITMON from PEDICLICAD where NUMPED in (1005, 1008, 1009) order by NUMPED"),
                ElementsAre("1005|1", "1008|1", "1009|1"));

    prompts.expect("Não foi possível encontrar a nota fiscal do orçamento 1005");
    // Without 1008 the run gets as far as 1009 and undoes it. The outcome is still Stopped,
    // because one order of the run could not be done; the caller cannot take it to mean that
    // nothing changed.
    EXPECT_EQ(DesfazerMontagen(ws, runOf(NMONTAGEM_ESTORNAR_MONTAGEM, {order, 1009})), StepOutcome::Stopped);
    EXPECT_THAT(select("select NUMPED, SITMON from PEDICLICAD where NUMPED in (1005, 1009) order by NUMPED"),
                ElementsAre("1005|1", "1009|0"));

    store.run("update PEDICLICAD set SITMON = '2' where NUMPED = 1008");
    store.run(
        "insert into NFENTRACAD (NUMORD, FILIAL, NUMNOTA, SERIE, TPO) values (9003, '01', '001008', 'OC9', '101')");
    prompts.expect("Não é possível estornar a confirmação !\rFoi ultrapassado o valor máximo de 9 estornos !");
    EXPECT_EQ(DesfazerConfirmacao(ws, runOf(NMONTAGEM_ESTOONAR_CONFIMACAO, {1008})), StepOutcome::Stopped);
}

// Confirms without reserving the finished kits, then marks one of the two as reserved and undoes
// the confirmation with partial reservation switched on.
TEST_F(AssemblyStepsTest, AnUndoneConfirmationKeepsTheReservedPartWhenTheQuoteModuleSaysSo)
{
    ConfirmarMontagen(ws, runOf(NMONTAGEM_ESTOQUE));
    AssemblyRun confirmation = runOf(NMONTAGEM_EFETIVAR_APROVAR_TECLAB);
    confirmation.nReservaAcabado = 0;
    EfetivarMontagen(ws, confirmation);
    EXPECT_THAT(select("select RESERVACONJUNTO from PEDICLICAD where NUMPED = 1005"), ElementsAre("N"));

    // One of the two kits was reserved before it was assembled.
    store.run("update RESERVAITEMCONJUNTO set QUANTRESERV = 1 where NUMPED = 1005 and CODPROCONJ = '00036'");
    // The kit gets a row as part of itself, with 2 needed and 1 reserved. These are the q and r of
    // the calculation below.
    store.run("insert into RESERVAITEMCONJUNTO (FILIAL, NUMPED, ITEM, CODPRO, CODPROCONJ, QUANTCONJ, QUANTRESERV)"
              " select FILIAL, NUMPED, ITEM, '00037', '00037', 2, 1 from RESERVAITEMCONJUNTO"
              " where NUMPED = 1005 and CODPROCONJ = '00031'");
    setStockRule(allStock);
    forgetMoves();
    AssemblyRun undo = runOf(NMONTAGEM_ESTOONAR_CONFIMACAO);
    undo.lReservaParcialConj = true;
    ASSERT_EQ(DesfazerConfirmacao(ws, undo), StepOutcome::Done);

    // The kit leaves the branch by q - r = 1, the product totals by q = 2; an unreserved quote keeps its reservation.
    const QStringList moved = moves();
    // HasText looks for a part of the line, so further columns on it do not matter. The last of
    // the three checks covers the whole list instead: no product may show a change in its
    // reservation.
    EXPECT_THAT(moved, testing::Contains(HasText("00037 QTFISCAL-2 QTREAL-2")));
    EXPECT_THAT(moved, testing::Contains(HasText("00037@01 QUANT-1 ESTESTRATE-1")));
    EXPECT_THAT(moved, testing::Not(testing::Contains(HasText("QTDERESERV"))));
}

// Loading a lot filters by the situation that the mode works on: the entry finds the order at 0,
// the confirmation does not. An empty result gives a message but still returns true; false is kept
// for a lot that is not on file.
TEST_F(AssemblyStepsTest, TheListTakesTheLotsOrdersInTheModesSituation)
{
    Cursor list = newAssemblyList();
    ASSERT_TRUE(loadAssemblyLot(ws, list, lot, NMONTAGEM_ESTOQUE));
    EXPECT_THAT(
        texts(list, {"Filial", "NumPed", "CodVend", "ValPed", "Vendedor", "CodGer", "SitVen", "Situacao", "Marcado"}),
        ElementsAre("01|1005|00001|898|Helena Martins Couto||1|Aguardando Faturamento|true"));

    prompts.expect("Não foi encontrado nenhum orçamento");
    ASSERT_TRUE(loadAssemblyLot(ws, list, lot, NMONTAGEM_EFETIVAR_APROVAR_TECLAB));
    EXPECT_TRUE(list.isEmpty());

    // Only the entry marks what it lists.
    store.run("update PEDICLICAD set SITMON = '1' where NUMPED = 1005");
    ASSERT_TRUE(loadAssemblyLot(ws, list, lot, NMONTAGEM_ESTORNAR_MONTAGEM));
    EXPECT_THAT(texts(list, {"NumPed", "Marcado"}), ElementsAre("1005|false"));
    store.run("update PEDICLICAD set SITMON = '0' where NUMPED = 1005");

    // Each change breaks one condition for being listed, and in each case the order simply drops
    // out, with no word on the reason.
    const std::vector<std::pair<const char*, const char*>> keepsItOut{
        {"SITMANUT = '6'", "Não foi encontrado nenhum orçamento"},
        {"SITVEN = '0'", "Não foi encontrado nenhum orçamento"},
        {"TEMCONJUNTO = 0", "Não foi encontrado nenhum orçamento"},
        {"CODVEND = '99999'", "Não foi encontrado nenhum orçamento"},
    };
    for (const auto& [change, message] : keepsItOut) {
        store.run(QString{"update PEDICLICAD set %1 where NUMPED = 1005"}.arg(change));
        prompts.expect(message);
        EXPECT_TRUE(loadAssemblyLot(ws, list, lot, NMONTAGEM_ESTOQUE)) << change;
        EXPECT_TRUE(list.isEmpty()) << change;
        // Puts all four columns back, so that the next case fails for its own change and not for a
        // leftover of this one.
        store.run("update PEDICLICAD set SITMANUT = ' ', SITVEN = '1', TEMCONJUNTO = 1, CODVEND = '00001'"
                  " where NUMPED = 1005");
    }

    prompts.expect("Lote não cadastrado!");
    EXPECT_FALSE(loadAssemblyLot(ws, list, 102, NMONTAGEM_ESTOQUE));
    // This lot is accepted with nothing in it, and no message is expected for it.
    EXPECT_TRUE(loadAssemblyLot(ws, list, 7, NMONTAGEM_ESTOQUE));
    EXPECT_TRUE(list.isEmpty());
}

// A quote typed by number gets its own reason for being refused, unlike one that a lot leaves out.
// The first two cases break two conditions at once and so fix the order of the checks: awaiting
// release is reported before a quote in use, and a quote in use before an invoiced one.
TEST_F(AssemblyStepsTest, ATypedQuoteIsRefusedForWhatHoldsIt)
{
    const std::vector<std::pair<const char*, const char*>> cases{
        {"SITVEN = '0', SITMANUT = '6'", "Orçamento aguardando liberação!"},
        {"SITMANUT = '6', SITVEN = '2'", "Orçamento em uso para manutenção!"},
        {"SITMANUT = '7'", "Orçamento em avaliação no Crediário!"},
        {"SITMANUT = '8'", "Orçamento sendo faturado no Caixa!"},
        {"SITMANUT = '9'", "Orçamento conferindo itens hexa!"},
        {"SITVEN = '2'", "Orçamento faturado!"},
        {"SITVEN = '3'", "Orçamento cancelado!"},
        {"SITVEN = '4'", "Orçamento não aprovado!"},
        {"SITVEN = '5'", "Orçamento pendente!"},
        {"SITMON = '1'", "Orçamento se encontra em montagem!"},
        {"SITMON = '2'", "Orçamento se encontra com montagem encerrada!"},
    };
    Cursor list = newAssemblyList();
    // A marker row, numbered 1. Finding it still there after a call shows that the list was
    // neither cleared nor added to.
    list.append({{"NumPed", 1}});
    for (const auto& [change, message] : cases) {
        store.run(QString{"update PEDICLICAD set %1 where NUMPED = 1005"}.arg(change));
        prompts.expect(message);
        EXPECT_FALSE(loadAssemblyOrder(ws, list, order, NMONTAGEM_ESTOQUE)) << change;
        EXPECT_EQ(list.rowCount(), 1) << change;
        store.run("update PEDICLICAD set SITMANUT = ' ', SITVEN = '1', SITMON = '0' where NUMPED = 1005");
    }

    // Held by a program that has no warning, or in a situation that has none: left without a word, list unchanged.
    for (const char* change : {"SITMANUT = 'B'", "SITVEN = 'A'", "SITMON = ' '"}) {
        store.run(QString{"update PEDICLICAD set %1 where NUMPED = 1005"}.arg(change));
        EXPECT_TRUE(loadAssemblyOrder(ws, list, order, NMONTAGEM_ESTOQUE)) << change;
        // The call returns true here although nothing was loaded, so the marker row is what tells
        // this case from a success.
        EXPECT_EQ(list.integer("NumPed"), 1) << change;
        store.run("update PEDICLICAD set SITMANUT = ' ', SITVEN = '1', SITMON = '0' where NUMPED = 1005");
    }

    // Neither its kits, its branch nor its seller are asked about, and it is marked in every mode.
    store.run("update PEDICLICAD set TEMCONJUNTO = 0, SITMON = '1', CODVEND = '99999' where NUMPED = 1005");
    // This time the quote takes the marker's place: the list holds it alone. It comes marked even
    // in a mode where loading the lot leaves the orders unmarked.
    ASSERT_TRUE(loadAssemblyOrder(ws, list, order, NMONTAGEM_ESTORNAR_MONTAGEM));
    EXPECT_THAT(texts(list, {"NumPed", "Marcado"}), ElementsAre("1005|true"));

    prompts.expect("Orçamento não se encontra em um Lote de Montagem!");
    EXPECT_FALSE(loadAssemblyOrder(ws, list, 1001, NMONTAGEM_ESTOQUE));
}

} // namespace
} // namespace korvel::test
