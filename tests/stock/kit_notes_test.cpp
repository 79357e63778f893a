/*
 * Drives the generators and undo functions for kit notes against a test store, then checks the
 * rows written and the stock that moved. The generators return the NUMORD of the note or 0 when
 * none was written, which the helpers feed back into queries for its lines. Stock is compared as a
 * net change per product and per product@filial, so a note followed by its undo must leave
 * `moves()` empty. `forgetMoves()` starts a new baseline, which is why it stands between set-up or
 * an earlier note and the step under test.
 */
#include "stock/notes/assembly_notes.h"
#include "stock/notes/note_undo.h"
#include "stock/notes/returned_kits.h"
#include "stock/stock_test.h"

namespace korvel::test {
namespace {

// Order 1005 holds two of the kit 00037: 00031, 00032, the loose seat 00033, and the kit 00036 of 00034 and two 00035.
const AssemblyRequest looseParts{.filial = "01", .numPed = 1005};
const AssemblyRequest assembly{.filial = "01", .numPed = 1005, .produtosDaMontagem = true};
// With these flags the kit itself leaves and its components come back, the opposite of `assembly`.
const AssemblyRequest reversal{
    .filial = "01", .numPed = 1005, .produtosDaMontagem = true, .estorno = true, .opcao = NMONTAGEM_ESTORNAR_MONTAGEM};

constexpr std::int64_t saleNote = 8001, returnNote = 8002;

class KitNotesTest : public StockTest {
protected:
    QStringList exitLines(std::int64_t numOrd)
    {
        return select({"select SERIE, ITEM, CODPRO, QUANT from ITNFSAICAD where NUMORD = ? order by ITEM", numOrd});
    }
    QStringList entryLines(std::int64_t numOrd)
    {
        return select({"select SERIE, ITEM, CODPRO, QUANT from ITNFENTCAD where NUMORD = ? order by ITEM", numOrd});
    }
    QStringList exitOf(const AssemblyRequest& request) { return exitLines(GeraNFOutrasSaidasMontagem(ws, request)); }
    QStringList entryOf(const AssemblyRequest& request)
    {
        return entryLines(GeraNFOutrasEntradasMontagem(ws, request));
    }

    // Writes one reservation row for each item of order 1005, taking the item number from the
    // order itself. The kit goes to CODPRO and the component to CODPROCONJ; passing the same code
    // twice makes the row a kit has for itself.
    void reserve(const QString& kit, const QString& component, int quantity, int reserved = 0)
    {
        store.run({"insert into RESERVAITEMCONJUNTO (FILIAL, NUMPED, ITEM, CODPRO, CODPROCONJ, QUANTCONJ, QUANTRESERV)"
                   " select FILIAL, NUMPED, ITEM, ?, ?, ?, ? from ITEMCLICAD where NUMPED = 1005",
                   kit, component, quantity, reserved});
    }

    /// Three of each product were sold on the order, and one came back.
    void sellAndReturn(const QStringList& products)
    {
        store.run({"insert into NFSAIDACAD (NUMORD, FILIAL, NUMPED) values (?, '01', 1005)", saleNote});
        for (int line = 0; const QString& product : products) {
            // The fixed "0000" prefix gives the five-digit item number only up to nine products.
            const QString item = "0000" + QString::number(++line);
            store.run(
                {"insert into ITNFSAICAD (NUMORD, ITEM, CODPRO, QUANT) values (?, ?, ?, 3)", saleNote, item, product});
            // NUMORDDEV and ITEMDEV tie each returned line to the sale line with the same item
            // number. Only lines are written for the return, no NFENTRACAD header.
            store.run(
                {"insert into ITNFENTCAD (NUMORD, ITEM, CODPRO, QUANT, NUMORDDEV, ITEMDEV) values (?, ?, ?, 1, ?, ?)",
                 returnNote, item, product, saleNote, item});
        }
    }

