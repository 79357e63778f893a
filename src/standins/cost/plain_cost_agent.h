#pragma once

#include "shell/program/cost_agent.h"

#include <map>
#include <vector>

namespace korvel {

/// Takes each percentage of the initial price, unrounded, and each amount as it is. Components of one type add up.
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
