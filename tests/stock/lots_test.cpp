/*
 * Covers what happens to lots around notes and orders: the lot texts added to an item's lines, the
 * check for free quantities, the reversal and remaking of reservations, new internal numbers, and
 * the history. Most cases add rows to the seeded store with small helpers, call one function and
 * read the tables back as joined text. Deleting a quote's item also involves the cursor
 * CurReservaLote, which stands for the open screen and has to agree with the table RESERVALOTE.
 */
#include "datalayer/services/identifiers.h"
#include "stock/lots/internal_numbers.h"
#include "stock/lots/lot_history.h"
#include "stock/lots/lot_reservations.h"
#include "stock/lots/lot_texts.h"
#include "stock/stock_test.h"
#include "support/store/row_lines.h"

namespace korvel::test {
namespace {

// At branch 01 the tiles 00028 have the lots 000001 (180, of which order 1006 reserves 50) and 000002 (120).
class LotsTest : public StockTest {
protected:
    // 20 lines of 80 characters leave room for the texts of most tests; the one on cutting lowers
    // both limits.
    LotsTest()
    {
        ws.branch.mDescMerc = 20;
        ws.branch.mTamDesPro = 80;
    }

    // Replaces the item's own lines, runs the function and returns the lines in the order of their
    // insertion. TEXTO is 1 only when there are own lines; with 0 the text starts from the
    // product's description. It can be called repeatedly, as the old lines are deleted first.
    QStringList lotLines(LotSource source, const QStringList& ownLines, LotExpiry expiry = LotExpiry::Shown)
    {
        store.run("delete from FORAESTFAT");
        for (const QString& line : ownLines)
            store.run({"insert into FORAESTFAT (NUMORD, ITEM, DESCR) values (8001, '00001', ?)", line});
        ws.areas.open("ItNFSai", store.rows("select top 0 * from ITNFSAICAD"))
            .append({{"NUMORD", 8001}, {"ITEM", "00001"}, {"CODPRO", "00028"}, {"TEXTO", ownLines.isEmpty() ? 0 : 1}});
        Acrescenta_Lotes_Texto_Tecnico(ws, "01", 1006, source, expiry);
        return select("select DESCR from FORAESTFAT order by OID");
    }

    // Quantities are signed: the exit note's movements are negative here, and positive ones add to
    // the lot. With posted = 0 the movement exists but is not yet in effect.
    void move(const QString& lot, int quantity, int posted = 1)
    {
        store.run({"insert into SAIDALOTE (FILIAL, NUMORD, RITEM, CODPRO, LOTEINTERNO, QUANT, ATUALIZADO)"
                   " values ('01', 8001, '00001', '00028', ?, ?, ?)",
                   lot, quantity, posted});
    }

    void reserve(const QString& product, std::int64_t orderItem, const QString& lot, const QString& by)
    {
        store.run({"insert into RESERVALOTE (FILIAL, NUMPED, CODPRO, RITEM, LOTEINTERNO, QUANT, RESERVADOPOR)"
                   " values ('01', 1006, ?, ?, ?, 1, ?)",
                   product, orderItem, lot, by});
    }

    Cursor& openScreen()
    {
        // Selecting no rows gives the screen the columns of the table, and the two added ones
        // exist in the cursor alone.
        Cursor& screen = ws.areas.open("CurReservaLote", store.rows("select top 0 * from RESERVALOTE"));
        screen.addColumns({Column::number("QTDERESERVADA", 15, 3), Column::logical("REFAZERRESERVA")});
        return screen;
    }
    // chosen is the quantity on the screen and stored the one already saved as a reservation; a
    // stored 0 marks a row that was only typed in.
    void addToScreen(const QString& lot, int chosen, int stored)
    {
        ws.areas["CurReservaLote"].append({{"FILIAL", "01"},
                                           {"NUMPED", 1006},
                                           {"CODPRO", "00028"},
                                           {"RITEM", item},
                                           {"LOTEINTERNO", lot},
                                           {"QUANT", chosen},
                                           {"QTDERESERVADA", stored}});
    }
    QStringList screenRows()
    {
        return texts(ws.areas["CurReservaLote"], {"LOTEINTERNO", "QTDERESERVADA", "REFAZERRESERVA"});
    }
    QStringList reservations() { return select("select CODPRO, LOTEINTERNO, RESERVADOPOR from RESERVALOTE"); }