    // The trailing blank in the number must not reach the notes: they are expected under 000777,
    // and must be matched with stored rows that have no blank.
    const KitReturn kitReturn{.filial = "01", .numNota = "000777 ", .numOrd = returnNote};
};

TEST_F(KitNotesTest, ANoteIsWrittenWholeOrNotAtAll)
{
    // A line, its stock movement or the header failing leaves no line that moved stock, nor stock moved for no line.
    for (const char* failing : {"insert into ITNFSAICAD", "update ITEMFILEST", "update PRODUTOCAD",
                                "insert into NFSAIDACAD", "commit transaction"}) {
        // The commit comes last in the list because by then every row and movement has been sent,
        // so only a full rollback leaves the tables empty.
        wiretap.fail(failing);
        prompts.expect("");
        EXPECT_EQ(GeraNFOutrasSaidasMontagem(ws, assembly), 0) << failing;
        EXPECT_THAT(select("select NUMORD from NFSAIDACAD union all select NUMORD from ITNFSAICAD"), IsEmpty())
            << failing;
        EXPECT_THAT(moves(), IsEmpty()) << failing;
    }
    // The same request succeeds after the failures, so none of them left behind anything that
    // blocks a later attempt.
    EXPECT_GT(GeraNFOutrasSaidasMontagem(ws, assembly), 0);
}

TEST_F(KitNotesTest, LooseComponentsLeaveOnceAndTheUndoRestoresEveryColumn)
{
    store.run("update PRODUTOCAD set ORIGEM = 'H', CM = '01' where CODPRO = '00033'");
    EXPECT_GT(GeraNFOutrasSaidasMontagem(ws, looseParts), 0);
    // A live loose note for the order already exists, so the second call writes nothing.
    EXPECT_EQ(GeraNFOutrasSaidasMontagem(ws, looseParts), 0);
    // Makes the lookup for a note that is not cancelled fail. The call must still return 0:
    // reading the failure as "no note yet" would send the same parts out twice.
    wiretap.fail("DTCANCEL is null");
    prompts.expect("");
    EXPECT_EQ(GeraNFOutrasSaidasMontagem(ws, looseParts), 0);

    EXPECT_THAT(
        select("select FILIAL, NUMNOTA, SERIE, DTEMIS, ESTADO, TPO, CFO, VALCONTAB, VALSEMIPI, VALSEMICM, CODCLIE,"
               " CONDPAG, ESPDOC, TIPONF, MODELONF, EST, ATUALIZ, FLAGEMIT, INTEGRADO from NFSAIDACAD"),
        ElementsAre("01|001005|OS2|10/03/25|MG|802|5949|52|52|52|50107|50501|NF|23|01|3|1|1|1"));
    EXPECT_THAT(select("select FILIAL, NUMNOTA, SERIE, DTEMIS, ITEM, CODPRO, DV, CODINTERNO, UNIDADE, QUANT, PRECO,"
                       " PRECOTAB, CT, CM, CF, ATUAITEM from ITNFSAICAD"),
                ElementsAre("01|001005|OS2|10/03/25|00001|00033|7|ASS-BR|UN|2|26|45|240|01|0007|1"));
    // The month values use PRECOTAB, 2 x 45 = 90, while the note's total uses PRECO, 2 x 26 = 52.
    EXPECT_THAT(moves(),
                ElementsAre("00033 QTFISCAL-2 QTREAL-2", "00033@01 QUANT-2 ESTESTRATE-2 QTDERESERV-2 "
                                                         "VALVENMES+90 QTVENDMES+2 VALVEDIMES+90 QTVEDIMES+2"));
    EXPECT_THAT(select("select CODPRO, DTULTVEN from ITEMFILEST where DTULTVEN is not null"),
                ElementsAre("00033|10/03/25"));

    // The note number is the order number padded to six digits, so order 1005 is found as 001005.
    ApagaNFOutrasSaidasMontagem(ws, {.filial = "01", .numNota = "001005"});
    EXPECT_THAT(moves(), IsEmpty());
    EXPECT_THAT(select("select NUMORD from NFSAIDACAD union select NUMORD from ITNFSAICAD"), IsEmpty());
}

TEST_F(KitNotesTest, AnOrderWithoutKitsCostsOneStatement)
{
    wiretap.sent.clear();
    EXPECT_EQ(GeraNFOutrasSaidasMontagem(ws, {.filial = "01", .numPed = 1001}), 0);
    EXPECT_EQ(wiretap.sent.size(), 1u);
    // The order number alone is not enough: 1005 under another filial yields no note.
    EXPECT_EQ(GeraNFOutrasEntradasMontagem(ws, {.filial = "02", .numPed = 1005, .produtosDaMontagem = true}), 0);
}

TEST_F(KitNotesTest, TheOperationTypeDecidesWhatMoves)
{
    // The flags are EST and ATUAITEM. EST is 1 for fiscal stock, 2 for real stock and 0 for
    // neither; the rule in force without `setStockRule` gives 3, for both. The last two cases
    // differ in the first member of the rule: when it is true the reservation still drops even
    // with EST 0, and when it is false nothing moves although the other members are set.
    const struct {
        StockRule rule;
        const char* flags;
        QStringList moves;
    } cases[]{
        {fiscalOnly, "1|1", {"00033 QTFISCAL-2", "00033@01 QUANT-2 QTDERESERV-2"}},
        {realWithMonth, "2|1", {"00033 QTREAL-2", "00033@01 ESTESTRATE-2 QTDERESERV-2 VALVEDIMES+90 QTVEDIMES+2"}},
        {{true, false, false, true}, "0|0", {"00033@01 QTDERESERV-2"}},
        {{false, true, true, true}, "0|0", {}},
    };
    for (const auto& expected : cases) {
        setStockRule(expected.rule);
        GeraNFOutrasSaidasMontagem(ws, looseParts);
        EXPECT_THAT(select("select EST, ATUAITEM from NFSAIDACAD, ITNFSAICAD"), ElementsAre(expected.flags));
        EXPECT_EQ(moves(), expected.moves);
        // Without this undo the loose note of one pass would make the next call return 0, and the
        // next rule would never be tried.
        ApagaNFOutrasSaidasMontagem(ws, {.filial = "01", .numNota = "001005"});
        EXPECT_THAT(moves(), IsEmpty());
    }
}

TEST_F(KitNotesTest, NothingMovesWhenAskedNotToOrWithoutAType)
{
    GeraNFOutrasSaidasMontagem(ws, {.filial = "01", .numPed = 1005, .naoAtualizaEstoque = true});
    store.setParameter("TPOSAIDAMONTAGEMCONJUNTOS", "");
    GeraNFOutrasSaidasMontagem(ws, assembly);

    // EST follows the operation type, not what happened: the first note keeps 3 although its stock
    // was left alone. With no type configured, TPO and CFO stay blank and EST is 0.
    EXPECT_THAT(select("select SERIE, TPO, CFO, EST from NFSAIDACAD"), ElementsAre("OS2|802|5949|3", "OM1|||0"));
    EXPECT_THAT(moves(), IsEmpty());
}

TEST_F(KitNotesTest, AssemblyTakesTheLeavesOfNestedKitsAndBringsInOnlyTheTopOne)
{
    setStockRule(fiscalWithMonth);
    // Two kits need two 00036, each with two 00035, hence 2 x 2 = 4. The loose seat 00033 is
    // absent because it leaves on the loose note.
    EXPECT_THAT(exitOf(assembly),
                ElementsAre("OM1|00001|00034|2", "OM1|00002|00035|4", "OM1|00003|00031|2", "OM1|00004|00032|2"));
    EXPECT_EQ(store.value("select VALCONTAB from NFSAIDACAD"), 515.2_d); // 12 + 7.20 + 300 + 196
    forgetMoves();

    EXPECT_THAT(entryOf(assembly), ElementsAre("OC1|00001|00037|2"));
    EXPECT_THAT(
        select(
            "select NUMNOTA, CODFOR, DTEMIS, DTCHEG, ESTADO, TPO, CFO, VALCONTAB, TIPONF, MODELONF, EST from NFENTRACAD"),
        ElementsAre("001005|50011|10/03/25|10/03/25|MG|702|1949|567.2|13|03|1"));
    // One kit is worth 283.6: 515.2 / 2 = 257.6 for the assembled parts plus 26 for the loose
    // seat, which counts here although the assembly exit left it out.
    EXPECT_THAT(select("select DTCHEG, PRECO, PRECOTOTAL, CFO, CT from ITNFENTCAD"),
                ElementsAre("10/03/25|283.6|567.2|1949|000"));
    EXPECT_THAT(moves(), ElementsAre("00037 QTFISCAL+2", "00037@01 QUANT+2 QTDERESERV+2 VALCOMPMES+567.2 QTCOMPMES+2"));
    EXPECT_EQ(store.value("select RESERVA from ITEMCLICAD where NUMPED = 1005"), "S");
    // Unlike the loose exit note, an assembly entry can be repeated for the same order and takes
    // the next series.
    EXPECT_THAT(entryOf(assembly), ElementsAre("OC2|00001|00037|2"));
}

TEST_F(KitNotesTest, KitsThatWereReservedAlreadyRaiseOnlyTheTotals)
{
    setStockRule(fiscalOnly);
    store.run("update ITEMCLICAD set QUANT = 5 where NUMPED = 1005");
    // The entry must cope with a kit that has no ITEMFILEST row yet; the movement expected below
    // for 00037@01 shows that one gets created.
    store.run("delete from ITEMFILEST where CODPRO = '00037'");
    reserve("00037", "00037", 5, 2);
    forgetMoves();

    GeraNFOutrasEntradasMontagem(ws, assembly);
    // Five kits come in and two were reserved before, so the product total rises by 5 but the
    // filial's quantity and reservation only by 5 - 2 = 3.
    EXPECT_THAT(moves(), ElementsAre("00037 QTFISCAL+5", "00037@01 QUANT+3 QTDERESERV+3"));
}

TEST_F(KitNotesTest, AnOrderThatReservesNoKitsLeavesThemFree)
{
    setStockRule(fiscalOnly);
    store.run("update PEDICLICAD set RESERVACONJUNTO = 'N'");

    EXPECT_THAT(entryOf(looseParts), ElementsAre("OE|00001|00037|2"));
    EXPECT_THAT(moves(), ElementsAre("00037 QTFISCAL+2", "00037@01 QUANT+2"));
    // RESERVA turns to S only when the entry reserves the kits, so it must stay N here, in step
    // with the missing QTDERESERV above.
    EXPECT_EQ(store.value("select RESERVA from ITEMCLICAD where NUMPED = 1005"), "N");
}

TEST_F(KitNotesTest, ReversalsAreOnlyPaper)
{
    reserve("00037", "00037", 2); // the kit's own row does not make it a sub-kit
    reserve("00037", "00035", 6); // a component that is used twice keeps both quantities
    GeraNFOutrasSaidasMontagem(ws, assembly);
    forgetMoves();

    EXPECT_THAT(exitOf(reversal), ElementsAre("Y01|00001|00037|2"));
    EXPECT_THAT(exitOf(reversal), ElementsAre("Y02|00001|00037|2"));
    // 00035 appears as 4 through the sub-kit 00036 and again as 6 from its own reservation row;
    // the two lines are not merged.
    EXPECT_THAT(entryOf(reversal), ElementsAre("X01|00001|00034|2", "X01|00002|00035|4", "X01|00003|00031|2",
                                               "X01|00004|00032|2", "X01|00005|00035|6"));
    AssemblyRequest fromElsewhere = reversal;
    fromElsewhere.opcao = 0;
    // Without the option a new note X02 is still written, but its items continue after the five of
    // X01 instead of restarting at 00001.
    EXPECT_EQ(entryOf(fromElsewhere).value(0), "X02|00006|00034|2");

    EXPECT_THAT(select("select TPO from NFSAIDACAD where SERIE = 'Y01' union all select TPO from NFENTRACAD"),
                ElementsAre("803", "703", "703"));
    EXPECT_THAT(moves(), IsEmpty());
}

TEST_F(KitNotesTest, TheKindOfQuoteDecidesWhichPartsGoOut)
{
    store.run("update PRODCONEST set PREMONTADO = 'S' where CODPRO = '00036'");
    AssemblyRequest request = assembly;
    request.glOrcamentoDeVenda = true;
    // Being pre-assembled, 00036 leaves as one line instead of being split into 00034 and 00035.
    EXPECT_THAT(exitOf(request), ElementsAre("OM1|00001|00031|2", "OM1|00002|00032|2", "OM1|00003|00036|2"));

    store.run("delete from RESERVAITEMCONJUNTO");
    reserve("00011", "00011", 7);
    // The only reservation left is the row 00011 has for itself, which a sale quote ignores and an
    // internal quote sends out with its reserved 7.
    EXPECT_THAT(exitOf(request), IsEmpty());
    request.glOrcamentoInterno = true;
    EXPECT_THAT(exitOf(request), ElementsAre("OM2|00001|00011|7"));
}

TEST_F(KitNotesTest, NotesMadeForASaleTakeItsKitsDirectComponents)
{
    sellAndReturn({"00011", "00037", "00036"});
    AssemblyRequest request = assembly;
    request.numOrdNFVenda = saleNote;

    // Quantities come from the sale note, 3 of each, not from the order's 2. 00037 gives its four
    // direct components, loose seat included and 00036 unsplit; the 00036 sold separately gives
    // 00034 and 3 x 2 = 6 of 00035. 00011 has no components and adds no line.
    EXPECT_THAT(exitOf(request), ElementsAre("OM1|00001|00031|3", "OM1|00002|00032|3", "OM1|00003|00033|3",
                                             "OM1|00004|00036|3", "OM1|00005|00034|3", "OM1|00006|00035|6"));
    EXPECT_THAT(entryOf(request), ElementsAre("OC1|00001|00037|3"));

    ApagaNFOutrasSaidasMontagem(ws,
                                {.filial = "01", .tipoNF = "23", .numOrdNFVenda = saleNote, .naoResConjunto = true});
    ApagaNFOutrasEntradasMontagem(ws, {.filial = "01", .numPed = 1005, .numOrdNFVenda = saleNote});
    EXPECT_THAT(moves(), IsEmpty());
    // Notes made for a sale also have rows in the complement tables, which must go with them.
    EXPECT_THAT(select("select NUMORD from COMPLEMENTONFSAIDA union select NUMORD from COMPLEMENTONFENTRA"), IsEmpty());
}

TEST_F(KitNotesTest, AReturnedKitIsTakenApartAndCancellingGivesItBackOnce)
{
    setStockRule(fiscalOnly);
    sellAndReturn({"00037", "00011"});

    const std::int64_t exit = GeraNFOutrasSaidasMontagemDevolvida(ws, kitReturn);
    const std::int64_t entry = GeraNFOutrasEntradasMontagemDevolvida(ws, kitReturn);
    EXPECT_THAT(select({"select NUMNOTA, SERIE, CODCLIE, CONDPAG, VALCONTAB from NFSAIDACAD where NUMORD = ?", exit}),
                ElementsAre("000777|OM1|50011|7|283.6"));
    // The component lines point back to the original sale note 8001, not to the return 8002.
    EXPECT_THAT(select({"select distinct SERIE, NUMORDDEV from ITNFENTCAD where NUMORD = ?", entry}),
                ElementsAre("OC1|8001"));
    EXPECT_THAT(moves(),
                ElementsAre("00031 QTFISCAL+1", "00031@01 QUANT+1 QTDERESERV+1", "00032 QTFISCAL+1",
                            "00032@01 QUANT+1 QTDERESERV+1", "00033 QTFISCAL+1", "00033@01 QUANT+1 QTDERESERV+1",
                            "00036 QTFISCAL+1", "00036@01 QUANT+1 QTDERESERV+1", "00037 QTFISCAL-1",
                            "00037@01 QUANT-1 QTDERESERV-1"));
    // Taking a returned kit apart is no sale, so the exit note must not set the last sale date.
    EXPECT_THAT(select("select CODPRO from ITEMFILEST where DTULTVEN is not null"), IsEmpty());

    // The kind decides the outcome: 24 and 17 keep the notes, marked with that kind and the cancel
    // date, while 23 and 13 delete them even though a date is passed.
    const auto undo = [&](const char* exitKind, const char* entryKind) {
        const Date day{2025, 3, 12};
        ApagaNFOutrasSaidasMontagem(
            ws, {.filial = "01", .tipoNF = exitKind, .numOrdNFVenda = returnNote, .mDataCanc = day});
        ApagaNFOutrasEntradasMontagem(ws, {.filial = "01",
                                           .tipoNF = entryKind,
                                           .numOrdNFVenda = returnNote,
                                           .naoResConjunto = true,
                                           .mDataCanc = day});
        EXPECT_THAT(moves(), IsEmpty());
        return select({"select TIPONF, DTCANCEL from NFSAIDACAD where NUMORD = ?"
                       " union all select TIPONF, DTCANCEL from NFENTRACAD",
                       exit});
    };
    EXPECT_THAT(undo("24", "17"), ElementsAre("24|12/03/25", "17|12/03/25"));
    // Cancelling notes that are already cancelled must not give the stock back again, and neither
    // may the deletion that follows.
    EXPECT_THAT(undo("24", "17"), ElementsAre("24|12/03/25", "17|12/03/25"));
    EXPECT_THAT(undo("23", "13"), IsEmpty());
}

TEST_F(KitNotesTest, AReturnedSubKitStaysWholeUnlessNoOtherKitHoldsIt)
{
    sellAndReturn({"00036"});
    // 00036 is a component of 00037, so it goes back to stock as it is and no note is written.
    EXPECT_EQ(GeraNFOutrasSaidasMontagemDevolvida(ws, kitReturn), 0);
    EXPECT_EQ(GeraNFOutrasEntradasMontagemDevolvida(ws, kitReturn), 0);
    EXPECT_THAT(moves(), IsEmpty());

    store.run("delete from PRODCONEST where CODPRO = '00037'");
    // Zeroing the sale lines shows that the quantities come from the returned lines: one kit gives
    // 1 of 00034 and 2 of 00035.
    store.run("update ITNFSAICAD set QUANT = 0");
    // The next series must be OC11: the search spans every filial and compares numbers. Compared
    // as text, OC9 would rank above OC10 and OC10 would be issued again.
    store.run(
        "insert into NFENTRACAD (NUMORD, FILIAL, NUMNOTA, SERIE) values (1, '02', '000777', 'OC10'), (2, '01', '000777', 'OC9')");
    EXPECT_THAT(entryLines(GeraNFOutrasEntradasMontagemDevolvida(ws, kitReturn)),
                ElementsAre("OC11|00001|00034|1", "OC11|00002|00035|2"));

    // The kit is no item of the order, so no reservation of it goes out or comes back.
    forgetMoves();
    setStockRule(fiscalOnly);
    GeraNFOutrasSaidasMontagemDevolvida(ws, kitReturn);
    EXPECT_THAT(moves(), ElementsAre("00036 QTFISCAL-1", "00036@01 QUANT-1"));
    ApagaNFOutrasSaidasMontagem(ws, {.filial = "01", .tipoNF = "23", .numOrdNFVenda = returnNote});
    EXPECT_THAT(moves(), IsEmpty());
}

TEST_F(KitNotesTest, ACancelledLooseNoteMakesRoomForAnotherWhichIsTheOneUndone)
{
    GeraNFOutrasSaidasMontagem(ws, looseParts);
    // Cancels the note by hand, so its stock is not given back; the new baseline below keeps that
    // out of the result.
    store.run("update NFSAIDACAD set DTCANCEL = '20250310', TIPONF = '24'");
    forgetMoves();

    EXPECT_GT(GeraNFOutrasSaidasMontagem(ws, looseParts), 0);
    // Both notes carry the number 001005, and the undo must pick the live one, leaving the
    // cancelled row in place.
    ApagaNFOutrasSaidasMontagem(ws, {.filial = "01", .numNota = "001005"});
    EXPECT_THAT(moves(), IsEmpty());
    EXPECT_THAT(select("select TIPONF from NFSAIDACAD"), ElementsAre("24"));
}

TEST_F(KitNotesTest, TwoDesksUndoingOneNoteGiveItsStockBackOnce)
{
    const AssemblyUndo undo{.filial = "01", .numNota = "001005"};
    GeraNFOutrasSaidasMontagem(ws, looseParts);
    Desk other{store};
    // The other desk gets in once this one has read the note; the deletion itself is one transaction.
    wiretap.before("select * from ITNFSAICAD", [&] { ApagaNFOutrasSaidasMontagem(other.ws, undo); });

    ApagaNFOutrasSaidasMontagem(ws, undo);
    // A second give-back would show here as a surplus of 2 for 00033.
    EXPECT_THAT(moves(), IsEmpty());
}

} // namespace
} // namespace korvel::test
