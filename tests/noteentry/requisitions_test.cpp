/*
 * Checks how the goods of an entry note are held for whoever requested them. fGerarRequisicao
 * matches the lines of a purchase order with the items of the note, writes a requisition with its
 * details and the items that serve them, and adds the quantities to QTDERESERV in ITEMFILEST;
 * fExcluirRequisicao undoes all of it for the note. Names come from fObterNomeRequisicao, which
 * must never give one twice, and fGerarAtendeRequisicaoValor records the items with their cost.
 * The tests compare whole rows, joined into lines, with what the fixture data should yield.
 */
#include "datalayer/services/identifiers.h"
#include "noteentry/purchasing/requisitions.h"
#include "support/notes/note_context.h"
#include "support/store/processes.h"
#include "support/store/row_lines.h"

namespace korvel::test {
namespace {

using testing::ElementsAre;

// The SQL texts spell this number out, so it has to be changed in both places.
constexpr std::int64_t note = 990001;

/// Entry note 990001 of branch 01 holds 5 boxes of the lamp 00029 (twelve to the box), 5 bags of grout 00012 and
/// 2 bags of mortar 00011. Order OC-1, bought for requester 50201, has a line of 5 for the lamp and two lines, of 3
/// and 2, for the grout; nothing of the mortar. OC-2 orders 1 more of the lamp, OC-STOCK is bought for stock.
/// Another note holds 7 of the grout already.
class RequisitionsTest : public StoreTest {
protected:
    RequisitionsTest()
    {
        prepareNoteContext(ws);
        store.run("insert into NFENTRACAD (NUMORD, FILIAL, EST) values (990001, '01', '1')");
        store.run("insert into ITNFENTCAD (NUMORD, ITEM, FILIAL, CODPRO, UNIDADE, QUANT) values"
                  " (990001, '00001', '01', '00029', 'CX', 5), (990001, '00002', '01', '00012', 'UN', 5),"
                  " (990001, '00003', '01', '00011', 'SC', 2)");
        // The 7 already reserved give the grout a base other than zero: taking a note back must
        // return to 7, not clear the column.
        store.run("update ITEMFILEST set QTDERESERV = 7 where CODPRO = '00012' and FILIAL = '01'");

        store.run("insert into ITEM (OID, CID, NOME) values (90001, 0, 'OC-1'), (90002, 0, 'OC-2'),"
                  " (90003, 0, 'OC-STOCK')");
        store.run("insert into ORDEMDECOMPRA (OID, RSOLICITANTE, DATADEENTREGA, ESTOQUE) values"
                  " (90001, 50201, '2025-03-20', 0), (90002, 50201, '2025-03-21', 0), (90003, 7, null, 1)");
        // An order line reaches a product through its request line and the external code here. The
        // mortar 00011 has no row, so nothing can be reserved for it.
        store.run("insert into INSUMO (OID, CODIGOEXTERNO) values (90031, '00029'), (90032, '00012')");
        store.run("insert into DETALHESOLICITACAO (OID, RINSUMO) values (90021, 90031), (90022, 90032), (90023, 90032),"
                  " (90024, 90031)");
        // The stock order points to the lamp's request line too; if it were reserved by mistake,
        // its 9 boxes would show as 108.
        store.run("insert into DETALHEORDEM (OID, RORDEMDECOMPRA, RDETALHESOLICITACAO, QUANTIDADE) values"
                  " (90011, 90001, 90021, 5), (90012, 90001, 90022, 3), (90013, 90001, 90023, 2),"
                  " (90014, 90002, 90024, 1), (90015, 90003, 90021, 9)");
    }

