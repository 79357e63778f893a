/*
 * Checks how the plain cost agent prices an item's components, and that clearing it drops them.
 */
#include "standins/cost/plain_cost_agent.h"
#include "support/printing.h"

namespace korvel::test {
namespace {

TEST(PlainCostAgent, TurnsPercentagesIntoAmountsAndForgetsTheLastItem)
{
    PlainCostAgent agent;
    agent.PrecoInicial = 14.99_d;
    agent.fInserirComposicao(42001, 18, oid::byPercentage);
    agent.fInserirComposicao(42003, 2.5_d, oid::byAmount);
    agent.fCalcularPrecos();
    // 14.99 × 18 / 100 = 2.6982, not rounded to cents; the component entered by amount stays at
    // 2.5.
    EXPECT_EQ(agent.fBuscarValorComposicaoPercentual(42001), 2.6982_d);
    EXPECT_EQ(agent.fBuscarValorComposicaoPercentual(42003), 2.5_d);

    agent.fLimpar();
    agent.fCalcularPrecos();
    EXPECT_EQ(agent.fBuscarValorComposicaoPercentual(42003), 0);
}

} // namespace
} // namespace korvel::test
