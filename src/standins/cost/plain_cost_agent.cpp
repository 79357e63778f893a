/*
 * Collects price components and adds them up by type; amounts can be read only after
 * `fCalcularPrecos`.
 */
#include "standins/cost/plain_cost_agent.h"

namespace korvel {

void PlainCostAgent::fLimpar()
{
    PrecoInicial = 0;
    CodPro.clear();
    components_.clear();
    amounts_.clear();
}

void PlainCostAgent::fInserirComposicao(Oid type, Decimal value, Oid calculation)
{
    components_.push_back({type, value, calculation});
}

void PlainCostAgent::fCalcularPrecos()
{
    // Emptied first, so calculating twice does not double the amounts.
    amounts_.clear();
    // With an initial price of 200, 15 percent gives 30, and a fixed 5 of the same type makes 35.
    for (const auto& [type, value, calculation] : components_)
        amounts_[type] += calculation == oid::byPercentage ? PrecoInicial * value / 100 : value;
}

Decimal PlainCostAgent::fBuscarValorComposicaoPercentual(Oid type) const
{
    const auto found = amounts_.find(type);
    return found == amounts_.end() ? Decimal{} : found->second;
}

} // namespace korvel
