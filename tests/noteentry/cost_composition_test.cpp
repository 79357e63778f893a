/*
 * Checks how cost components reach the items of an entry note, from a purchase order, a purchase
 * request or the item being edited, and how they are shared out and totalled. The working rows
 * live in composition.Composicao and their stored counterparts in COMPOSICAO, so most tests
 * compare both. Percentages become amounts through the cost agent installed in the workspace: it
 * is cleared, given an item's components and told to compute. A recording agent notes these calls,
 * which proves their order and also when the agent is left alone.
 */
#include "noteentry/purchasing/cost_composition.h"
#include "shell/back_office/kvinic.h"
#include "standins/cost/plain_cost_agent.h"
#include "support/store/row_lines.h"
#include "support/store/store_test.h"

namespace korvel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The SQL texts below spell this number out, so they have to change together with it.
constexpr std::int64_t note = 990001;

/// The stand-in agent, telling each call it gets.
class RecordingAgent : public PlainCostAgent {
public:
    // The list belongs to the fixture and is held by reference, so tests can read the calls after
    // the agent has been handed over to the workspace.
    explicit RecordingAgent(QStringList& calls) : calls_{calls} {}

    void fLimpar() override
    {
        PlainCostAgent::fLimpar();
        calls_ << "clear";
    }
    void fInserirComposicao(Oid type, Decimal value, Oid calculation) override
    {
        // The first arg fills three places at once and each later one the lowest place left. An
        // empty Filial leaves two blanks in a row, as the expected texts "8 00029  92001" show.
        calls_ << QString{"%1 %2 %3 %4 %5 %6"}
                      .arg(PrecoInicial.toString(), CodPro, Filial)
                      .arg(type)
                      .arg(value.toString())
                      .arg(calculation);
        PlainCostAgent::fInserirComposicao(type, value, calculation);
    }
    void fCalcularPrecos() override
    {
        PlainCostAgent::fCalcularPrecos();
        calls_ << "compute";
    }

private:
    QStringList& calls_;
};

/// Component types: freight 92001 (a computed cost, a percentage by default), expenses in the note 92002 and out of
/// it 92003 (stated costs), a computed cost of the suite's own 192001 and a stated one 192002, and the three types
/// with a total of their own. Entry note 990001 has the lamp 00029 (10 at 8.00) and the grout 00012 (2 at 10.00).
/// Order OC-1 has a line for the lamp's input and unit, a second line for the same, and a line for the grout.
class CostCompositionTest : public StoreTest {
protected:
    CostCompositionTest()
    {
        // The agent has to be in place before a test calls a conversion, as the code under test
        // takes it from the workspace.
        oAgCalculoCusto(ws) = std::make_unique<RecordingAgent>(calls);
        composition.mNumOrd = note;

        store.run("insert into ITEM (OID, CID, NOME) values (92001, 0, 'Frete'), (92002, 0, 'Despesas'),"
                  " (92003, 0, 'Despesas fora da nota'), (192001, 0, 'Custo próprio'), (192002, 0, 'Seguro'),"
                  " (90001, 0, 'OC-1')");
        // In the last column 23045 stands for a percentage and 23050 for an amount; a component
        // without a usable calculation of its own falls back on this default.
        store.run("insert into TIPOPESQUISA (OID, RTIPO, RSINAL, RCALCULO) values (92001, 22235, 23645, 23045),"
                  " (92002, 22248, 23055, 23050), (92003, 22248, 23650, 23050), (192001, 22235, 23645, 23045),"
                  " (192002, 22248, 23650, 23050), (23160, 7, 7, 23050), (23504, 7, 7, 23050), (23157, 7, 7, 23050)");
        store.run("insert into ITNFENTCAD (NUMORD, ITEM, FILIAL, CODPRO, PRECO, QUANT, PRECOTOTAL) values"
                  " (990001, '00001', '01', '00029', 8, 10, 80), (990001, '00002', '01', '00012', 10, 2, 20)");
        store.run("insert into ORDEMDECOMPRA (OID) values (90001)");
        store.run("insert into DETALHESOLICITACAO (OID, RINSUMO, RUNIDADE) values (90021, 90031, 42101),"
                  " (90022, 90031, 42101), (90023, 90032, 42101)");
        store.run("insert into DETALHEORDEM (OID, RORDEMDECOMPRA, RDETALHESOLICITACAO) values (90011, 90001, 90021),"
                  " (90012, 90001, 90022), (90013, 90001, 90023)");
        // Each row tests one rule. 93001 has no calculation of its own and takes its type's
        // percentage; 93003, the suite's own computed cost, is not copied; 93004 is a percentage
        // on a type that defaults to an amount; 93005 sits on the second order line for the same
        // input and must not count again.
        store.run(
            "insert into COMPOSICAO (OID, RDETALHEORDEM, RTIPOPESQUISA, RCALCULO, VALOR) values"
            " (93001, 90011, 92001, 7, 10), (93002, 90011, 92002, 23050, 5), (93003, 90011, 192001, 23045, 1),"
            " (93004, 90011, 192002, 23045, 2), (93005, 90012, 92002, 23050, 99), (93006, 90013, 92001, 23045, 5)");
    }

