/*
 * Turns one transfer exit, order 8001, into its entry note at the other branch and checks header,
 * items and fiscal book. The constructor stores the exit; enter() clears the entry tables, fills
 * in the states and runs GerarNotaEntrada, so a test can enter the same note again under other
 * options or reference data.
 */
#include "sales/services/services_test.h"
#include "sales/transfers/transfer_entry.h"

namespace korvel::test {
namespace {

/// Invoice 8001 takes a plain item and one under tax substitution from the head office to Campinas.
class TransferEntryTest : public SalesServiceTest {
protected:
    TransferEntryTest()
    {
        store.run(
            "insert into NFSAIDACAD (NUMORD, FILIAL, FILTRANSF, NUMNOTA, SERIE, DTEMIS, TPO, CODCLIE, VALCONTAB,"
            " BASEICM, ALQICM, VALICM, VALICM4, VALIPI, EST)"
            " values (8001, '01', '02', '000123', '1', '20250310', '901', 50012, 124.22, 44.97, 12, 5.4, 1.5, 2.25, '3')");
        // The figures agree with the header: 3 x 14.99 = 44.97 with 5% IPI of 2.25, plus 2 x 38.50
        // = 77, makes 124.22.
        store.run(
            "insert into ITNFSAICAD (NUMORD, ITEM, DTEMIS, CODPRO, QUANT, PRECO, ALIQIPI, CM) values"
            " (8001, '00001', '20250310', '00011', 3, 14.99, 5, ' '), (8001, '00002', '20250310', '00022', 2, 38.5, 0, '02')");
        store.run("insert into CFOSAIDCAD (NUMORD, CFO, CODCLIE, BASEICM, OUTRICM)"
                  " values (8001, '6152', 50012, 44.97, 0), (8001, '6409', 50012, 0, 77)");
    }

    void enter(TransferEntry transfer = {})
    {
        // Rows from an earlier call in the same test would otherwise mix with the new ones.
        for (const QString table : {"NFENTRACAD", "ITNFENTCAD", "CFOENTRCAD"})
            store.run("delete from " + table);
        // This state is overwritten whatever the caller gives; mEstado falls back to SP only when
        // empty, so a test gets a move within one state by passing MG.
        transfer.mEstFil = "MG";
        if (transfer.mEstado.isEmpty())
            transfer.mEstado = "SP";
        GerarNotaEntrada(ws, 8001, transfer);
    }
    auto itemCfops() { return stored("select CFO from ITNFENTCAD"); }
};

TEST_F(TransferEntryTest, EntryMirrorsTheExitAtTheOtherBranch)
{
    enter();
    EXPECT_THAT(stored("select NUMORD, NUMNOTA, FILIAL, FILTRANSF, CODFOR, DTCHEG, ESTADO, TPO, CFO, TIPONF, ATUALIZ,"
                       " VALCONTAB, BASEICM, VALICM, VALCICM4, VRIPI, EST, SITLOTE from NFENTRACAD"),
                ElementsAre("8001|000123|02|01|50012|10/03/25|MG|501|2152|13|1|124.22|44.97|5.4|1.5|2.25|3|"));
    EXPECT_THAT(stored("select ITEM, FILIAL, DTCHEG, CODPRO, PRECOTOTAL, VALORIPI, CFO, ATUAITEM from ITNFENTCAD"),
                ElementsAre("00001|02|10/03/25|00011|44.97|2.25|2152|1", "00002|02|10/03/25|00022|77|0|2409|1"));
    EXPECT_THAT(stored("select CFO, CODFOR, BASEICM, OUTRICM from CFOENTRCAD"),
                ElementsAre("2152|50012|44.97|0", "2409|50012|0|77"));
    EXPECT_EQ(ws.areas["tipoper"].trimmed("TPO"), "901");
}

TEST_F(TransferEntryTest, CfopsFollowTheStatesAndTheEntryType)
{
    // Both states are now MG, so the codes begin with 1 instead of 2.
    enter({.mEstado = "MG"});
    EXPECT_THAT(itemCfops(), ElementsAre("1152", "1409"));

    // Without this row the item under substitution gets the plain item's code, 2152 instead of
    // 2409.
    store.run("delete from TPOINTERFERENCIA where RTPO = 50455 and RTPOINTEGRACAO = 16593");
    enter();
    EXPECT_THAT(itemCfops(), ElementsAre("2152", "2152"));

    // The new VALOR is taken for both items, first digit included.
    store.run("update TPOINTERFERENCIA set VALOR = '3102' where RTPO = 50455 and RTPOINTEGRACAO = 15890");
    enter();
    EXPECT_THAT(itemCfops(), ElementsAre("3102", "3102"));
}

TEST_F(TransferEntryTest, GoodsInTransitAreNotPostedUnlessSold)
{
    const auto posted = [&](const TransferEntry& transfer) {
        enter(transfer);
        return stored("select n.ATUALIZ, i.ATUAITEM from NFENTRACAD n join ITNFENTCAD i on i.NUMORD = n.NUMORD");
    };
    EXPECT_THAT(posted({.inTransit = true}), ElementsAre("0|0", "0|0"));
    // The parameter is set for the receiving branch and holds the entry back even without
    // inTransit; saleViaTransfer outweighs both.
    store.setParameter("PRODUTO_EM_TRANSITO", "S", campinas);
    EXPECT_THAT(posted({}), ElementsAre("0|0", "0|0"));
    EXPECT_THAT(posted({.inTransit = true, .saleViaTransfer = true}), ElementsAre("1|1", "1|1"));
}

TEST_F(TransferEntryTest, EntryWaitsForLabelsOnlyWhenAProductHasThem)
{
    store.run("update PRODUTOCAD set EMISETIQ = case when CODPRO = '00011' then 0 else 1 end");
    enter({.labels = true});
    EXPECT_EQ(store.value("select SITLOTE from NFENTRACAD"), "2");

    // EMISETIQ stays as it was; only the second item's product changes, and SITLOTE goes from 2 to
    // 3.
    store.run("update ITNFSAICAD set CODPRO = 'T0001' where CODPRO = '00022'");
    enter({.labels = true});
    EXPECT_EQ(store.value("select SITLOTE from NFENTRACAD"), "3");
}

} // namespace
} // namespace korvel::test
