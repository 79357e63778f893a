/*
 * Checks small helpers that notes rely on: the closing date of the average cost, the removal of
 * management allocations, standard texts for items, the ancestry of document types and the
 * financed value of an order. Each test stores the few rows it needs and calls one helper, so the
 * tests don't depend on each other. What they share is the demo store of StoreTest.
 */
#include "fiscal/rules/note_support.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

using NoteSupportTest = StoreTest;

TEST_F(NoteSupportTest, TheAverageCostUpdateClosesItsDayAndThoseBefore)
{
    // Before DTATUCUSTO is set for the branch, even a date in 2020 passes.
    EXPECT_TRUE(ValidarDataCustoMedio(ws, 50011, Date{2020, 1, 1}, "incluída"));

    store.setParameter("DTATUCUSTO", "28/02/2025", 50011);
    EXPECT_TRUE(ValidarDataCustoMedio(ws, 50011, Date{2025, 3, 1}, "incluída"));
    prompts.expect("Última atualização do custo médio realizada em 28/02/25.\r"
                   "Nota Fiscal com data igual ou inferior não poderá ser cancelada.");
    // The day of the update is itself closed, so 28 February is refused and 1 March passes. The
    // last argument ends the sentence shown to the user.
    EXPECT_FALSE(ValidarDataCustoMedio(ws, 50011, Date{2025, 2, 28}, "cancelada"));
}

TEST_F(NoteSupportTest, UndoingAnAllocationDeletesOnlyThatNotesMovements)
{
    store.run("insert into NFSAIDACAD (NUMORD, OIDDOCDEORIGEM) values (9001, 90000), (9002, 7)");
    store.run("insert into NFENTRACAD (NUMORD, OIDDOCDEORIGEM) values (9003, 90100)");
    // Three movements belong to exit note 9001 and one to entry note 9003. Movement 90004 has
    // origin 7, like note 9002, and must survive that note's undoing.
    store.run("insert into MOVIMENTOGERENCIAL (OID, RORIGEM) values "
              "(90001, 90000), (90002, 90000), (90003, 90000), (90004, 7), (90101, 90100)");

    // An unknown kind gives -1, which tells it apart from 0 for nothing deleted. 9003 is an entry
    // note, so looking for it among the exits finds nothing.
    EXPECT_EQ(ExcluirRateioGerencial(ws, 9001, "X"), -1);
    EXPECT_EQ(ExcluirRateioGerencial(ws, 9002, "S"), 0);
    EXPECT_EQ(ExcluirRateioGerencial(ws, 9003, "S"), 0);
    // The kind goes by its first letter in either case, so "saída" works like "S".
    EXPECT_EQ(ExcluirRateioGerencial(ws, 9001, "saída"), 3);
    EXPECT_EQ(ExcluirRateioGerencial(ws, 9003, "E"), 1);
    // The sum equals one OID, which proves that 90004 alone is left. The deletions leave no trace
    // in EXCLUIDO.
    EXPECT_EQ(store.value("select sum(OID) from MOVIMENTOGERENCIAL"), 90004);
    EXPECT_EQ(store.value("select count(*) from EXCLUIDO"), 0);
}

TEST_F(NoteSupportTest, OnlyATextItemSentForServiceGetsItsStandardText)
{
    store.run(
        "insert into VENDATEXTOPADRAO (NUMPED, ITEM, DESCR, DESCTEXT5) values (9001, '00002', 'Bomba', 'Série 8')");
    Cursor items = store.rows("select 'T0001' as CODPRO, NUMPED as NUMORD, * from VENDATEXTOPADRAO");
    // Changes the cursor and not the table, so the two sources can be told apart: the table still
    // says Bomba and the open area says Motor.
    items.set("DESCR", "Motor");
    ws.areas.open("CurTextoPadrao", items);

    const ServiceGoodsFlags forService{.gltpo_entrada_produtos_terceiros = true};
    const auto description = [&](const QString& product, const QString& item, StandardText source,
                                 const ServiceGoodsFlags& flags) {
        // Dashes mark both fields as untouched, so "--" means that no text was copied. The area
        // opened above keeps its own values and still answers Motor.
        items.set({{"CODPRO", product}, {"DESCR", "-"}, {"DESCTEXT5", "-"}});
        Buscar_Texto_Padrao_Venda(ws, 9001, item, items, source, flags);
        return items.trimmed("DESCR") + items.trimmed("DESCTEXT5");
    };
    EXPECT_EQ(description("T0001", "00002", StandardText::Stored, forService), "BombaSérie 8");
    EXPECT_EQ(description("T0001", "00002", StandardText::BeingEdited, forService), "MotorSérie 8");
    EXPECT_EQ(description("T0001", "00003", StandardText::Stored, forService), "--");
    EXPECT_EQ(description("T0001", "00003", StandardText::BeingEdited, forService), "--");
    // The product code has to begin as a text item's does, and the service flag has to be set;
    // failing either, the item stays as it was.
    EXPECT_EQ(description("P0001", "00002", StandardText::Stored, forService), "--");
    EXPECT_EQ(description("T0001", "00002", StandardText::Stored, {}), "--");
}

TEST_F(NoteSupportTest, ADocumentTypeDescendsFromItselfAndEveryAncestor)
{
    constexpr Oid slip = 50601;
    for (const Oid ancestor : {slip, oid_tipo_dup, oid_compromisso})
        EXPECT_TRUE(fProcura_Doc_Descendencia(ws, slip, ancestor)) << ancestor;
    // The relation runs one way: the slip descends from the duplicate type, not the reverse.
    EXPECT_FALSE(fProcura_Doc_Descendencia(ws, oid_tipo_dup, slip));
    EXPECT_FALSE(fProcura_Doc_Descendencia(ws, slip, oid_pagamento_recebimento));
    // Five questions cost one read of DESCENDENCIA, so the answers after the first come from
    // memory.
    EXPECT_EQ(wiretap.textsWith("DESCENDENCIA").size(), 1);
}

TEST_F(NoteSupportTest, TheFinancedValueFollowsThePaymentPlan)
{
    // Adds instalments with differing TIPOPAR and, for order 1001, in two branches. Order 4444
    // gets no row here and is answered with 0.
    store.run("insert into PREVCLICAD (FILIAL, NUMPED, TIPOPAR, VALPREV) values "
              "('01', 1001, '2', 5), ('02', 1001, '0', 5), ('01', 1002, '0', 5)");
    EXPECT_EQ(GetValFinanciado(ws, 1001), 227);
    EXPECT_EQ(GetValFinanciado(ws, 1002), 3000);
    EXPECT_EQ(GetValFinanciado(ws, 4444), 0);
}

} // namespace
} // namespace korvel::test