    // The columns are item, kind of calculation, type, calculation number, name and value.
    std::vector<std::string> components()
    {
        return lines(composition.Composicao, "item calculo oidtipopesquisa oidcalculo nome valor");
    }
    std::vector<std::string> recorded()
    {
        return lines(
            store.rows("select KVITEM, RTIPOPESQUISA, RCALCULO, VALOR, RPESQUISA, RDETALHEORDEM, RFORNECEDORCOLETA"
                       " from COMPOSICAO where KVNUMORD = 990001 order by KVITEM, RTIPOPESQUISA"));
    }

    QStringList calls;
    NoteComposition composition;
};

TEST_F(CostCompositionTest, AnOrdersComponentsBecomeTheItemsAmounts)
{
    EXPECT_TRUE(fGerarComposicaoNFPelaOC(ws, composition, 0, "OC-1"));

    EXPECT_EQ(composition.mNomeOC, "OC-1");
    // Percentages are taken of the unit price, not of the line total: 10% of 8.00 is 0.8, 2% of
    // 8.00 is 0.16 and 5% of 10.00 is 0.5. The stated 5 stays as it is.
    EXPECT_THAT(components(), ElementsAre("00001|Valor|92001|23045|Frete|0.8", "00001|Valor|92002|23050|Despesas|5",
                                          "00001|Valor|192002|23045|Seguro|0.16", "00002|Valor|92001|23045|Frete|0.5"));
    // A converted component is stored with calculation 23050, since it is now an amount, while the
    // working row above keeps 23045 beside the word "Valor".
    EXPECT_THAT(recorded(), ElementsAre("00001|92001|23050|0.8|7|7|7", "00001|92002|23050|5|7|7|7",
                                        "00001|192002|23050|0.16|7|7|7", "00002|92001|23050|0.5|7|7|7"));
    // The agent is cleared before each item, otherwise the lamp's components would enter the
    // grout's computation. Amounts are handed over along with percentages.
    EXPECT_THAT(calls,
                ElementsAre("clear", "8 00029  92001 10 23045", "8 00029  92002 5 23050", "8 00029  192002 2 23045",
                            "compute", "clear", "10 00012  92001 5 23045", "compute"));
}

TEST_F(CostCompositionTest, AnUnknownOrderCopiesNothingAndTheAgentStillRunsOverTheRows)
{
    fGerarComposicaoNFPelaOC(ws, composition, 0, "OC-NONE");
    EXPECT_THAT(calls, IsEmpty()) << "nothing to convert";

    // The row does not come from an order, yet it is converted: 20% of the grout's 10.00 is 2. The
    // name and calculation number it was not given stay empty and 0.
    composition.Composicao.append(
        {{"item", "00002"}, {"calculo", "Percentual"}, {"oidtipopesquisa", 92001}, {"valor", 20}});
    fGerarComposicaoNFPelaOC(ws, composition, 0, "OC-NONE");
    EXPECT_THAT(components(), ElementsAre("00002|Valor|92001|0||2"));
    EXPECT_THAT(calls, ElementsAre("clear", "10 00012  92001 20 23045", "compute"));
}

