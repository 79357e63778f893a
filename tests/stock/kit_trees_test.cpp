/*
 * Builds kit trees on a seeded store and checks their rows, then asks whether an order's stock
 * suffices. GeraConjunto lays out registered components and GeraConjuntoReserva those reserved for
 * an order; both write to a named work area, which the fixture reads back as text and closes.
 * ConfirmaEstoqueDisponivel answers with a bool and leaves no area to read. The cases change
 * seeded rows through SQL before the call, and use the wiretap to count or fail statements and the
 * prompts to expect messages.
 */
#include "stock/kits/kit_trees.h"
#include "stock/stock_test.h"

namespace korvel::test {
namespace {

class KitTreesTest : public StockTest {
protected:
    /// The rows of the tree that was built, which is then closed.
    QStringList tree(const QStringList& columns)
    {
        // The rows are copied out before the area is closed. Closing matters because
        // GeraConjuntoReserva refuses a name that is still open, so a second build as "tree" would
        // fail.
        const QStringList rows = texts(ws.areas["tree"], columns);
        ws.areas.close("tree");
        return rows;
    }

    const std::int64_t kitItem = store.value("select ITEM from ITEMCLICAD where NUMPED = 1005").integer();
};

// Quantities are per parent: 00036 is needed 3 times, yet its 00034 and 00035 show 1 and 2, not 3
// and 6. The kit selected by the condition has no row, so its components start at level 2 without
// indent. Component 99998 is still listed, with an empty description.
TEST_F(KitTreesTest, AKitIsLaidOutDepthFirstWithQuantitiesPerParent)
{
    store.run("update PRODCONEST set QUANT = 3 where CODCOMP = '00036'");
    store.run("insert into PRODCONEST (CODPRO, CODCOMP, QUANT) values ('00037', '99998', 1)");

    ASSERT_TRUE(GeraConjunto(ws, "tree", {"CodPro = ?", "00037"}));
    EXPECT_THAT(tree({"Alinhamento", "nivel", "quant", "NaoMonta", "Conjunto", "Mostra", "DESCR"}),
                ElementsAre("00031|2|1|0|false|true|Bacia sanitária branca",
                            "00032|2|1|0|false|true|Caixa acoplada 6 l",
                            "00033|2|1|1|false|true|Assento sanitário branco",
                            "00036|2|3|0|true|true|Kit de instalação de bacia",
                            "    00034|3|1|0|false|false|Anel de vedação para bacia",
                            "    00035|3|2|0|false|false|Parafuso de fixação 10 mm", "99998|2|1|0|false|true|"));
}

TEST_F(KitTreesTest, WithoutAConditionEveryKitIsListedUnderItsOwnRow)
{
    // With this parameter Alinhamento shows internal codes instead of product codes, and a
    // lower-case letter is enough.
    store.setParameter("CHAVEMOVIMFL", "r");
    GeraConjunto(ws, "tree");
    EXPECT_EQ(ws.areas["tree"].trimmed("DESCR"), "Kit de instalação de bacia");
    // 00036 appears twice, at level 1 as a kit and at level 2 inside 00037, and its components
    // follow it both times. The indent is two blanks for each level below the first.
    EXPECT_THAT(tree({"Alinhamento", "codpro", "nivel"}),
                ElementsAre("KIT-INST|00036|1", "  ANE-VED|00034|2", "  PAR-FIX-10|00035|2", "KIT-BANHO|00037|1",
                            "  BAC-BR|00031|2", "  CXA-ACO|00032|2", "  ASS-BR|00033|2", "  KIT-INST|00036|2",
                            "    ANE-VED|00034|3", "    PAR-FIX-10|00035|3"));
}

TEST_F(KitTreesTest, AKitThatHoldsItselfEndsAtTheLimitWithNoMoreStatements)
{
    // Returns the level of the last row of each tree and the number of statements that both builds
    // sent. The log is cleared first, so the two runs can be compared.
    const auto build = [&] {
        wiretap.sent.clear();
        GeraConjunto(ws, "tree", {"CodPro = ?", "00037"});
        const QStringList registered = tree({"nivel"});
        GeraConjuntoReserva(ws, "tree", {"01", 1005});
        return std::pair{registered.back() + ' ' + tree({"nivel"}).back(), wiretap.sent.size()};
    };
    const auto [plainDepths, plainStatements] = build();

    // Closes a loop in both tables: 00036 holds 00034, which now holds 00036.
    store.run("insert into PRODCONEST (CODPRO, CODCOMP) values ('00034', '00036')");
    store.run(
        {"insert into RESERVAITEMCONJUNTO (FILIAL, NUMPED, ITEM, CODPRO, CODPROCONJ) values ('01', 1005, ?, '00034', '00036')",
         kitItem});
    prompts.expect("pois já chegamos ao Subconjunto de Nível 99.");
    const auto [endlessDepths, endlessStatements] = build();

    EXPECT_EQ(plainDepths, "3 3");
    // The last row is also the deepest because building stops at the limit. Had the walk returned
    // to finish the upper levels, 00035 would come last, at level 3 as in the plain run.
    EXPECT_EQ(endlessDepths, "99 98");
    // Nearly a hundred levels may cost no more statements than three, so a builder that queries
    // once per level fails here.
    EXPECT_LE(endlessStatements, plainStatements);
}

TEST_F(KitTreesTest, EachItemOfAnOrderHasItsOwnReservedTree)
{
    // The kit's own row sorts between its components, and hides none of them.
    store.run("insert into RESERVAITEMCONJUNTO (FILIAL, NUMPED, ITEM, CODPRO, CODPROCONJ, QUANTCONJ) values"
              " ('01', 1005, 900, '00036', '00034', 5), ('01', 1005, 900, '00036', '00036', 5),"
              " ('01', 1005, 900, '00036', '00038', 10)");

    // Without an item, both trees of the order are listed, each under its kit's row at level 1.
    // QuantEst is filled for the leaves and stays 0 for the kits, 00036 within 00037 included.
    GeraConjuntoReserva(ws, "tree", {.filial = "01", .numPed = 1005, .plSelQuantEst = true});
    EXPECT_THAT(tree({"Alinhamento", "nivel", "QuantConj", "QuantEst", "unid"}),
                ElementsAre("00037|1|0|0|CJ", "    00031|2|2|30|UN", "    00032|2|2|30|UN", "    00033|2|2|40|UN",
                            "    00036|2|2|0|CJ", "      00034|3|2|90|UN", "      00035|3|4|400|UN", "00036|1|0|0|CJ",
                            "    00034|2|5|90|UN", "    00038|2|10|25|UN"));

    // Naming item 900 leaves out the kit's row, and without plSelQuantEst the stock column stays
    // 0.
    GeraConjuntoReserva(ws, "tree", {"01", 1005, 900});
    EXPECT_THAT(tree({"Filial", "numped", "ITEM", "codinterno", "StatusP", "QuantEst"}),
                ElementsAre("01|1005|900|ANE-VED|01|0", "01|1005|900|MAR-27|01|0"));
}

// The 999 asked for plays no part: the reserved quantities decide, 4 in the case of 00035. That
// leaf lies under 00036 and counts for All and Assembled, so a stock of 3 gives "NNS". 00033 is
// marked as not assembled and counts for All and Loose, so losing its stock row gives "NSN". With
// no reservations left there is no leaf to fail, and each filter answers yes.
TEST_F(KitTreesTest, AKitIsAvailableWhenEachOfItsLeavesIs)
{
    const auto answers = [&] {
        QString letters;
        for (const auto filter : {AssemblyFilter::All, AssemblyFilter::Assembled, AssemblyFilter::Loose})
            letters += ConfirmaEstoqueDisponivel(ws, "01", 1005, "00037", 999, filter) ? 'S' : 'N';
        return letters;
    };
    store.run("update ITEMFILEST set QUANT = 4 where CODPRO = '00035'");
    EXPECT_EQ(answers(), "SSS"); // although there is none of the sub-kit
    store.run("update ITEMFILEST set QUANT = 3 where CODPRO = '00035'");
    EXPECT_EQ(answers(), "NNS");
    store.run("update ITEMFILEST set QUANT = 9 where CODPRO = '00035'");
    store.run("delete from ITEMFILEST where CODPRO = '00033'");
    EXPECT_EQ(answers(), "NSN");
    store.run("delete from RESERVAITEMCONJUNTO");
    EXPECT_EQ(answers(), "SSS");
}

TEST_F(KitTreesTest, APlainProductNeedsTheStocksThatItsOrderMoves)
{
    store.run("update ITEMFILEST set QUANT = 10, ESTESTRATE = 5, QTDERESERV = 10 where CODPRO = '00016'");
    const auto has = [&](Decimal quantity, AssemblyFilter filter = AssemblyFilter::All) {
        return ConfirmaEstoqueDisponivel(ws, "01", 1001, "00016", quantity, filter);
    };
    // The limit of 5 matches ESTESTRATE, and under fiscalOnly it becomes the 10 of QUANT. The
    // reserved 10 is not taken off, since 10 - 10 would refuse even 5.
    EXPECT_TRUE(has(5));
    EXPECT_FALSE(has(6));
    setStockRule(fiscalOnly);
    EXPECT_TRUE(has(10));
    EXPECT_FALSE(has(11));

    store.run(
        "insert into RESERVAITEMCONJUNTO (FILIAL, NUMPED, CODPRO, CODPROCONJ, NAOMONTA) values ('01', 1001, '00016', '00016', 1)");
    // NAOMONTA = 1 puts the product outside the Assembled filter, which then has nothing to
    // refuse, while Loose still compares 11 with 10.
    EXPECT_TRUE(has(11, AssemblyFilter::Assembled));
    EXPECT_FALSE(has(11, AssemblyFilter::Loose));
    setStockRule({false, true, true, true});
    EXPECT_TRUE(has(11));

    // The same question was answered yes just above, so the refusal comes from the failed read
    // alone.
    wiretap.fail("PEDICLICAD");
    prompts.expect("");
    EXPECT_FALSE(has(11));
}

TEST_F(KitTreesTest, ATreeThatCouldNotBeReadWholeIsNotReportedAsBuilt)
{
    // A failed read must give false, or a caller would take a partial tree for a complete one.
    prompts.allow("");
    wiretap.fail("select h.CODCOMP");
    EXPECT_FALSE(GeraConjunto(ws, "registered", {"CodPro = ?", "00037"}));
    wiretap.fail("select r.* from RESERVAITEMCONJUNTO");
    EXPECT_FALSE(GeraConjuntoReserva(ws, "reserved", {"01", 1005}));
}

TEST_F(KitTreesTest, WrongCallsAreRefusedWithAMessage)
{
    ws.areas.open("taken", Cursor{Columns{}});
    // Each call has one bad argument, so its message can come from that check only. A blank name
    // counts as none, and {"01"} leaves the order number at its default.
    const std::pair<const char*, std::function<bool()>> calls[]{
        {"Não foi passado o Nome do Cursor a ser criado.", [&] { return GeraConjunto(ws, " "); }},
        {"Já existe um cursor chamado \"taken\".",
         [&] {
             return GeraConjuntoReserva(ws, "taken", {"01", 1005});
         }},
        {"Não foi passado a Filial.",
         [&] {
             return GeraConjuntoReserva(ws, "tree", {"", 1005});
         }},
        {"Não foi passado o Número do Pedido.", [&] { return GeraConjuntoReserva(ws, "tree", {"01"}); }},
        {"Filial inválida.", [&] { return ConfirmaEstoqueDisponivel(ws, "", 1001, "00016", 1); }},
        {"Orçamento inválido.", [&] { return ConfirmaEstoqueDisponivel(ws, "01", 0, "00016", 1); }},
        {"Produto inválido.", [&] { return ConfirmaEstoqueDisponivel(ws, "01", 1001, "", 1); }},
        {"Quantidade inválida.", [&] { return ConfirmaEstoqueDisponivel(ws, "01", 1001, "00016", 0); }},
    };
    for (const auto& [message, call] : calls) {
        prompts.expect(message);
        EXPECT_FALSE(call()) << message;
    }
}

} // namespace
} // namespace korvel::test
