#pragma once

#include "shell/program/cost_agent.h"

#include <map>
#include <vector>

namespace korvel {

/// A component comes to its percentage of the item's initial price, unrounded, or to its amount as given, and the
/// components of one type add up.
class PlainCostAgent : public CostAgent {
public:
    void fLimpar() override;
    void fInserirComposicao(Oid type, Decimal value, Oid calculation) override;
    void fCalcularPrecos() override;
    Decimal fBuscarValorComposicaoPercentual(Oid type) const override;

private:
    struct Component {
        Oid type;
        Decimal value;
        Oid calculation;
    };

    std::vector<Component> components_;
    std::map<Oid, Decimal> amounts_;
};

} // namespace korvel