TEST_F(CostCompositionTest, ARequestsComponentsGoToEveryItemOfTheirProductAsTheyAre)
{
    // The lamp now stands on items 00001 and 00003, so its component has to be copied to both.
    store.run(
        "insert into ITNFENTCAD (NUMORD, ITEM, FILIAL, CODPRO, PRECO, QUANT) values (990001, '00003', '01', '00029', 8, 1)");
    // 93101 and 93103 lack a calculation and take the default of their type, a percentage and an
    // amount. 93102 is left out as the suite's own computed cost, and 93104 belongs to another
    // request.
    store.run("insert into COMPOSICAO (OID, KVNUMPED, KVCODPRO, RTIPOPESQUISA, RCALCULO, VALOR) values"
              " (93101, 777, '00029', 92001, 7, 10), (93102, 777, '00029', 192001, 23045, 3),"
              " (93103, 777, '00012', 92002, 7, 4), (93104, 778, '00012', 92002, 7, 6)");

    EXPECT_TRUE(fGerarComposicaoNFPeloPedidoDeCompra(ws, composition, note, 777));

    EXPECT_THAT(components(), ElementsAre("00002|Valor|92002|23050|Despesas|4", "00001|Percentual|92001|23045|Frete|10",
                                          "00003|Percentual|92001|23045|Frete|10"));
    EXPECT_THAT(recorded(),
                ElementsAre("00001|92001|23045|10|7|7|7", "00002|92002|23050|4|7|7|7", "00003|92001|23045|10|7|7|7"));
    // Here the freight stays at 10 per cent, in the rows and in the store, because this path does
    // not convert.
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(CostCompositionTest, TheItemInHandHasItsPercentagesConverted)
{
    Cursor& rows = composition.Composicao;
    rows.append({{"item", "00001"}, {"calculo", "Valor"}, {"oidtipopesquisa", 92002}, {"valor", 3}});
    rows.append({{"item", "00001"}, {"calculo", "Valor"}, {"oidtipopesquisa", 23160}, {"valor", 1}});
    // With amounts only there is nothing to convert, so the agent is not even cleared.
    fTransformarPesquisaPercentualEmValor(ws, composition);
    EXPECT_THAT(calls, IsEmpty()) << "no percentage";

    store.run("insert into COMPOSICAO (OID, RTIPOPESQUISA, RCALCULO, VALOR, KVNUMORD, KVITEM) values"
              " (93201, 92001, 23045, 12.5, 990001, '00001')");
    rows.append({{"item", "00001"},
                 {"oidcomposicao", 93201},
                 {"calculo", "Percentual"},
                 {"oidtipopesquisa", 92001},
                 {"valor", 12.5_d}});
    // The price comes from the item in hand, not from the stored note: 12.5% of 20 is 2.5, whereas
    // the stored 8.00 would give 1.
    composition.nPrecoInicial = 20;
    composition.MCodPro = "00029";
    composition.mFilial = "01";
    fTransformarPesquisaPercentualEmValor(ws, composition);

    EXPECT_THAT(components(),
                ElementsAre("00001|Valor|92002|0||3", "00001|Valor|23160|0||1", "00001|Valor|92001|0||2.5"));
    // Only the row that carries an oidcomposicao is written back; the two without one are not
    // added to the store.
    EXPECT_THAT(recorded(), ElementsAre("00001|92001|23050|2.5|7|7|7"));
    // Once one component is a percentage, the item's amounts go to the agent as well, in the order
    // of the rows.
    EXPECT_THAT(calls, ElementsAre("clear", "20 00029 01 92002 3 23050", "20 00029 01 23160 1 23050",
                                   "20 00029 01 92001 12.5 23045", "compute"));
}

TEST_F(CostCompositionTest, TheDiscountSharesAddUpToTheNotesDiscount)
{
    // Three items of 20 make up the goods total of 60, so the division leaves a remainder to
    // place.
    store.run("update ITNFENTCAD set PRECOTOTAL = 20 where NUMORD = 990001");
    store.run("insert into ITNFENTCAD (NUMORD, ITEM, CODPRO, PRECOTOTAL) values (990001, '00003', '00011', 20)");
    // 93302 is the same item number on another note and must keep its value of 1.
    store.run("insert into COMPOSICAO (OID, RTIPOPESQUISA, VALOR, KVNUMORD, KVITEM) values"
              " (93301, 23718, 1, 990001, '00002'), (93302, 23718, 1, 990002, '00002')");
    composition.Composicao.append(
        {{"item", "00002"}, {"oidcomposicao", 93301}, {"oidtipopesquisa", 23718}, {"valor", 1}});
    composition.mDesconto = 100;
    composition.mTotMerc = 60;

    fRatearDescontoGeralNosItens(ws, composition);

    // 100 × 20 / 60 is 33.33 after rounding, three times 99.99; item 00001 takes the missing cent.
    // Item 00002 keeps its existing row, and the other two are appended.
    EXPECT_THAT(components(),
                ElementsAre("00002|Valor|23718|0|Desconto geral|33.33", "00001|Valor|23718|0|Desconto geral|33.34",
                            "00003|Valor|23718|0|Desconto geral|33.33"));
    EXPECT_EQ(composition.ItNFEnt.rowCount(), 3);
    // The store gets the new share for the row it already had; the two appended shares are not
    // inserted by this call.
    EXPECT_THAT(
        lines(store.rows("select KVNUMORD, KVITEM, VALOR from COMPOSICAO where RTIPOPESQUISA = 23718 order by OID")),
        ElementsAre("990001|00002|33.33", "990002|00002|1"));

    // Without a discount, or without goods to divide it by, the shares stay and are written back.
    const struct {
        Decimal discount;
        Decimal goods;
    } unshared[]{{0, 60}, {50, 0}};
    for (const auto& [discount, goods] : unshared) {
        // Rows count from one, so this changes the share of item 00002. The 7 must survive the
        // call and turn up in the store.
        composition.Composicao.setAt(1, "valor", 7);
        composition.mDesconto = discount;
        composition.mTotMerc = goods;
        fRatearDescontoGeralNosItens(ws, composition);
        EXPECT_THAT(components(),
                    ElementsAre("00002|Valor|23718|0|Desconto geral|7", "00001|Valor|23718|0|Desconto geral|33.34",
                                "00003|Valor|23718|0|Desconto geral|33.33"));
        EXPECT_EQ(store.value("select VALOR from COMPOSICAO where OID = 93301").number(), 7);
        // Sets the stored value back, so that the second round proves its own write and does not
        // find the 7 of the first.
        store.run("update COMPOSICAO set VALOR = 0 where OID = 93301");
    }
}

TEST_F(CostCompositionTest, TheBodyTotalsCountTheComponentsOfTheNotesItems)
{
    // No component is stored for the note yet, and every total comes out as zero.
    fTotalizarCorpoNF(ws, composition);
    EXPECT_THAT((std::vector{composition.mValFrete, composition.mDespIncl, composition.mDespNIncl,
                             composition.mICMSDespNI, composition.mIPIFrete, composition.ValSubsTri}),
                ElementsAre(0, 0, 0, 0, 0, 0));

    fGerarComposicaoNFPelaOC(ws, composition, 0, "OC-1");
    // The last two rows must not count: 93405 names an item the note does not have, and 93406
    // belongs to another note.
    store.run(
        "insert into COMPOSICAO (OID, RTIPOPESQUISA, VALOR, KVNUMORD, KVITEM) values (93401, 23160, 1, 990001, '00002'),"
        " (93402, 23504, 2, 990001, '00002'), (93403, 23157, 3, 990001, '00002'), (93404, 92003, 4, 990001, '00002'),"
        " (93405, 92001, 50, 990001, '00009'), (93406, 92001, 50, 990002, '00001')");
    fTotalizarCorpoNF(ws, composition);

    // Each value is multiplied by its item's quantity, 10 lamps or 2 grouts. Freight is 0.8 × 10 +
    // 0.5 × 2 = 9, expenses in the note 5 × 10 = 50, those out of it 0.16 × 10 + 4 × 2 = 9.6. The
    // three types with their own totals give 1 × 2, 2 × 2 and 3 × 2.
    EXPECT_THAT((std::vector{composition.mValFrete, composition.mDespIncl, composition.mDespNIncl,
                             composition.mICMSDespNI, composition.mIPIFrete, composition.ValSubsTri}),
                ElementsAre(9, 50, 9.6_d, 2, 4, 6));
}

} // namespace
} // namespace korvel::test