    const std::int64_t item = store.value("select ITEM from ITEMCLICAD where NUMPED = 1006").integer();
};

TEST_F(LotsTest, AnInvoicedItemShowsBothItsLots)
{
    move("000002", -1);
    move("000001", -5);

    // The lots come in the order of their numbers, not of the movements. A quantity of 1 is not
    // written, which leaves two blanks before the expiry.
    EXPECT_THAT(lotLines(LotSource::ExitNote, {}),
                ElementsAre("Porcelanato bege 60 x 60 cm - L:PB2411A 5 V:11/34, L:PB2501C  V:01/35"));
    EXPECT_THAT(lotLines(LotSource::ExitNote, {"PISO", "BEGE"}, LotExpiry::Omitted),
                ElementsAre("PISO", "BEGE - L:PB2411A 5, L:PB2501C"));
    EXPECT_THAT(texts(ws.areas["curItensSelTexto"]), ElementsAre("8001|00028|00001|0"));
}

TEST_F(LotsTest, LinesThatCouldNotBeReadAreNotReplaced)
{
    // The lines are replaced by rewritten ones, so going on after a failed read would lose the
    // user's text.
    wiretap.fail("select OID, DESCR from FORAESTFAT");
    prompts.expect("");
    EXPECT_THAT(lotLines(LotSource::ExitNote, {"PISO", "BEGE"}), ElementsAre("PISO", "BEGE"));
}

TEST_F(LotsTest, AnOrdersTypedLotComesBeforeItsReservations)
{
    EXPECT_THAT(lotLines(LotSource::Order, {"PISO"}), ElementsAre("PISO - L:PB2411A 50 V:11/34"));
    // The typed lot and its expiry take the place of the reserved PB2411A, while the quantity
    // stays 50.
    store.run("update ITEMCLICAD set LOTENF = 'ABC', VALIDADENF = '20260331' where NUMPED = 1006");
    EXPECT_THAT(lotLines(LotSource::Order, {"PISO"}), ElementsAre("PISO - L:ABC 50 V:03/26"));
}

TEST_F(LotsTest, LotTextsAreCutToTheFormsWidthAndLines)
{
    ws.branch.mTamDesPro = 20;
    // The text is cut every 20 characters, not at words. "PISO - L:PB2411A 50" has 19, so the
    // blank after it ends the first line and is dropped. With "PISOS" the first line has exactly
    // 20, and the blank opens the next one.
    EXPECT_THAT(lotLines(LotSource::Order, {"PISO"}), ElementsAre("PISO - L:PB2411A 50", "V:11/34"));
    EXPECT_THAT(lotLines(LotSource::Order, {"PISOS"}), ElementsAre("PISOS - L:PB2411A 50", " V:11/34"));
    EXPECT_THAT(lotLines(LotSource::Order, {}),
                ElementsAre("Porcelanato bege 60", "x 60 cm - L:PB2411A", "50 V:11/34"));

    ws.branch.mDescMerc = 2;
    // The limit of two lines drops the expiry, which would be a third. Three own lines are already
    // over it, so they stay as they are and no lot is added.
    EXPECT_THAT(lotLines(LotSource::Order, {"A", "PISO"}), ElementsAre("A", "PISO - L:PB2411A 50"));
    EXPECT_THAT(lotLines(LotSource::Order, {"A", "B", "PISO"}), ElementsAre("A", "B", "PISO"));

    ws.branch.mTamDesPro = 3;
    EXPECT_THAT(lotLines(LotSource::Order, {"PISO"}), ElementsAre("PIS", "O -"));
}

TEST_F(LotsTest, ANoteCanBeTakenBackWhileWhatItBroughtIsFree)
{
    EXPECT_FALSE(Lote_Tem_Quantidade_Disponivel(ws, "01", 9001));
    EXPECT_TRUE(Lote_Tem_Quantidade_Disponivel(ws, "01", 9002));
    EXPECT_TRUE(Lote_Tem_Quantidade_Disponivel(ws, "01", 8001));
    EXPECT_FALSE(Lote_Tem_Quantidade_Disponivel(ws, " ", 9002));

    // Two lines of 4 on a lot that has only 6, and then 8, free.
    move("000001", 4);
    move("000001", 4);
    // Not posted, so these 500 must not count; the last answer would otherwise be no.
    move("000002", 500, 0);
    // The lot holds 180 + 4 + 4 = 188, so reserving 182 leaves 6 free. Each line of 4 would fit
    // alone, but the note needs 8 in all, which a reservation of 180 leaves exactly.
    store.run("update RESERVALOTE set QUANT = 182");
    EXPECT_FALSE(Lote_Tem_Quantidade_Disponivel(ws, "01", 8001));
    store.run("update RESERVALOTE set QUANT = 180");
    EXPECT_TRUE(Lote_Tem_Quantidade_Disponivel(ws, "01", 8001));
}

TEST_F(LotsTest, AReversalIsNarrowedByWhateverIsGiven)
{
    reserve("00011", 1, "000007", "1");
    reserve("00012", 2, "000008", "1");
    reserve("00028", item, "000002", "2");

    EXPECT_FALSE(Estorna_Reserva_Lote_Pedido(ws, {"01", 0}));
    // Fields that are not given do not restrict, so each call removes just the rows that match the
    // order and the one field named. An order number of 0 is refused before that.
    EXPECT_TRUE(Estorna_Reserva_Lote_Pedido(ws, {.filial = "01", .numPed = 1006, .product = "00011"}));
    EXPECT_TRUE(Estorna_Reserva_Lote_Pedido(ws, {.filial = "01", .numPed = 1006, .item = 2}));
    EXPECT_THAT(reservations(), ElementsAre("00028|000001|1", "00028|000002|2"));
    Estorna_Reserva_Lote_Pedido(ws, {.filial = "01", .numPed = 1006, .internalLot = "000001"});
    EXPECT_THAT(reservations(), ElementsAre("00028|000002|2"));
}

TEST_F(LotsTest, DeletingAnItemOfASavedQuoteKeepsItsReservationsForMakingAgain)
{
    reserve("00028", item, "000002", "2");
    openScreen();
    addToScreen("000001", 50, 50);
    addToScreen("000002", 3, 0);

    // The false says that the quote is already saved, and "28" is completed to 00028. The row with
    // 50 stored stays and is flagged for making again, while the one never stored goes. In the
    // table, the reservation marked "2" survives.
    Del_Reserva_Lote_Item(ws, {"01", 1006, false, "28", item});
    EXPECT_THAT(screenRows(), ElementsAre("000001|50|true"));
    EXPECT_THAT(reservations(), ElementsAre("00028|000002|2"));
}

TEST_F(LotsTest, ReservationsThatTheScreenHasNotSeenAreLoadedBeforeTheyGo)
{
    // With this setting the product is given by its internal code.
    ws.company.mChaveMovimFl = "R";
    const DeletedQuoteItem deleted{"01", 1006, false, "POR-60-BEG", item};
    // Without the screen there is nowhere to keep the reservation for making it again, so it is
    // not deleted. Once the empty screen is open, the row is first loaded into it and flagged,
    // then removed from the table.
    Del_Reserva_Lote_Item(ws, deleted);
    EXPECT_EQ(reservations().size(), 1);

    openScreen();
    Del_Reserva_Lote_Item(ws, deleted);
    EXPECT_THAT(screenRows(), ElementsAre("000001|50|true"));
    EXPECT_THAT(reservations(), IsEmpty());
}

TEST_F(LotsTest, DeletingAnItemOfANewQuoteDropsItsReservationsWhereLotsAreKept)
{
    openScreen();
    addToScreen("000001", 50, 50);
    // Without lot control the call leaves the reservation alone. With it, the rows of a new quote
    // go from screen and table alike, and nothing is kept for making again.
    store.run("update ITEMFILEST set CONTROLELOTE = 0");
    Del_Reserva_Lote_Item(ws, {"01", 1006, true, "00028", item});
    EXPECT_EQ(reservations().size(), 1);

    store.run("update ITEMFILEST set CONTROLELOTE = 1");
    Del_Reserva_Lote_Item(ws, {"01", 1006, true, "00028", item});
    EXPECT_THAT(screenRows(), IsEmpty());
    EXPECT_THAT(reservations(), IsEmpty());
}

TEST_F(LotsTest, NewNumbersPassOverThoseInUseAndEndWithTheColumn)
{
    // A key is the product's five digits followed by the six of the number, so this registers
    // 000004 and the next one is 000005.
    fAlterarChaveUnica(ws, 1, KeyKind::LoteInterno, "00028000004");
    EXPECT_EQ(fObterNovoLoteInterno(ws, "00028"), "000005");
    EXPECT_EQ(fObterNovoLoteInterno(ws, "00011"), "000001");
    EXPECT_EQ(fObterNovoLoteInterno(ws, ""), "");

    store.run("insert into CONTROLANUMSERIE (CODPRO, NUMEROSERIE) values ('00027', '000041'), ('00027', '000007')");
    // The highest stored serial is 000041, but 000042 is taken by a registered key, so 000043 is
    // given. Unlike a mere lookup, the call also inserts the new serial in the table.
    fAlterarChaveUnica(ws, 1, KeyKind::NumSerie, "00027000042");
    EXPECT_EQ(fObterNovoNumSerie(ws, "00027"), "000043");
    EXPECT_EQ(store.value("select top 1 NUMEROSERIE from CONTROLANUMSERIE order by NUMEROSERIE desc"), "000043");

    // After 999999 the six digits are used up, so the result is empty and no key may be registered
    // for it.
    store.run("insert into LOTE (CODPRO, LOTEINTERNO, FILIAL) values ('00012', '999999', '01')");
    const Value registered = store.value("select count(*) from CHAVEUNICA");
    EXPECT_EQ(fObterNovoLoteInterno(ws, "00012"), "");
    EXPECT_EQ(store.value("select count(*) from CHAVEUNICA"), registered);
}

TEST_F(LotsTest, ALotsHistoryIsStampedWithTheServersTimeAndTheUser)
{
    ws.user.m_rUsuario = 4242;
    GravarHistoricoLote(ws, "00028", "000001", "Etiquetas emitidas");
    // Moving the store's clock by a day shows that the date is read from it at each call. An empty
    // text is recorded as well.
    store.clock->moment = store.clock->moment.addDays(1);
    GravarHistoricoLote(ws, "00028", "000001", "");

    EXPECT_THAT(
        lines(store.rows("select CODPRO, LOTEINTERNO, HISTORICO, USUARIO, DATA from HISTORICOLOTE order by DATA")),
        ElementsAre("00028|000001|Etiquetas emitidas|4242|10/03/25", "00028|000001||4242|11/03/25"));
}

TEST_F(LotsTest, ANotesLotSituationIsNamedOnlyForItsExactCode)
{
    // Blanks alone count as no code, but a blank beside a digit makes it unknown, so the code must
    // not be trimmed or converted to a number before the comparison.
    const std::pair<QString, QString> situations[]{
        {"", "A Nota não Possui Itens com Controle de Lote"},
        {"  ", "A Nota não Possui Itens com Controle de Lote"},
        {"1", "Aguardando Entrada de Dados de Lote"},
        {"2", "Aguardando Emissão de Etiquetas"},
        {"3", "Aguardando Conferência de Entradas"},
        {"4", "Entrada Conferida"},
        {"5", "Em Processo de Entrada de Lote"},
        {"6", ""},
        {" 1", ""},
        {"1 ", ""},
    };
    for (const auto& [code, text] : situations)
        EXPECT_EQ(Descricao_Situacao_Lote_NF(code), text) << '"' << code.toStdString() << '"';
}

} // namespace
} // namespace korvel::test