    /// What is reserved of the lamp, the grout and the mortar at branch 01.
    std::vector<std::string> reservations()
    {
        // Descending codes give the order lamp, grout, mortar, which the expected lists rely on.
        return lines(store.rows("select CODPRO, QTDERESERV from ITEMFILEST where FILIAL = '01'"
                                " and CODPRO in ('00029', '00012', '00011') order by CODPRO desc"),
                     "QTDERESERV");
    }
};

TEST_F(RequisitionsTest, ARequestersOrderIsHeldForThemUntilTheNoteIsTakenBack)
{
    EXPECT_TRUE(fGerarRequisicao(ws, note, "OC-1", false));

    // The lamp gets 5 boxes × 12 = 60, and the grout 7 + 3 + 2 = 12.
    EXPECT_THAT(reservations(), ElementsAre("60", "12", "0"));
    const Cursor requisition = store.rows("select * from REQUISICAO_R");
    ASSERT_EQ(requisition.rowCount(), 1);
    EXPECT_EQ(requisition.trimmed("NOME"), "REQ-00000001");
    EXPECT_EQ(requisition.integer("CID"), 199);
    EXPECT_EQ(requisition.integer("RREQUISITANTE"), 50201);
    EXPECT_EQ(requisition.integer("RSITUACAO"), 22514);
    // The requester and the delivery date are those of the order OC-1.
    EXPECT_EQ(requisition.date("DATADEENTREGA"), Date(2025, 3, 20));
    EXPECT_EQ(requisition.integer("RFILIAL"), legacyTable(ws, "filiais.cad").integer("OID"));
    EXPECT_THAT(
        lines(store.rows("select d.RDETALHESOLICITACAO, d.QUANTIDADE, a.KVITEM, a.SITUACAO from DETALHEREQUISICAO d"
                         " join ATENDEREQUISICAO a on a.RDETALHEREQUISICAO = d.OID where a.KVNUMORD = 990001"
                         " order by d.RDETALHESOLICITACAO")),
        ElementsAre("90021|5|00001|0", "90022|3|00002|0", "90023|2|00002|0"));

    EXPECT_TRUE(fExcluirRequisicao(ws, note));

    // The amounts go back exactly, and below, no row may remain in the requisition tables, nor in
    // ITEM under the class 199 that requisitions use.
    EXPECT_THAT(reservations(), ElementsAre("0", "7", "0"));
    EXPECT_EQ(store.value("select count(*) from REQUISICAO").integer(), 0);
    EXPECT_EQ(store.value("select count(*) from ATENDEREQUISICAO").integer(), 0);
    EXPECT_EQ(store.value("select count(*) from DETALHEREQUISICAO").integer(), 0);
    EXPECT_EQ(store.value("select count(*) from ITEM where CID = 199").integer(), 0);
}

// One call takes back both requisitions, which share the lamp: 60 + 12 = 72 were reserved, and all
// of it has to go.
TEST_F(RequisitionsTest, TakingBackANoteOfTwoRequisitionsReleasesWhatEachReserved)
{
    fGerarRequisicao(ws, note, "OC-1", false);
    fGerarRequisicao(ws, note, "OC-2", false);
    EXPECT_THAT(reservations(), ElementsAre("72", "12", "0"));
    EXPECT_THAT(lines(store.rows("select NOME from REQUISICAO_R order by NOME")),
                ElementsAre("REQ-00000001", "REQ-00000002"));

    fExcluirRequisicao(ws, note);

    EXPECT_THAT(reservations(), ElementsAre("0", "7", "0"));
    EXPECT_EQ(store.value("select count(*) from REQUISICAO").integer(), 0);
    EXPECT_EQ(store.value("select count(*) from DETALHEREQUISICAO").integer(), 0);
    // Nothing to take back counts as success and must not subtract the reservations a second time.
    EXPECT_TRUE(fExcluirRequisicao(ws, note)) << "a note without requisitions";
    EXPECT_THAT(reservations(), ElementsAre("0", "7", "0"));
}

// The database does the addition itself, so a reservation made by another desk in between is not
// overwritten, as it would be by writing back a sum worked out here. Taking back uses the same
// statement.
TEST_F(RequisitionsTest, TheReservationIsOneRelativeUpdate)
{
    fGerarRequisicao(ws, note, "OC-2", false);
    fExcluirRequisicao(ws, note);

    const QStringList touching = wiretap.textsWith("QTDERESERV");
    // One update for the making and one for the taking back.
    ASSERT_EQ(touching.size(), 2);
    for (const QString& text : touching)
        EXPECT_EQ(text, "update ITEMFILEST set QTDERESERV = QTDERESERV + ? where CODPRO = ? and FILIAL = ?");
}

// Traced for 1 unit ordered: PC matches the third unit and gives 4; CX as both third and second
// unit gives 10, not 12; UN matches neither and stays 1.
TEST_F(RequisitionsTest, TheOrderedQuantityIsReservedInTheProductsFirstUnit)
{
    // OC-2 orders 1 of the lamp, whose second unit is the box of twelve. The third unit is tried before the second,
    // and a factor of 0 counts as 1.
    const struct {
        QString itemUnit;
        QString thirdUnit;
        int thirdFactor;
        int secondFactor;
        QString reserved;
    } cases[]{
        {"CX", " ", 0, 12, "12"}, {"PC", "PC", 4, 12, "4"}, {"CX", "CX", 10, 12, "10"},
        {"UN", "PC", 4, 12, "1"}, {"CX", " ", 0, 0, "1"},
    };
    for (const auto& [itemUnit, thirdUnit, thirdFactor, secondFactor, reserved] : cases) {
        store.run({"update ITNFENTCAD set UNIDADE = ? where NUMORD = 990001 and CODPRO = '00029'", itemUnit});
        store.run({"update PRODUTOCAD set UNID3 = ?, FACONV3 = ?, FACONV = ? where CODPRO = '00029'", thirdUnit,
                   thirdFactor, secondFactor});
        fGerarRequisicao(ws, note, "OC-2", false);
        EXPECT_EQ(reservations().front(), reserved.toStdString()) << itemUnit.toStdString() << thirdUnit.toStdString();
        // Taken back before the next case changes the units and factors, so that each starts from
        // a reservation of 0.
        fExcluirRequisicao(ws, note);
        EXPECT_EQ(reservations().front(), "0");
    }
}

TEST_F(RequisitionsTest, WhereTheGoodsGoDecidesHowTheyServe)
{
    // Delivery on site wins over the EST of the note: with EST 2 the situation is 1 on site and 2
    // otherwise, while EST 3 gives 0.
    const struct {
        bool deliveredOnSite;
        QString est;
        int situation;
    } cases[]{{true, "2", 1}, {false, "2", 2}, {false, "3", 0}};
    for (const auto& [deliveredOnSite, est, situation] : cases) {
        store.run({"update NFENTRACAD set EST = ? where NUMORD = 990001", est});
        fGerarRequisicao(ws, note, "OC-2", deliveredOnSite);
        // The query expects a single row, which holds because each case removes its own before the
        // next.
        EXPECT_EQ(store.value("select SITUACAO from ATENDEREQUISICAO").integer(), situation) << est.toStdString();
        fExcluirRequisicao(ws, note);
    }
}

TEST_F(RequisitionsTest, AnOrderForStockOrOfNoLineForTheNoteWritesNoRequisition)
{
    fGerarRequisicao(ws, note, "OC-STOCK", false);
    // The check itself draws a name, so number 1 is used up from here on.
    EXPECT_EQ(fObterNomeRequisicao(ws), "REQ-00000001") << "an order for stock uses no name";

    fGerarRequisicao(ws, note, "OC-NONE", false);
    // Without the lamp's item, the only line of OC-2 has nothing in the note to match.
    store.run("delete from ITNFENTCAD where CODPRO = '00029'");
    fGerarRequisicao(ws, note, "OC-2", false);

    // OC-NONE took number 2 and OC-2 number 3, though neither wrote a requisition; such gaps in
    // the numbering are normal.
    EXPECT_EQ(fObterNomeRequisicao(ws), "REQ-00000004") << "each of the others used one";
    EXPECT_EQ(store.value("select count(*) from REQUISICAO").integer(), 0);
    EXPECT_EQ(store.value("select count(*) from ATENDEREQUISICAO").integer(), 0);
    EXPECT_THAT(reservations(), ElementsAre("0", "7", "0"));
}

// The highest number is 41 whatever the order of the rows, and OUTRA does not disturb the search.
// 42 is already registered as a key by another desk, though no item bears it, so 43 is the first
// free one.
TEST_F(RequisitionsTest, ANameFollowsTheHighestAndPassesOverRegisteredOnes)
{
    store.run("insert into ITEM (OID, CID, NOME) values (91001, 199, 'REQ-00000041'), (91002, 199, 'REQ-00000009'),"
              " (91003, 199, 'OUTRA')");
    store.run("insert into REQUISICAO (OID) values (91001), (91002), (91003)");
    Desk other{store};
    EXPECT_TRUE(fAlterarChaveUnica(other.ws, 91009, KeyKind::Requisicao, "REQ-00000042"));

    EXPECT_EQ(fObterNomeRequisicao(ws), "REQ-00000043");
    // No requisition was saved under 43, so the name must have been reserved when it was given.
    EXPECT_EQ(fObterNomeRequisicao(ws), "REQ-00000044") << "a name given once is not given again";
}

TEST_F(RequisitionsTest, ProcessesDrawingNamesAtOnceNeverShareOne)
{
    // Four processes draw ten names each, every one through its own desk on the same store.
    QStringList names = inProcesses(store, 4, [](Desk& desk, int) {
        QStringList drawn;
        for (int turn = 0; turn < 10; ++turn)
            drawn << fObterNomeRequisicao(desk.ws);
        return drawn;
    });

    names.sort();
    // removeDuplicates returns how many it removed and shortens the list, so the size of 40
    // checked next counts distinct names.
    EXPECT_EQ(names.removeDuplicates(), 0);
    ASSERT_EQ(names.size(), 40);
    EXPECT_EQ(names.first(), "REQ-00000001");
}

// NORMAL comes out as 1 for the note with EST 1 and as 0 for the one with EST 2. Items without a
// cost are recorded at 0, and nothing counts as used yet.
TEST_F(RequisitionsTest, ARecordedNotesItemsServeRequisitionsAtTheirCost)
{
    store.run("update ITNFENTCAD set CUSTVEN = 4.5 where NUMORD = 990001 and ITEM = '00001'");
    store.run("insert into NFENTRACAD (NUMORD, FILIAL, EST) values (990002, '01', '2')");
    store.run(
        "insert into ITNFENTCAD (NUMORD, ITEM, CODPRO, QUANT, CUSTVEN) values (990002, '00001', '00011', 4, 9.5)");

    fGerarAtendeRequisicaoValor(ws, note);
    fGerarAtendeRequisicaoValor(ws, 990002);

    EXPECT_THAT(lines(store.rows("select KVNUMORD, KVITEM, CODPRO, QUANTIDADE, QUANTIDADEUTILIZADA, VALOR, NORMAL, DATA"
                                 " from ATENDEREQUISICAOVALOR order by KVNUMORD, KVITEM")),
                ElementsAre("990001|00001|00029|5|0|4.5|1|10/03/25", "990001|00002|00012|5|0|0|1|10/03/25",
                            "990001|00003|00011|2|0|0|1|10/03/25", "990002|00001|00011|4|0|9.5|0|10/03/25"));
}

} // namespace
} // namespace korvel::test
